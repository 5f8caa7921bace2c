/*
 * Checks the report that surveys every listed system and planet for resource data. It starts at
 * the game state, follows the systems to their planets and keeps a counter for each kind of data.
 * Planets with a node set or an instance are also listed as examples, up to a limit that does not
 * stop the counting. The tests give the counters different values, so that one taken for another
 * would show.
 */
#include "support/resource_fixture.h"

namespace voidharbor::test {
namespace {

class NodeAvailability : public ResourceReportTest {
 protected:
  // The lines before the examples. A report that ends early, for want of a galaxy, is shorter than
  // this, so examples() must not be used on it.
  static constexpr std::size_t counter_lines = 6;

  Lines report() { return node_availability_report(session()); }

  Lines examples() {
    const Lines lines = report();
    return {lines.begin() + counter_lines, lines.end()};
  }
};

TEST_F(NodeAvailability, SaysWhyThereIsNoGalaxy) {
  // 0x78 is the 120 of the message. The second case removes the game state itself, which is
  // noticed before its systems pointer.
  world.put(game.game_state + 0x78, null);
  EXPECT_THAT(report(), ElementsAre("systems pointer missing at GameState+120"));
  session().anchors.game_state.reset();
  EXPECT_THAT(report(), ElementsAre("GameState not anchored"));
}

TEST_F(NodeAvailability, APlanetWithSummariesAloneIsNoExample) {
  // Summaries come with a manager, so that is counted too, but neither makes the planet an
  // example.
  set_summary_ids(world, home, {"IronOre"});

  EXPECT_THAT(report(),
              ElementsAre("systems=8 planets=1", "resourceManagers=1",
                          "summaryCachePlanets=1 summaryMapPlanets=0",
                          "resourceSetPlanets=0 resourceCountPlanets=0 totalResourceNodes=0",
                          "staticChunkArrayPlanets=0 staticChunkPlanets=0 totalStaticChunks=0 "
                          "dynamicChunkArrayPlanets=0",
                          "assignedInstancePlanets=0 loadedInstancePlanets=0", "examples=<none>"));
}

TEST_F(NodeAvailability, CountsEachKindOfStateOnItsOwn) {
  // The null slot at the start is not counted: the 13 planets after it are.
  Addresses planets{null};
  for (int i = 0; i < 13; ++i) {
    const Address made = planets.emplace_back(planet(world, ""));
    // Each further kind of state goes to fewer planets, the first ones having all of them, so
    // nearly every counter ends on a number of its own.
    if (i < 12) resource_manager(world, made);
    if (i < 11) set_summary_ids(world, made, {"IronOre", "Quartz"});
    if (i < 10) set_summary_map(world, made, summary_map(world, {{0x2A, 1}, {0x2B, 1}}));
    if (i < 9) {
      // Planets 0 to 4 get three chunks and the later ones an empty array. Seven static arrays
      // therefore give 7 planets with an array, 5 with chunks and 15 chunks, and unmapped chunk
      // pointers count.
      const Address chunks = world.array(Addresses(i < 5 ? 3 : 0, unmapped));
      // Eight counts of INT32_MAX add up to 17179869176, which needs more than 32 bits. The ninth
      // planet has a node set, but its -3 is neither counted nor added.
      world.set(set_nodes(world, made, {}, {}).address, {{0x50, i < 7 ? chunks : null},
                                                         {0x58, i < 6 ? chunks : null},
                                                         {0x60, i < 8 ? INT32_MAX : -3}});
    }
    if (i < 4) assign_instances(world, made, {1, 2});
    if (i < 3) set_loaded_entrances(world, made, Addresses(2, instance_entrance(world, 1, {})));
  }
  set_planets(world, game.systems[1], planets);
  // The unmapped system counts as a system without giving planets; the null one does not count.
  world.put(game.game_state + 0x78, world.array({game.systems[1], null, unmapped}));

  Lines lines = report();
  // Cuts off the examples, which are not the subject here.
  lines.resize(counter_lines);
  EXPECT_THAT(
      lines,
      ElementsAre("systems=2 planets=13", "resourceManagers=12",
                  "summaryCachePlanets=11 summaryMapPlanets=10",
                  "resourceSetPlanets=9 resourceCountPlanets=8 totalResourceNodes=17179869176",
                  "staticChunkArrayPlanets=7 staticChunkPlanets=5 totalStaticChunks=15 "
                  "dynamicChunkArrayPlanets=6",
                  "assignedInstancePlanets=4 loadedInstancePlanets=3"));
}

TEST_F(NodeAvailability, ANodeSetOrAnInstanceOfEitherKindMakesAnExample) {
  // It will stand at index 1 behind a null, so its working name gives way to "System 1 II".
  const Address with_nodes = planet(world, "P_Rock");
  set_summary_ids(world, with_nodes, {"IronOre"});
  set_summary_map(world, with_nodes, summary_map(world, {{0x2A, 1}, {0x2B, 1}}));
  const Address nodes = set_nodes(world, with_nodes, Lines(5, "IronOre"), {}).address;
  // The count of -3 is shown as it is, and the node set still makes an example. The two chunk
  // arrays differ in length so that they cannot be confused.
  world.set(nodes, {{0x50, world.array(Addresses(3, unmapped))},
                    {0x58, world.array(Addresses(4, unmapped))},
                    {0x60, -3}});
  set_planets(world, game.systems[1], {null, with_nodes});

  const Address with_entrance = planet(world, "");
  set_loaded_entrances(world, with_entrance, {instance_entrance(world, 1, {})});
  set_planets(world, game.systems[2], {with_entrance});
  // Takes both names from the system, shown as "- (-)", and so also the numbered name its unnamed
  // planet would have had.
  world.put(game.systems[2] + 0x150, null);

  // Home has no node set; assigned instances alone make it an example, as the loaded one does for
  // the planet before.
  assign_instances(world, home, {1, 2});

  constexpr auto no_resources =
      "summaryCache=0 summaryMap=0 resourceSet=- resourceCount=- staticChunks=0 dynamicChunks=0 "
      "resourceInfs=0";
  EXPECT_THAT(
      examples(),
      ElementsAre(
          "examples:",
          format("  System 0 (sys0) planetIndex=0 planet={} name=Verdance {} "
                 "assignedInstances=2 loadedInstances=0",
                 home, no_resources),
          format("  System 1 (sys1) planetIndex=1 planet={} name=System 1 II summaryCache=1 "
                 "summaryMap=2 resourceSet={} resourceCount=-3 staticChunks=3 dynamicChunks=4 "
                 "resourceInfs=5 assignedInstances=0 loadedInstances=0",
                 with_nodes, nodes),
          format("  - (-) planetIndex=0 planet={} name=- {} assignedInstances=0 "
                 "loadedInstances=1",
                 with_entrance, no_resources)));
}

TEST_F(NodeAvailability, GoesOnCountingAfterThe24thExample) {
  assign_instances(world, home, {1});
  // The same planet in 26 slots is counted 26 times, as slots are not compared with each other.
  set_planets(world, game.systems[0], Addresses(26, home));

  EXPECT_THAT(report(), Contains("assignedInstancePlanets=26 loadedInstancePlanets=0"));
  // One heading and 24 examples; the last is index 23, so the first ones met are kept.
  EXPECT_THAT(examples(), SizeIs(1 + 24));
  EXPECT_THAT(examples().back(), HasSubstr(" planetIndex=23 "));
}

}  // namespace
}  // namespace voidharbor::test
