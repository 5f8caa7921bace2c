/*
 * Checks that the walk over a galaxy's planets goes through the systems in order and ends when the
 * visitor returns false.
 */
#include "places/galaxy_walk.h"

#include "places/planet_names.h"
#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using GalaxyWalk = GameTest;

TEST_F(GalaxyWalk, VisitsEachPlanetInItsPlaceUntilItIsStopped) {
  // The empty first place is not visited but still counts, so A has index 1.
  set_planets(world, game.systems[1], {null, planet(world, "A")});
  set_planets(world, game.systems[4], {planet(world, "B"), planet(world, "C")});
  set_planets(world, game.systems[5], {planet(world, "D")});

  Lines visited;
  walk_planets(read_system_list(session()).value(), [&](const PlanetInGalaxy& found) {
    add_line(visited, "{} {} {}", found.system.id.value(), found.index,
             read_stored_planet_name(found.planet).value());
    // The second visit returns false, so neither C in the same system nor D in the next is
    // reached.
    return visited.size() < 2;
  });
  EXPECT_THAT(visited, ElementsAre("sys1 1 A", "sys4 0 B"));
}

}  // namespace
}  // namespace voidharbor::test
