/*
 * Checks how a space base is read from memory into an OwnedBaseInfo: its lists of buildings,
 * foundations, connectors and drone routes, its times and its experience. Each test describes a
 * base as a plan, which read() lays out in memory and decodes again. An element that does not fit
 * is skipped while the others keep their slots, and a number out of range becomes an empty
 * optional without spoiling the rest of the base.
 */
#include "snapshot/bases/base.h"

#include <cmath>

#include "support/fixtures.h"
#include "world/bases.h"
#include "world/inventory.h"

namespace voidharbor::test {
namespace {

class Bases : public WorldTest {
 protected:
  // value() throws when the base as a whole cannot be read, so an empty result fails the test at
  // once.
  OwnedBaseInfo read(const Base& plan) {
    return read_space_base(at(space_base(world, plan))).value();
  }

  const Address warehouse = building(world, {});
  // A storage is readable and has a class of its own, so a reader can reject it just by noticing
  // that it is no building.
  const Address no_building = storage(world, {});
};

TEST_F(Bases, WhatIsOfAnotherKindIsSkippedButKeepsItsSlotAndIsCounted) {
  const Address link = connector(world, {});
  const Address slab = foundation(world, {});

  const OwnedBaseInfo base = read({
      .buildings = {warehouse, null, no_building, warehouse},
      .foundations = {link, slab},
      .connectors = {link, slab, link},
  });

  EXPECT_THAT(each(base.buildings, &BaseBuildingInfo::slot), ElementsAre(0, 3));
  EXPECT_THAT(each(base.foundations, &BaseFoundationInfo::slot), ElementsAre(1));
  EXPECT_THAT(each(base.links, &BaseLinkInfo::slot), ElementsAre(0, 2));
  // The declared count is the length of the list, including the null and the storage;
  // building_count has the two that were read. connector_count is a length too: 3, against two
  // links.
  EXPECT_EQ(base.declared_building_count, 4U);
  EXPECT_EQ(base.building_count, 2U);
  EXPECT_EQ(base.connector_count, 3U);
}

TEST_F(Bases, AListBeyondItsCapIsRefused) {
  // An excess of 0 meets each cap, 1 passes it. Buildings and connectors may be null, because
  // their counts are list lengths; foundations and routes need real elements, because their
  // decoded items are counted.
  for (const std::size_t excess : {0, 1}) {
    const OwnedBaseInfo base = read({
        .buildings = Addresses(512 + excess),
        .foundations = Addresses(2048 + excess, foundation(world, {})),
        .connectors = Addresses(512 + excess),
        .drone_routes = Addresses(1024 + excess, drone_route(world, {.from = warehouse})),
    });

    EXPECT_EQ(base.declared_building_count, unless_refused(512, excess));
    EXPECT_EQ(base.foundations.size(), unless_refused(2048, excess));
    EXPECT_EQ(base.connector_count, unless_refused(512, excess));
    EXPECT_EQ(base.drone_routes.size(), unless_refused(1024, excess));
  }
}

TEST_F(Bases, TheEndOfALinkHasTheLastSlotAtWhichTheBaseListsItsBuilding) {
  const Address elsewhere = building(world, {});
  const auto link_from = [&](Address end) { return connector(world, {.from = end}); };

  const auto links = read({.buildings = {warehouse, no_building, warehouse, null},
                           .connectors = {link_from(warehouse), link_from(elsewhere),
                                          link_from(no_building), link_from(null)}})
                         .links;

  // warehouse is listed at 0 and 2, and the link takes 2. elsewhere is a building that the base
  // does not list, and no_building is listed but is no building: both ends keep their address
  // without a slot. A null end has neither.
  EXPECT_THAT(each(links, &BaseLinkInfo::from_slot),
              ElementsAre(2U, std::nullopt, std::nullopt, std::nullopt));
  EXPECT_THAT(each(links, &BaseLinkInfo::from_address),
              ElementsAre(warehouse, elsewhere, no_building, std::nullopt));
}

TEST_F(Bases, ADroneRouteNeedsABuildingAtOneOfItsEnds) {
  const Address classless = drone_route(world, {.from = warehouse, .to = no_building});
  // Without its class pointer the route at slot 3 is still kept, so it is the building at an end
  // that counts.
  world.put(classless, null);

  // Both ends of the first route are set, but neither is a building, so it drops out. The second
  // has a building at its far end alone, which is enough.
  const OwnedBaseInfo base = read({.drone_routes = {
                                       drone_route(world, {.from = no_building, .to = unmapped}),
                                       drone_route(world, {.to = warehouse}),
                                       null,
                                       classless,
                                   }});

  EXPECT_THAT(each(base.drone_routes, &DroneRouteInfo::slot), ElementsAre(1, 3));
}

TEST_F(Bases, TimesAreKeptWhenTheyCanBeTimesAndZeroMeansNeverAbandoned) {
  // Zero of either sign is a time, and so is 9.9e11; 1e12, infinity, negative numbers and NAN are
  // not.
  const std::pair<double, bool> cases[] = {{0, true},     {-0.0, true},      {9.9e11, true},
                                           {1e12, false}, {HUGE_VAL, false}, {-1, false},
                                           {NAN, false}};
  for (const auto& [time, is_time] : cases) {
    const OwnedBaseInfo base = read({
        .drone_routes = {drone_route(world, {.from = warehouse, .deploy_time = time})},
        .abandoned_time = time,
        .craft_time = time,
    });

    const auto kept = is_time ? std::optional(time) : std::nullopt;
    EXPECT_EQ(base.drone_routes.at(0).deploy_time, kept);
    EXPECT_EQ(base.xp.value().cumulated_craft_time, kept);
    // The comparison with 0 also holds for -0.0. Both zeros leave the abandoned time empty, while
    // the other two times keep them as values.
    EXPECT_EQ(base.abandoned_time, time == 0 ? std::nullopt : kept);
  }
}

TEST_F(Bases, ExperienceKeepsTheCountersThatAreInRange) {
  using Counter = std::optional<std::int32_t>;
  // available is total minus claimed but not below 0, so 40 against 100 gives 0, and it stays
  // empty unless both counters are valid. 100'000'000 is still accepted, one more is refused. A
  // refused counter leaves the other one intact.
  const struct {
    std::int32_t claimed, total;
    // Elements left out of an initializer are nullopt: {40} stands for claimed 40 without total or
    // available.
    std::array<Counter, 3> claimed_total_available;
  } cases[] = {
      {100, 40, {100, 40, 0}},
      {0, 100'000'000, {0, 100'000'000, 100'000'000}},
      {-1, 40, {std::nullopt, 40}},
      {40, 100'000'001, {40}},
  };
  for (const auto& [claimed, total, expected] : cases) {
    const BaseXpInfo xp =
        read({.xp_claimed = claimed, .xp_total = total, .craft_time = -1}).xp.value();
    EXPECT_EQ((std::array{xp.claimed, xp.total, xp.available}), expected);
  }

  // One usable value, here a craft time of 0, is enough for an experience record. With three
  // refused values there is none.
  EXPECT_TRUE(read({.xp_claimed = -1, .xp_total = -1, .craft_time = 0}).xp);
  EXPECT_FALSE(read({.xp_claimed = -1, .xp_total = -1, .craft_time = -1}).xp);
}

}  // namespace
}  // namespace voidharbor::test
