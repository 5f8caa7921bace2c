/*
 * Checks two text reports on the planet where the player is. Both begin with the location line and
 * the planet; one goes on to the resource manager, its summary cache and a dump of its fields, the
 * other to counters and then the nodes in every reading of their bytes. The tests compare whole
 * reports, so the order of lines and the wording of absent values are fixed here. They also show
 * where the two differ in which planet they accept.
 */
#include <cmath>

#include "support/resource_fixture.h"

namespace voidharbor::test {
namespace {

class CurrentPlanet : public ResourceReportTest {
 protected:
  // The player stands on home before each test, so a test about another place has to move the
  // player itself.
  CurrentPlanet() { land_on(world, game, home); }

  Lines resources() { return abridged(current_planet_resources_report(session())); }
  Lines nodes(std::optional<std::uint32_t> limit = {}) {
    return current_planet_nodes_report(session(), limit);
  }

  // Puts the three lines shared by both reports on home before the rest. They hold while home is
  // the planet, in slot 0 of its system.
  Lines at_home(const Lines& rest) const {
    Lines lines{"location mode=planet label=Verdance system=System 0 planet=Verdance planetIndex=0",
                format("planet={}", home), "planet.class=ent.Planet"};
    add_lines(lines, rest);
    return lines;
  }

  const std::string no_summaries =
      "summaryCacheCount=0 summaryMapCount=0 assignedInstanceCount=0 loadedInstanceCount=0";
};

TEST_F(CurrentPlanet, BothReportsSayWhyThereIsNoPlanet) {
  // The two reports share the location line but word the missing planet differently.
  const auto expect_no_planet = [&](const std::string& location) {
    EXPECT_THAT(resources(), ElementsAre(location, "current location has no planet address"));
    EXPECT_THAT(nodes(), ElementsAre(location, "current location has no readable planet address"));
  };
  dock_at(world, game, station(world, "Horizon"));
  // Clears the word the system's name comes from, so the line shows sys0 instead and the station
  // has no label.
  world.put(world.word(game.systems[0] + 0x150) + 0x48, null);
  expect_no_planet("location mode=station label=- system=sys0 planet=- planetIndex=-");
  // From here the break moves up the chain. An unmapped persona still gives a location of mode
  // unknown, a null one gives no snapshot, and without the anchor there is no player to start
  // from.
  world.put(game.player + 0x90, unmapped);
  expect_no_planet("location mode=unknown label=- system=- planet=- planetIndex=-");

  world.put(game.player + 0x90, null);
  EXPECT_THAT(resources(), ElementsAre("no location snapshot"));
  EXPECT_THAT(nodes(), ElementsAre("no location snapshot"));
  session().anchors.player.reset();
  EXPECT_THAT(resources(), ElementsAre("no player anchor"));
  EXPECT_THAT(nodes(), ElementsAre("no player anchor"));
}

TEST_F(CurrentPlanet, TheManagerIsShownWithItsSummaryCacheAndAllItsFields) {
  const Address manager = resource_manager(world, home);
  const Address iron = world.string("IronOre");
  // A null entry keeps its place and its line, so the length is 2 and the iron is number 1.
  const Address cache = world.array({null, iron});
  world.put(manager + 0xE0, cache);

  // Offsets are printed in decimal: 344 is 0x158 in the planet and 224 is 0xE0 in the manager.
  EXPECT_EQ(resources(),
            at_home({format("planet.P_RES(+344)={}", manager), "res.class=PlanetResourceManager",
                     format("summaryCache(+224)={}", cache), "summaryCache.len=2",
                     "  summary[0] ptr=0x0 id=<unreadable>",
                     format("  summary[1] ptr={} id=IronOre", iron),
                     "resource manager field scan:", dump("", manager, 0, 504)}));

  // A cache over the limit is shown with length 0, not 2000.
  for (const auto& [length, shown] : {std::pair{2000, 2000}, {2001, 0}}) {
    world.put(manager + 0xE0, world.array(Addresses(length, iron)));
    EXPECT_THAT(resources(), Contains(format("summaryCache.len={}", shown)));
  }
}

TEST_F(CurrentPlanet, AManagerThatMakesNoSenseIsStillDumped) {
  // Five cannot be a pointer, so there is no manager and nothing to dump.
  world.put(home + 0x158, 5);
  EXPECT_EQ(resources(), at_home({"planet.P_RES(+344)=<none>"}));

  // This one is readable but has no class. The report says so and still goes on to the field dump,
  // which is what helps with an unknown layout.
  const Address manager = world.record(0x200, {{0xE0, 5}});
  world.put(home + 0x158, manager);
  EXPECT_EQ(resources(), at_home({format("planet.P_RES(+344)={}", manager), "res.class=<unknown>",
                                  "summaryCache(+224)=<none>", "summaryCache unreadable",
                                  "resource manager field scan:", dump("", manager, 0, 504)}));
}

TEST_F(CurrentPlanet, TheNodesAreThoseOfTheInstanceOrTheShipAndElseOfThePersona) {
  const Address other = planet(world, "Other");
  const Address place = world.record(0x400);
  // The place serves as the ship through this pointer and as the instance through the location
  // parameter below, so both modes look at the same word 0x130.
  world.put(game.player + 0x88, place);

  constexpr std::int32_t in_ship = 0, in_instance = 3;
  for (const std::int32_t mode : {in_ship, in_instance}) {
    set_location(world, game, mode, place);
    world.put(place + 0x130, other);
    EXPECT_EQ(nodes().at(1), format("planet={}", other));
    // An asteroid is refused as the planet of the place, and the persona's own planet, home, is
    // used.
    world.put(place + 0x130, planet(world, "Rock", "ent.Asteroid"));
    EXPECT_EQ(nodes().at(1), format("planet={}", home));
  }
}

TEST_F(CurrentPlanet, OnlyTheNodeReportPassesOverAPlanetBelowThePointerRange) {
  World low_world(memory, low_heap);
  const Address low = planet(low_world, "Low");
  // Makes the low heap known as memory, so that only the pointer range can tell the reports apart.
  refresh_region_table(session());
  set_location(world, game, 2, low);

  EXPECT_EQ(resources().at(1), format("planet={}", low));
  EXPECT_EQ(nodes().at(1), format("planet={}", home));
}

TEST_F(CurrentPlanet, TheNodeReportEndsAtTheFirstLinkThatIsMissing) {
  const std::string no_node_set =
      "PlanetResources(+144)=<none> resourceCount=- staticChunkArray=<none> staticChunks=0 "
      "dynamicChunkArray=<none> dynamicChunks=0 resourceInfs=0";
  EXPECT_EQ(nodes(), at_home({"resourceManager=<none>", no_summaries, no_node_set,
                              "PlanetResourceManager missing"}));

  const Address manager = resource_manager(world, home);
  EXPECT_EQ(nodes(), at_home({format("resourceManager={}", manager), no_summaries, no_node_set,
                              "PlanetResources resource set is not resident"}));

  // An unreadable count, zero and a negative one end the report with the same words, but the line
  // above still shows which it was. A record of 0x68 bytes just holds the 32-bit count at 0x60.
  for (const auto& [node_set, count] : {std::pair{unmapped, "-"},
                                        {world.record(0x68), "0"},
                                        {world.record(0x68, {{0x60, -3}}), "-3"}}) {
    world.put(manager + 0x90, node_set);
    EXPECT_EQ(
        nodes(),
        at_home({format("resourceManager={}", manager), no_summaries,
                 format("PlanetResources(+144)={} resourceCount={} staticChunkArray=<none> "
                        "staticChunks=0 dynamicChunkArray=<none> dynamicChunks=0 resourceInfs=0",
                        node_set, count),
                 "PlanetResources count is empty or unreadable"}));
  }
}

TEST_F(CurrentPlanet, EachNodeIsShownInEveryReadingAfterTheCounters) {
  const NodeSet set =
      set_nodes(world, home, {"IronOre", "Quartz", "no id"},
                {{.type = 1}, {}, {}, {.type = 2, .x = NAN, .y = -INFINITY, .z = -2}});
  memory.fail_reads(set.nodes[1] + 23);
  // The same type may be named by several words. Unlike a resolved resource, the report lists each
  // of them as offset, index and id, starting at +12.
  world.set(set.nodes[2], {{0, 0}, {4, 1}, {8, 0}, {12, 1}, {16, 0}, {20, 1}});
  // No candidate is left for node 3: type 2 has no proper id and index 3 is past the three types.
  world.put(set.nodes[3] + 16, 3);
  // Four equal ids count as four. The summary names only IronOre, yet Quartz stays among the
  // candidates below, so this report does not narrow them.
  set_summary_ids(world, home, Lines(4, "IronOre"));
  set_summary_map(world, home, summary_map(world, {{0x2A, 1}, {0x2B, 1}, {0x2C, 1}}));
  assign_instances(world, home, {1, 2});
  set_loaded_entrances(world, home, {instance_entrance(world, 1, {})});

  EXPECT_EQ(
      nodes(),
      at_home({
          format("resourceManager={}", resource_manager(world, home)),
          "summaryCacheCount=4 summaryMapCount=3 assignedInstanceCount=2 loadedInstanceCount=1",
          format("PlanetResources(+144)={} resourceCount=4 staticChunkArray={} staticChunks=1 "
                 "dynamicChunkArray={} dynamicChunks=0 resourceInfs=3",
                 set.address, world.word(set.address + 0x50), world.word(set.address + 0x58)),
          "nodeSlotsDumped=4 of 4",
          format(
              "  node[0] chunk=0 slot=0 elem={} "
              "raw=0000C03F000020400000604001000000FFFFFFFFFFFFFFFF "
              "f32xyz=(1.500000,2.500000,3.500000) i32=[1069547520,1075838976,1080033280,1,-1,-1] "
              "resourceCandidates=[+12:1:Quartz]",
              set.nodes[0]),
          "  node[1] <unreadable>",
          format("  node[2] chunk=0 slot=2 elem={} "
                 "raw=000000000100000000000000010000000000000001000000 "
                 "f32xyz=(0.000000,0.000000,0.000000) i32=[0,1,0,1,0,1] resourceCandidates=["
                 "+12:1:Quartz,+16:0:IronOre,+20:1:Quartz,+0:0:IronOre,+4:1:Quartz,+8:0:IronOre]",
                 set.nodes[2]),
          format("  node[3] chunk=0 slot=3 elem={} "
                 "raw=0000C07F000080FF000000C00200000003000000FFFFFFFF f32xyz=(-,-,-2.000000) "
                 "i32=[2143289344,-8388608,-1073741824,2,3,-1] resourceCandidates=[]",
                 set.nodes[3]),
      }));
}

TEST_F(CurrentPlanet, TheNodesRunAcrossChunksUpToTheLimitOrTheCount) {
  const NodeSet set = set_nodes(world, home, {}, std::vector<Node>(129));
  // There are 129 nodes in two chunks, but the count now claims 257. Index 256 would be in a third
  // chunk, so it is printed as unreadable.
  world.put(set.address + 0x60, 257);

  EXPECT_EQ(nodes(0).back(), "nodeSlotsDumped=0 of 257");
  // Without a limit 64 nodes are shown. A limit of 0 is not the same as none: it shows no node at
  // all.
  EXPECT_THAT(nodes().back(), StartsWith("  node[63] "));
  EXPECT_THAT(nodes(128).back(),
              StartsWith(format("  node[127] chunk=0 slot=127 elem={} ", set.nodes[127])));
  EXPECT_THAT(nodes(129).back(),
              StartsWith(format("  node[128] chunk=1 slot=0 elem={} ", set.nodes[128])));
  // The largest limit is cut to the count, so the last line is node 256.
  EXPECT_EQ(nodes(UINT32_MAX).back(), "  node[256] <unreadable>");
}

}  // namespace
}  // namespace voidharbor::test
