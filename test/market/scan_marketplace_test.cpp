#include "market/scan_marketplace.h"

#include <cmath>
#include <limits>

#include "support/market_fixture.h"

namespace voidharbor::test {
namespace {

class ScanMarketplace : public MarketTest {
 protected:
  MarketplaceScanResult scan() { return scan_marketplace(slot).value(); }
  MarketplaceProbeResult probe() { return probe_marketplace(slot).value(); }

  MarketplaceScanResult scan_of(Market contents) {
    contents.station = dock;
    open(marketplace(world, contents));
    return scan();
  }

  void close() { show_windows(world, game, {}); }
  std::optional<Address> remembered() { return session().anchors.marketplace; }

  static Lines texts_of(const MarketplaceScanResult& result) {
    Lines lines;
    for (const auto& [guid, item_class, price, volume, last_order] : result.items) {
      add_line(lines, "item {} {} {} {} {}", guid, item_class, price, volume, last_order);
    }
    for (const auto& [uid, guid, qty, price, timeout, corp, player_uid, name] : result.orders) {
      add_line(lines, "order {} {} {} {} {} {}/{}/{}", uid, guid, qty, price, timeout,
               corp.value_or("?"), player_uid.value_or("?"), name.value_or("?"));
    }
    return lines;
  }
};

TEST_F(ScanMarketplace, ABucketBelongsToTheFirstItemWhoseKeyIsItsPosition) {
  const auto listed = [&](Address traded, std::int32_t key) {
    return market_item(world, {traded, key});
  };
  const auto offer = [&](std::int32_t uid) { return market_order(world, {.uid = uid}); };
  const Address keyless = listed(item(world, 0xD), 5);
  memory.fail_reads(keyless + 0x10);

  const Address shown = marketplace(
      world, {.station = dock,
              .item_lists = {{listed(item(world, 0xA), 4), null, order, keyless},
                             {listed(item(world, 0xB), 4), listed(blueprint(world, 0xB1, 0xC), 0)},
                             {listed(null, 3), listed(game.corpo, -1)}},
              .buckets = {{offer(9), null, listing, offer(1)},
                          {},
                          {offer(2)},
                          {offer(3)},
                          {offer(4)},
                          {offer(5)}}});
  const Address third_bucket = world.word(world.element_of(world.word(shown + 0x70), 2));
  world.put(third_bucket, world.type("hl.types.ArrayDyn"));
  open(shown);

  EXPECT_THAT(texts_of(scan()), ElementsAre("item 0xA st.Item 0 0 0",           //
                                            "item 0xB st.Item 0 0 0",           //
                                            "item 0xC st.ItemBlueprint 0 0 0",  //
                                            "item - - 0 0 0",                   //
                                            "item - st.Corpo 0 0 0",            //
                                            "order 9 0xC 1 100 0 ?/?/?",        //
                                            "order 1 0xC 1 100 0 ?/?/?",        //
                                            "order 3 - 1 100 0 ?/?/?",          //
                                            "order 4 0xA 1 100 0 ?/?/?",        //
                                            "order 5 - 1 100 0 ?/?/?"));
}

TEST_F(ScanMarketplace, WhatCannotBeReadFallsBackAlone) {
  open(market);
  const auto without = [&](const Addresses& fields) {
    memory.clear_faults();
    for (const Address field : fields) memory.fail_reads(field);
    return texts_of(scan());
  };

  EXPECT_THAT(without({listing + 0x18, listing + 0x28, order + 0x08, order + 0x10, order + 0x18}),
              ElementsAre("item 0x79A54A61D144198 st.Item 0 2.5 0",
                          "order 0 0x79A54A61D144198 4 0 12.5 ?/uid-1/Ada"));
  EXPECT_THAT(without({listing + 0x08, listing + 0x20, order + 0x0C, order + 0x14, order + 0x20}),
              ElementsAre("item - - 2000 0 900.125", "order 7 - 0 2000 0 Ada Freight/?/?"));
  EXPECT_THAT(without({market + 0x70}),
              ElementsAre("item 0x79A54A61D144198 st.Item 2000 2.5 900.125"));
  EXPECT_THAT(without({market + 0x78, game.profile + 0x70}),
              ElementsAre("order 7 - 4 2000 12.5 Ada Freight/uid-1/?"));
}

TEST_F(ScanMarketplace, ThePriceIsRoundedAwayFromZeroAndSaturates) {
  constexpr std::int32_t most = std::numeric_limits<std::int32_t>::max(), least = -most - 1;
  const std::pair<double, std::int32_t> cases[] = {
      {1234.5, 1235},     {-0.5, -1},           {0.49999999999999994, 0},
      {NAN, 0},           {most - 1, most - 1}, {most + 0.5, most},
      {1e12, most},       {INFINITY, most},     {least - 0.5, least},
      {-INFINITY, least},
  };
  open(market);
  for (const auto& [stored, cents] : cases) {
    world.put(listing + 0x18, stored);
    EXPECT_EQ(scan().items.at(0).ema_price_cents, cents) << stored;
  }
}

TEST_F(ScanMarketplace, ATimeoutThatIsNotFiniteIsZero) {
  open(market);
  for (const float stored : {NAN, INFINITY, -INFINITY}) {
    world.put(order + 0x14, stored);
    EXPECT_EQ(scan().orders.at(0).timeout_game_t, 0) << stored;
  }
}

TEST_F(ScanMarketplace, AListLongerThanItsCapIsNotReadAtAll) {
  for (const std::size_t excess : {0, 1}) {
    EXPECT_THAT(scan_of({.buckets = {Addresses(512 + excess, order)}}).orders,
                SizeIs(unless_refused(512, excess)));
    EXPECT_THAT(scan_of({.buckets = {2048 + excess, {order}}}).orders,
                SizeIs(unless_refused(2048, excess)));
    EXPECT_THAT(scan_of({.item_lists = {Addresses(2048 + excess, listing)}}).items,
                SizeIs(unless_refused(2048, excess)));
    EXPECT_THAT(scan_of({.item_lists = {2048 + excess, {listing}}}).items,
                SizeIs(unless_refused(2048, excess)));
  }
}

TEST_F(ScanMarketplace, TheLastMarketServesUntilAWindowShowsAnother) {
  open(market);
  scan();
  close();
  land_on(world, game, planet(world, "Verdance"));
  EXPECT_THAT(scan().orders, SizeIs(1));
  EXPECT_EQ(remembered(), market);

  const Address other = marketplace(world, {station(world, "Outpost")});
  open(other);
  EXPECT_THAT(scan().orders, IsEmpty());
  EXPECT_EQ(remembered(), other);
}

TEST_F(ScanMarketplace, ARememberedMarketIsForgottenOnceItIsNoLongerTheSame) {
  const Address other_class = world.type("st.Other");
  const std::pair<Address, Address> changes[] = {
      {market, other_class},
      {dock, other_class},
      {market + 0x50, station(world, "Outpost")},
      {bucket_list, other_class},
      {item_index, other_class},
  };
  for (const auto& [place, word] : changes) {
    session().anchors.marketplace = market;
    const Address before = world.word(place);
    world.put(place, word);

    EXPECT_THAT(texts_of(scan()), IsEmpty());
    EXPECT_EQ(remembered(), std::nullopt);
    world.put(place, before);
  }
}

TEST_F(ScanMarketplace, WithoutAPlayerThereIsNoPlaceAndAnyStationWillDo) {
  world.put(market + 0x50, station(world, "Outpost"));
  open(market);
  EXPECT_THAT(scan().orders, IsEmpty());

  lose_player_after_its_check();
  memory.fail_reads(game.game_state + 0x98);
  const MarketplaceScanResult result = scan();

  EXPECT_THAT(result.orders, SizeIs(1));
  EXPECT_FALSE(result.system_id || result.system_name || result.station || result.game_t);
  EXPECT_EQ(result.quadrant, "Orion");
  EXPECT_EQ(result.world_ref_ms, 0);
}

TEST_F(ScanMarketplace, TheProbeRemembersAHitAndForgetsNothingOnAMiss) {
  open(market);
  EXPECT_EQ(probe().order_uid, 42);
  memory.fail_reads(market + 0x80);
  EXPECT_TRUE(probe().present);
  EXPECT_EQ(probe().order_uid, -1);

  dock_at(world, game, station(world, "Outpost"));
  EXPECT_FALSE(probe().present);
  EXPECT_EQ(remembered(), market);
}

TEST_F(ScanMarketplace, TheProbeScansNoMemoryAndReadsNoItemOrOrder) {
  for (const Address untouched : {world.allocate_region(0x1000), listing, order}) {
    memory.after_read(untouched, [=] { ADD_FAILURE() << format("{} was read", untouched); });
  }
  memory.region_walks = 0;

  EXPECT_FALSE(probe().present);
  open(market);
  EXPECT_TRUE(probe().present);
  EXPECT_EQ(memory.region_walks, 0U);
}

TEST_F(ScanMarketplace, AStoredSessionIsUsedWithoutAskingWhetherTheGameRuns) {
  open(market);
  system.running = false;
  system.processes.clear();

  EXPECT_THAT(scan().orders, SizeIs(1));
  EXPECT_TRUE(probe().present);
}

using MarketplaceWithoutAGame = WorldTest;

TEST_F(MarketplaceWithoutAGame, BothCallsFailWithTheReason) {
  const std::string no_anchors =
      "anchor failed: class name st.GameState not found in memory; game may not be loaded";
  const auto processes = std::exchange(system.processes, {});
  EXPECT_EQ(error_of(scan_marketplace(slot)), "Voidharbor.exe not running");
  EXPECT_EQ(error_of(probe_marketplace(slot)), "Voidharbor.exe not running");

  system.processes = processes;
  EXPECT_EQ(error_of(scan_marketplace(slot)), no_anchors);
  EXPECT_EQ(error_of(probe_marketplace(slot)), no_anchors);
  EXPECT_EQ(system.open_handles, 1) << "the Session stays";
}

}  // namespace
}  // namespace voidharbor::test
