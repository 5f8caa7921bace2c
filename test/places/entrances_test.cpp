/*
 * Checks how the entrances of a planet are put together from two sources: the instances assigned
 * to it, which have no position, and the loaded entrances, which may have one. The assigned ones
 * come first, and loaded ones either complete them or are appended. Other tests cover false
 * elements and the length limit of each source.
 */
#include "places/entrances.h"

#include <cmath>

#include "support/fixtures.h"
#include "world/galaxy.h"

namespace voidharbor::test {
namespace {

class Entrances : public WorldTest {
 protected:
  std::vector<PoiEntrance> read() { return read_planet_instance_entrances(at(home)); }

  // "id ordinal source x" of each entrance.
  Lines placements() {
    // An unnamed instance shows as "?" and a missing position as "-". The source tells whether a
    // loaded entrance has been matched to the entry.
    return each(read(), [](const PoiEntrance& entrance) {
      return format("{} {} {} {}", entrance.instance_id.value_or("?"), entrance.ordinal,
                    entrance.source, entrance.position ? format("{}", *entrance.position->x) : "-");
    });
  }

  Address entrance_at(std::uint64_t guid, double x) {
    return instance_entrance(world, guid, {x, 0, 0});
  }

  const Address home = planet(world, "Home");
};

TEST_F(Entrances, OnlyKnownInstancesAreTakenFromTheAssignedOnes) {
  // The unknown 0xE117 is dropped, and the second mine adds no further entry.
  assign_instances(world, home,
                   {abandoned_mine, 0xE117, dock_horizon, abandoned_mine, intelligence_center_2});
  const auto describe = [](const PoiEntrance& entrance) {
    return format("{}: {} {}", entrance.name.value(), entrance.category, entrance.icon_key.value());
  };
  EXPECT_THAT(each(read(), describe),
              ElementsAre("Abandoned Mine: restricted-area restricted-area",
                          "Dock: station-area station-area",
                          "Local Intelligence Center: restricted-area intelligence-center"));
}

TEST_F(Entrances, TheDocksAndOfficesOfAStationAreStationAreas) {
  const std::vector<std::uint64_t> guids{
      0x9297B563CF8CCFF, 0x9297B563D009287, 0x9CCF5852F0D4925, 0x9297B563D125A4A,
      0x9297B563D2C8425, 0x9297B563D3CADA6, 0x9297B563D42C8AF, 0x9297B563D5EB175,
      0x9297B563D6E958F, 0x9297B563DA22FC7, 0x9368E4832D888BB, 0x9CA756728A18481,
  };
  assign_instances(world, home, guids);
  EXPECT_EQ(each(read(), &PoiEntrance::category),
            std::vector<std::string_view>(12, "station-area"));
}

TEST_F(Entrances, ALoadedEntranceFillsTheFirstEntryThatHasNoPositionYet) {
  assign_instances(world, home, {abandoned_mine, dock_horizon, intelligence_center_2});
  set_loaded_entrances(
      world, home,
      {entrance_at(0xE117, NAN), entrance_at(dock_horizon, 1), entrance_at(0xE117, 2),
       entrance_at(dock_horizon, 3), entrance_at(0xE117, -9'999'999'999),
       instance_entrance(world, abandoned_mine, {0, -1e10, 0}),
       instance_entrance(world, dock_horizon, {0, 0, 1e10})});

  EXPECT_THAT(
      placements(),
      ElementsAre("AbandonedMine 0 planet.res.instances -", "DockHorizon 0 planet.res.instances 1",
                  "IntelligenceCenter2 0 planet.instances -", "? 0 planet.res.instances 2",
                  "DockHorizon 1 planet.res.instances 3", "? 1 planet.res.instances -9999999999",
                  "DockHorizon 2 planet.res.instances -"));
}

TEST_F(Entrances, ForeignElementsAndFalseGuidsArePassedOver) {
  const Address foreign = entrance_at(abandoned_mine, 1);
  // Another type in the first word makes this an object of a foreign class, though its guid and
  // position are still good.
  world.put(foreign, world.type("ent.b.Door"));
  set_loaded_entrances(world, home,
                       {null, unmapped, foreign, entrance_at(0, 2), entrance_at(home.value, 3),
                        entrance_at(dock_horizon, 4)});
  EXPECT_THAT(placements(), ElementsAre("DockHorizon 0 planet.res.instances 4"));
}

TEST_F(Entrances, EachSourceIsRefusedWhenItIsTooLong) {
  // At 512 the assigned mines collapse into one entry while each loaded dock gets its own, giving
  // 1 + 512 = 513. At 513 both sources are refused and nothing is left.
  for (const auto& [length, expected] : {std::pair{512U, 513U}, {513U, 0U}}) {
    assign_instances(world, home, std::vector(length, abandoned_mine));
    set_loaded_entrances(world, home, Addresses(length, entrance_at(dock_horizon, 1)));
    EXPECT_THAT(read(), SizeIs(expected));
  }
}

}  // namespace
}  // namespace voidharbor::test
