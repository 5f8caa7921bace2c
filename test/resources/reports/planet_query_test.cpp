/*
 * Checks the walk that finds planets by name, and how the three planet reports name their matches.
 * The walk goes through the systems and their planet lists, prints a line for each match and adds
 * the lines that a callback returns for that planet. The tests fill the lists of further systems
 * in a ready-made game, where home already matches "verd" and has to be counted in.
 */
#include "resources/reports/planet_query.h"

#include "support/resource_fixture.h"

namespace voidharbor::test {
namespace {

class PlanetsByName : public ResourceReportTest {
 protected:
  // The callback returns a single line, so a match takes two lines and the sizes below are
  // multiples of two.
  Lines walk(std::string_view query) {
    return walk_planets_by_name(
        session(), PlanetQuery(query), NameRule::display_name,
        [](const Object& planet) { return Lines{format("about {}", planet.address())}; });
  }
};

TEST_F(PlanetsByName, DescribesEachPlanetWhoseNameHoldsTheQueryInEitherCase) {
  const Address prime = planet(world, "New Terra Prime");
  const Address minor = planet(world, "subTERRAnea");
  // Null and 5 are passed over but keep their places, which gives prime the index 3.
  set_planets(world, game.systems[2], {home, null, Address{5}, prime});
  set_planets(world, game.systems[5], {minor});
  // Cuts the link behind the system's name, so the match line shows dashes for it.
  world.put(game.systems[5] + 0x150, null);

  // The em space, the blank and the line break around the query are trimmed before the search.
  EXPECT_THAT(
      walk("\u2003 tERRA\n"),
      ElementsAre(
          format("match[1] system=System 2 (sys2) planetIndex=3 planet={} name=New Terra Prime",
                 prime),
          format("about {}", prime),
          format("match[2] system=- (-) planetIndex=0 planet={} name=subTERRAnea", minor),
          format("about {}", minor)));
}

TEST_F(PlanetsByName, WithoutAMatchItQuotesTheQueryWithOnlyItsAsciiLettersLowered) {
  set_planets(world, game.systems[1], {planet(world, "éris")});

  // The capital É is not ASCII and stays as typed, so it differs from the é in the planet's name.
  EXPECT_THAT(walk("ÉRIS"), ElementsAre(R"(no planet matched query "Éris")"));
  EXPECT_THAT(walk(" X\"y\\\tZ "), ElementsAre(R"(no planet matched query "x\"y\\\tz")"));
}

TEST_F(PlanetsByName, StopsAfter12MatchesWhetherOrNotThereAreMore) {
  // Ten copies and home itself make 11 matches, one below the limit; a planet listed repeatedly
  // counts each time.
  set_planets(world, game.systems[1], Addresses(10, home));
  EXPECT_THAT(walk("verd"), SizeIs(2 * 11));

  // One more gives exactly 12 and already brings the stop line, so that line does not prove that
  // more matches exist.
  for (const std::size_t more : {1, 2}) {
    set_planets(world, game.systems[2], Addresses(more, home));
    const Lines lines = walk("verd");
    ASSERT_THAT(lines, SizeIs(2 * 12 + 1));
    EXPECT_THAT(lines[22], StartsWith("match[12] system=System 2 (sys2) planetIndex=0 "));
    EXPECT_EQ(lines.back(), "stopping after 12 matches");
  }
}

TEST_F(PlanetsByName, OnlyTheResourcesReportGoesByWorkingNames) {
  set_planets(world, game.systems[1], {planet(world, "P_Desert"), planet(world, "")});
  set_planets(world, game.systems[2], {planet(world, "")});
  world.put(game.systems[2] + 0x150, null);

  const auto names = [&](auto report, std::string_view query) {
    return each(lines_with("match[", report(session(), PlanetQuery(query))),
                [](const std::string& line) { return line.substr(line.find(" name=") + 6); });
  };
  // This report takes P_Desert as a name. The other two treat it like an empty one and fall back
  // to system and number, "System 1 I". Where the system is nameless too, they match a dash, which
  // finds nothing here.
  EXPECT_THAT(names(planet_resources_report, "p_"), ElementsAre("P_Desert"));
  EXPECT_THAT(names(planet_resources_report, "system 1"), ElementsAre("System 1 II"));
  EXPECT_THAT(names(planet_resources_report, "-"), IsEmpty());

  for (const auto report : {planet_placements_report, planet_instances_report}) {
    EXPECT_THAT(names(report, "p_"), IsEmpty());
    EXPECT_THAT(names(report, "system 1"), ElementsAre("System 1 I", "System 1 II"));
    EXPECT_THAT(names(report, "-"), ElementsAre("-"));
  }
}

TEST_F(PlanetsByName, SaysWhyThereIsNoGalaxy) {
  memory.fail_reads(game.game_state + 0x78);
  EXPECT_THAT(walk("verd"), ElementsAre("systems pointer missing at GameState+120"));
  // The failing read is still in place, so the new message shows that the anchor is checked first.
  session().anchors.game_state.reset();
  EXPECT_THAT(walk("verd"), ElementsAre("GameState not anchored"));
}

}  // namespace
}  // namespace voidharbor::test
