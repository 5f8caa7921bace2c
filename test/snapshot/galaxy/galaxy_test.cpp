/*
 * Checks read_galaxy_systems, from the list of systems in the game state down to their planets,
 * connections, stations, star and place in a sector. Bad elements and overlong lists cost their
 * own records while the read as a whole succeeds; it fails when the list of systems cannot be
 * reached. The session lives through a whole test, which matters for the star type, whose slot is
 * remembered between reads. Sector lists, in contrast, are read afresh for every galaxy.
 */
#include "snapshot/galaxy/galaxy.h"

#include <cmath>

#include "support/fixtures.h"
#include "world/galaxy.h"

namespace voidharbor::test {
namespace {

class Galaxy : public GameTest {
 protected:
  GalaxySnapshot read() { return read_galaxy_systems(session()).value(); }
  StarSystemInfo read_first() { return read().systems.at(0); }
  // Replaces the list and leaves the system objects alone, so a system that was dropped can still
  // be the target of a connection.
  void keep_only(const Addresses& kept) { world.put(game.game_state + 0x78, world.array(kept)); }

  const Addresses& systems = game.systems;
};

TEST_F(Galaxy, FailsOnlyWithoutAListOfSystems) {
  world.put(game.game_state + 0x78, null);
  EXPECT_EQ(error_of(read_galaxy_systems(session())), "systems pointer missing at GameState+120");
  session().anchors.game_state.reset();
  EXPECT_EQ(error_of(read_galaxy_systems(session())), "GameState not anchored");
}

TEST_F(Galaxy, ElementsThatAreNoPointersAreCountedButGiveNoRecord) {
  // The validation line counts all four elements. Null gives no record, but the unmapped pointer
  // gives one without an id, which makes three systems.
  keep_only({systems[0], null, unmapped, systems[1]});
  set_planets(world, systems[0], {planet(world, "A"), null, planet(world, "")});
  set_planets(world, systems[1], {unmapped});
  set_connections(world, systems[0],
                  {systems[2], null, star_system(world, "", "No id"), systems[1], systems[2]});
  set_stations(world, systems[0], {null, world.record(8), world.object("ent.b.Gate", 8)});

  const GalaxySnapshot galaxy = read();
  EXPECT_EQ(galaxy.validation, (Lines{"systems=4", "quadrant=Orion"}));
  EXPECT_EQ(galaxy.system_count, 3U);
  EXPECT_EQ(galaxy.planet_count, 3U);
  EXPECT_THAT(each(galaxy.systems, &StarSystemInfo::id), ElementsAre("sys0", std::nullopt, "sys1"));

  const StarSystemInfo& first = galaxy.systems.at(0);
  // The unnamed planet is third in the list and becomes "System 0 III"; the null before it still
  // uses up a number.
  EXPECT_THAT(each(first.planets, &PlanetInfo::name), ElementsAre("A", "System 0 III"));
  // Null and the system without an id are left out, while the repeated connection stays.
  EXPECT_THAT(first.connections, ElementsAre("sys2", "sys1", "sys2"));
  EXPECT_THAT(each(first.stations, &StationInfo::type), ElementsAre("ent.b.Gate"));
}

TEST_F(Galaxy, AListLongerThanItsCapIsEmpty) {
  // The one real element comes last, so a list that was cut instead of refused would lose it even
  // at the permitted length plus one.
  const auto ending_in = [](Address last, std::size_t length) {
    Addresses list(length);
    list.back() = last;
    return list;
  };
  // Takes the quadrant line out of the validation, leaving the count of systems as its single
  // line.
  world.put(game.game_state + 0x70, null);

  for (const std::size_t excess : {0, 1}) {
    keep_only({systems[0]});
    set_planets(world, systems[0], ending_in(planet(world, "A"), 5000 + excess));
    set_connections(world, systems[0], ending_in(systems[1], 5000 + excess));
    set_stations(world, systems[0], ending_in(station(world, "S"), 256 + excess));
    // A refused sector list shows itself indirectly: the system can no longer be found in it and
    // has no sector index.
    world.put(sector(world, 0xA, {systems[0]}) + 0x80,
              world.proxy(ending_in(systems[0], 20000 + excess)));

    const StarSystemInfo first = read_first();
    EXPECT_THAT(first.planets, SizeIs(1 - excess));
    EXPECT_THAT(first.connections, SizeIs(1 - excess));
    EXPECT_THAT(first.stations, SizeIs(1 - excess));
    EXPECT_EQ(first.sector_index.has_value(), excess == 0);

    keep_only(Addresses(20000 + excess));
    EXPECT_EQ(read().validation, Lines{excess == 0 ? "systems=20000" : "systems=0"});
  }
}

TEST_F(Galaxy, TheSlotOfTheStarsTypeIsSearchedForAndThenTrusted) {
  // The last argument is the slot that holds the text. Starlight at 23 is found by search, after
  // which Nebula is taken from the same slot without one, although RedStar is planted as well.
  // Nothing usable stands there for NeutronStar, so a new search finds it at 1.
  set_star(world, systems[0], "starlight", null, 4);
  set_star(world, systems[1], "Star", null, 0);
  set_star(world, systems[2], "Star", null, 24);
  set_star(world, systems[3], "Starlight", null, 23);
  world.put(set_star(world, systems[4], "Nebula", null, 23) + 8, "RedStar");
  set_star(world, systems[5], "NeutronStar", null, 1);
  EXPECT_THAT(each(read().systems, &StarSystemInfo::star_type),
              ElementsAre(std::nullopt, std::nullopt, std::nullopt, "Starlight", "Nebula",
                          "NeutronStar", std::nullopt, std::nullopt));

  keep_only({systems[4]});
  set_star(world, systems[4], "Pulsar", null, 1);
  EXPECT_EQ(read_first().star_type, "Pulsar") << "the last slot found outlives the call";
}

TEST_F(Galaxy, AStarsSizeIsRoundedUnlessItIsBoxedAndIsNeverAPointer) {
  // Stored directly, -2.123456 is rounded to -2.1235; boxed, it keeps its digits. Negative sizes
  // are valid, but -1000, a boxed 1000 and a boxed 0 are not.
  const std::pair<Value, std::optional<double>> cases[] = {
      {boxed(world, -2.123456), -2.123456},
      {-2.123456, -2.1235},
      {-1000.0, {}},
      {std::nan(""), {}},
      {null, {}},
      {boxed(world, 1000), {}},
      {boxed(world, 0), {}},
      {unmapped, {}},
  };
  for (const auto& [word, size] : cases) {
    set_star(world, systems[0], "RedStar", word, 23);
    EXPECT_EQ(read_first().star_size, size);
  }
}

TEST_F(Galaxy, ADesignationNeedsTheUidAndAPlaceInTheSector) {
  keep_only({systems[0], systems[1], systems[2], systems[3]});
  // The uid is wider than 32 bits, yet the code starts with SP-292, just as it does for seed 1.
  set_uid_and_position(world, systems[0], 0x1'0000'0001, {});
  memory.fail_reads(systems[1] + 0x08);
  // This list lacks systems[2] itself, so that system knows its sector but has no index. It holds
  // systems[0] twice, and the first place, 1, counts.
  world.put(systems[2] + 0x148, sector(world, 0xA, {systems[1], systems[0], systems[0]}));
  // A sector whose guid is 0 reports no guid, but its list still gives an index and a designation.
  sector(world, 0, {systems[3]});

  const auto read_systems = read().systems;
  EXPECT_THAT(each(read_systems, &StarSystemInfo::sector_guid64),
              ElementsAre(Guid64{0xA}, Guid64{0xA}, Guid64{0xA}, std::nullopt));
  EXPECT_THAT(each(read_systems, &StarSystemInfo::sector_index),
              ElementsAre(1, 0, std::nullopt, 0));
  EXPECT_THAT(each(read_systems, &StarSystemInfo::designation),
              ElementsAre("[SP-292S]", std::nullopt, std::nullopt, "[JD-851R]"));
}

TEST_F(Galaxy, ASectorsListIsReadOnceForEachGalaxy) {
  const Address list_field = sector(world, 0xA, {systems[0], systems[1]}) + 0x80;
  const Address reversed = world.proxy({systems[1], systems[0]});
  keep_only({systems[0], systems[1]});
  // Swaps the list as soon as it has been read. Were it read again for the second system, that
  // system would get index 0 instead of 1.
  memory.after_read(list_field, [&] { world.put(list_field, reversed); });

  EXPECT_THAT(each(read().systems, &StarSystemInfo::sector_index), ElementsAre(0, 1));
  EXPECT_THAT(each(read().systems, &StarSystemInfo::sector_index), ElementsAre(1, 0));
}

}  // namespace
}  // namespace voidharbor::test
