/*
 * Checks the text that planet_instances_report prints for one planet: its assigned instance GUIDs,
 * then the elements its resource manager has loaded. The tests lay objects out in the memory
 * behind world, link them to home and compare the lines that block() takes from a fresh run of the
 * report. Offsets are stored in hex here but printed in decimal, so 0x150 comes back as +336.
 */
#include <cmath>
#include <numeric>

#include "support/resource_fixture.h"

namespace voidharbor::test {
namespace {

class PlanetInstances : public ResourceReportTest {
 protected:
  Lines block() { return block_of(planet_instances_report); }
};

TEST_F(PlanetInstances, SaysWhichLinksAreMissing) {
  EXPECT_THAT(block(), ElementsAre("  planet.class=ent.Planet", "  planet.instances(+336)=<none>",
                                   "  Planet+344 resource manager missing"));

  // An unmapped address is not a missing link: the report prints it, shows what lies behind it as
  // unknown, none or a length of 0, and still runs to its end.
  world.set(home, {{0x150, unmapped}, {0x158, unmapped}});
  EXPECT_THAT(
      block(),
      ElementsAre("  planet.class=ent.Planet", "  planet.instances(+336)=0x3FF00000000",
                  "  planet.instances.class=<unknown>", "  assignedInstanceGuids.len=0",
                  "  resourceManager=0x3FF00000000", "  resourceManager.class=<unknown>",
                  "  res.instances(+128)=<none>", "  loadedInstanceEntrances.len=0 rawProxyLen=0"));
}

TEST_F(PlanetInstances, ListsTheAssignedInstancesAndEveryLoadedElement) {
  const Address dock = instance_entrance(world, dock_horizon, {2.5, -1e12, 0});
  // dock also holds a GUID at +328, yet its candidate list stays empty because +440 already gives
  // one.
  world.set(dock, {{0x148, abandoned_mine}, {0x1C0, unmapped}});
  const Address unknown = instance_entrance(world, 0xE117, {NAN, INFINITY, 1});
  world.put(unknown + 0x1C0, 5);
  // The door has a pointer at +440, so its instance type prints as a dash and other slots are
  // searched for GUIDs. The values at +328 and +496 are listed, those at +320 and +504 are not,
  // which pins both ends of the search.
  const Address other = world.object(
      "ent.b.Door", 0x200, {{0x140, 1}, {0x148, 0xA}, {0x1B8, home}, {0x1F0, 0xB}, {0x1F8, 2}});
  assign_instances(world, home, {0xE117, dock_horizon});
  // Five raw elements, but len=2, since just dock and unknown are entrances. Null and 0x2A print
  // as scalars and keep their index.
  set_loaded_entrances(world, home, {dock, null, unknown, Address{0x2A}, other});

  const Address manager = resource_manager(world, home);
  const Lines expected{
      "  planet.class=ent.Planet",
      format("  planet.instances(+336)={}", world.word(home + 0x150)),
      "  planet.instances.class=hxbit.ArrayProxyData",
      "  assignedInstanceGuids.len=2",
      "    assigned[0] guid64=0xE117 instance=-",
      "    assigned[1] guid64=0x9297B563D3CADA6 instance=DockHorizon:Dock",
      format("  resourceManager={}", manager),
      "  resourceManager.class=PlanetResourceManager",
      format("  res.instances(+128)={}", world.word(manager + 0x80)),
      "  loadedInstanceEntrances.len=2 rawProxyLen=5",
      format("    loaded[0] addr={} class=ent.b.InstanceEntrance "
             "pos=(2.500000,-1000000000000.000000,0.000000) instanceType@+440=0x9297B563D3CADA6 "
             "instance=DockHorizon:Dock entrance@+448=0x3FF00000000 fallbackGuidCandidates=[]",
             dock),
      "    loaded[1] scalar=0x0",
      format("    loaded[2] addr={} class=ent.b.InstanceEntrance pos=(-,-,1.000000) "
             "instanceType@+440=0xE117 instance=- entrance@+448=- fallbackGuidCandidates=[]",
             unknown),
      "    loaded[3] scalar=0x2A",
      format("    loaded[4] addr={} class=ent.b.Door pos=(0.000000,0.000000,0.000000) "
             "instanceType@+440=- instance=- entrance@+448=- "
             "fallbackGuidCandidates=[+328:0xA,+496:0xB]",
             other),
  };
  EXPECT_EQ(block(), expected);
}

TEST_F(PlanetInstances, Shows48AssignedInstancesAndCountsTheRest) {
  for (const auto& [count, last_line] : {std::pair{48, "    assigned[47] guid64=0x30 instance=-"},
                                         {50, "    ... 2 more assigned instance GUIDs"}}) {
    std::vector<std::uint64_t> guids(count);
    // GUIDs run from 1 to count, so the 48th is 0x30. With 48 no line about a rest may follow it.
    std::iota(guids.begin(), guids.end(), 1);
    assign_instances(world, home, guids);

    const Lines lines = lines_with("assigned", block());
    EXPECT_EQ(lines.at(0), format("  assignedInstanceGuids.len={}", count));
    EXPECT_THAT(lines_with("assigned[", lines), SizeIs(48));
    EXPECT_EQ(lines.back(), last_line);
  }
}

TEST_F(PlanetInstances, Shows48LoadedElementsWith16CandidatesEach) {
  const Address entrance = instance_entrance(world, 0, {});
  // Of the 22 slots from 0x148 to 0x1F0, +440 keeps its 0, because a GUID there would stop the
  // search. The 14 slots before it end at +432, so candidates 15 and 16 are +448 and +456, and the
  // last five are left out.
  for (std::uint64_t offset = 0x148; offset <= 0x1F0; offset += 8) {
    if (offset != 0x1B8) world.put(entrance + offset, 1);
  }
  set_loaded_entrances(world, home, Addresses(60, entrance));

  EXPECT_THAT(block(), Contains("  loadedInstanceEntrances.len=60 rawProxyLen=60"));
  // The 48th of 60 elements ends the block: unlike for assigned GUIDs, no line counts the rest.
  EXPECT_THAT(block().back(), StartsWith("    loaded[47] "));
  EXPECT_THAT(block().back(), EndsWith(",+432:0x1,+448:0x1,+456:0x1]"));
}

}  // namespace
}  // namespace voidharbor::test
