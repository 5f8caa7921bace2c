/*
 * Checks read_planet, which makes a record from a planet object, its index and the name of its
 * system. Even an unmapped planet gives a record, with the fields that need its memory left
 * absent. The other tests change parts of one planet and read it again, covering the scale, the
 * recipes and the resource details.
 */
#include "snapshot/galaxy/planet.h"

#include <cmath>

#include "support/fixtures.h"
#include "world/galaxy.h"
#include "world/resources.h"

namespace voidharbor::test {
namespace {

class GalaxyPlanet : public WorldTest {
 protected:
  PlanetInfo read() { return read_planet(at(home), 2, "Alpha").value(); }

  const Address home = planet(world, "Home");
};

TEST_F(GalaxyPlanet, AnUnreadablePlanetStillHasItsPlaceAndNumber) {
  // The index counts from zero, so 2 becomes the numeral III. Without a system name there is
  // nothing to build a name from, and it stays absent.
  const PlanetInfo info = read_planet(at(unmapped), 2, "Alpha").value();
  EXPECT_EQ(info.index, 2U);
  EXPECT_EQ(info.name, "Alpha III");
  EXPECT_FALSE(info.is_asteroid || info.raw_name || info.x || info.scale || info.planet_flags ||
               info.uid);
  EXPECT_EQ(read_planet(at(unmapped), 2, std::nullopt).value().name, std::nullopt);
}

TEST_F(GalaxyPlanet, TheScaleIsAPositiveNumberBelowAThousandBoxedOrNot) {
  const std::pair<double, std::optional<double>> cases[] = {
      {2.123456, 2.1235}, {999.5, 999.5}, {1000, {}}, {-3, {}}, {-0.0, {}}, {NAN, {}},
  };
  for (const auto& [number, scale] : cases) {
    // Both forms are rounded to four places here, unlike the size of a star, which keeps its
    // digits when boxed.
    for (const Value& word : {Value{number}, Value{boxed(world, number)}}) {
      set_properties(world, home, 0, word);
      EXPECT_EQ(read().scale, scale) << number;
    }
  }
}

TEST_F(GalaxyPlanet, AnEmptyScaleIsOneButAPointerIsNeverReadAsTheNumber) {
  // 0x2A is too low for a pointer, so its bits are taken as a double: a positive number so tiny
  // that it rounds to 0. The unmapped pointer must not be read that way, and null stands for 1.
  const std::pair<Address, std::optional<double>> cases[] = {
      {null, 1}, {boxed(world, 0), {}}, {unmapped, {}}, {Address{0x2A}, 0}};
  for (const auto& [word, scale] : cases) {
    set_properties(world, home, 0, word);
    EXPECT_EQ(read().scale, scale) << format("{}", word);
  }
}

TEST_F(GalaxyPlanet, RecipesKeepTheirOrderWhileTheirGroupsAreSortedAndDistinct) {
  // The recipe listed twice stays twice among the recipes but gives one group. Null and the recipe
  // with an empty group vanish from both. The é sorts after b, as its UTF-8 bytes are higher.
  const Address b = recipe(world, "b");
  const Addresses list{b,
                       null,
                       recipe(world, "a", "pin"),
                       recipe(world, "", "lost"),
                       b,
                       recipe(world, "é"),
                       recipe(world, "ab")};
  world.put(world.word(home + 0x148) + 0x60, world.proxy(list));
  const PlanetInfo info = read();
  EXPECT_THAT(info.resource_groups, ElementsAre("a", "ab", "b", "é"));
  EXPECT_THAT(each(info.recipes, &PlanetRecipeInfo::group), ElementsAre("b", "a", "b", "é", "ab"));

  // 500 recipes are all kept, repeats included; one more empties the list.
  set_recipes(world, home, Addresses(500, b));
  EXPECT_THAT(read().recipes, SizeIs(500));
  set_recipes(world, home, Addresses(501, b));
  EXPECT_THAT(read().recipes, IsEmpty());
}

TEST_F(GalaxyPlanet, TheSummaryMapCountsOnlyBesideSummaryIds) {
  set_summary_map(world, home, summary_map(world, {{0x2A, 1}}));
  set_nodes(world, home, {"ShipWreck_Core"}, {Node{}});
  EXPECT_THAT(each(read().resource_details, &ResourceDetail::source),
              ElementsAre("activeResourceNode"));

  // The map has been there since before the first read. Adding an id is what brings its row in,
  // ahead of the node's.
  set_summary_ids(world, home, {"Iron"});
  EXPECT_THAT(each(read().resource_details, &ResourceDetail::source),
              ElementsAre("summaryAllCache", "activeResourceNode"));
}

}  // namespace
}  // namespace voidharbor::test
