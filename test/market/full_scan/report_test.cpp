/*
 * Compares the report of a scan through readable private memory with heaps whose objects are
 * known. The scan looks for objects by class, so it also finds marketplaces, orders and items that
 * no anchor leads to, and it traces references to the marketplaces. report() checks and removes
 * the elapsed time, which differs between runs, so that the rest can be compared exactly.
 */
#include "market/full_scan/report.h"

#include "market/full_scan/visible_values.h"
#include "support/market_fixture.h"

namespace voidharbor::test {
namespace {

class FullScanReport : public MarketTest {
 protected:
  // Without the last line, which tells the time taken.
  Lines report(const SeedMarket& seed = {}) {
    Lines lines = trade_nexus_full_scan_report(session(), seed);
    EXPECT_THAT(lines.back(), MatchesRegex("elapsedMs=[0-9]+"));
    lines.pop_back();
    return lines;
  }

  void add_unknown_orders(int count) {
    for (int i = 0; i < count; ++i) market_order(world, {});
  }
};

TEST_F(FullScanReport, TracesTheSeedAndEveryMarketOrderAndKnownItem) {
  const Address reference = dock + 0x210;
  // The only pointer to a marketplace in this heap, so it appears both as the seed's reference and
  // as the one marketplaceRef.
  world.put(reference, market);
  const Address plain = marketplace(world, {});
  // An order's target is told from its quantity and price: 4 at 2000 gives Fair Gemstone, while 4
  // at 2154 gives a dash. The order is listed all the same.
  const Address unknown = market_order(world, {8, 4, 2154});
  // The blueprint is reported as Microchip, the second id given, not as Fair Gemstone.
  const Address plan = blueprint(world, fair_gemstone, microchip);
  const Address listed_plan = market_item(world, {plan, 3, 214, 55});
  // This item and the next are counted among the four but not shown: one has an unknown guid, the
  // other has no item.
  market_item(world, {item(world, 0x7F90FF20E690711)});
  market_item(world, {});

  // The closing lines come from calling visible_value_pattern_scan itself on the one region, so
  // this test checks that they are appended, not what they say.
  EXPECT_EQ(
      report(format("{}", market)),
      in_a_row({
          {
              "fullScan=all readable private regions",
              offsets_line,
              format("location mode=station label=Station in System 0 system=System 0 station={} "
                     "room=3",
                     dock),
              format("station={} class=ent.b.Station oldMarket(+0x210)={} "
                     "oldMarketClass=st.Marketplace",
                     dock, market),
              "privateRegions=1 privateBytes=262144 maxRegionBytes=3221225472",
              format("seedMarket={} class=st.Marketplace parentClass=ent.b.Station orderUID=42",
                     market),
          },
          dump_of(market, "  seed "),
          {
              "seedMarketRefs=1 hitLimit=2048",
              format("  seedMarketRef loc={} value={} ownerBackscan=[{}]", reference, market,
                     owners_of(reference)),
              format("marketplaceTypes=[{}]", world.type("st.Marketplace")),
              "marketplacesFull=2 marketplaceRefs=1 refHitLimit=2048",
              format("  marketplaceRef loc={} market={} ownerBackscan=[{}]", reference, market,
                     owners_of(reference)),
              format("marketplaceFullCandidate={} hasOrders=true isSeed=true isCurrentStation=true",
                     market),
          },
          dump_of(market, "  "),
          {format("marketplaceFullCandidate={} hasOrders=false isSeed=false isCurrentStation=false",
                  plain)},
          dump_of(plain, "  "),
          {
              "nonEmptyMarketplacesFull=1 currentStationMarketplaces=1",
              format("marketOrderTypes=[{}]", world.type("st.MarketOrder")),
              "marketOrderObjectsFull=2",
              format("  marketOrderObject={} class=st.MarketOrder target=Fair Gemstone uid=7 qty=4 "
                     "unitPriceCents=2000 unitPrice=20.00 ownerBackscan=[{}]",
                     order, owners_of(order)),
              format("  marketOrderObject={} class=st.MarketOrder target=- uid=8 qty=4 "
                     "unitPriceCents=2154 unitPrice=21.54 ownerBackscan=[{}]",
                     unknown, owners_of(unknown)),
              format("marketItemTypes=[{}]", world.type("st.MarketItem")),
              "marketItemObjectsFull=4",
              format("  marketItemObject={} target=Fair Gemstone item={} itemClass=st.Item "
                     "guid64=0x79A54A61D144198 index=1 price=20.00 volume=2.5000 "
                     "lastOrder=900.1250 ownerBackscan=[{}]",
                     listing, gem, owners_of(listing)),
              format("  marketItemObject={} target=Microchip item={} itemClass=st.ItemBlueprint "
                     "guid64=0x8F8AAD9498F84BA index=3 price=2.14 volume=55.0000 "
                     "lastOrder=0.0000 ownerBackscan=[{}]",
                     listed_plan, plan, owners_of(listed_plan)),
              "visibleMarketItemMatches=2",
          },
          visible_value_pattern_scan(session(), {{high_heap, World::region_size}}),
      }));
  EXPECT_EQ(session().anchors.marketplace, std::nullopt);
}

TEST_F(FullScanReport, WithNothingToSearchEveryCountIsZero) {
  session().anchors.player.reset();
  // Neither region is searched: the market's own is no longer private, and the listed one has
  // 0xC0001000 bytes, 0x1000 over the limit of 3221225472.
  memory.region_at(market).type = RegionType::mapped;
  memory.list_only({unmapped, 0xC000'1000});

  // A missing seed, text that is no number and an address that is too low all count as no seed.
  for (const SeedMarket& seed : {SeedMarket{}, SeedMarket{"xyz"}, SeedMarket{"0x2A"}}) {
    const Lines lines = report(seed);
    // Skips the two opening lines, after which no location or station follows without a player.
    // The 30 lines cut from the end belong to the 30 patterns.
    EXPECT_EQ(Lines(lines.begin() + 2, lines.end() - 30),
              (Lines{
                  "privateRegions=0 privateBytes=0 maxRegionBytes=3221225472",
                  "seedMarket=<none>",
                  "marketplaceTypes=[]",
                  "marketplacesFull=0 marketplaceRefs=0 refHitLimit=2048",
                  "nonEmptyMarketplacesFull=0 currentStationMarketplaces=0",
                  "marketOrderTypes=[]",
                  "marketOrderObjectsFull=0",
                  "marketItemTypes=[]",
                  "marketItemObjectsFull=0",
                  "visibleMarketItemMatches=0",
                  "visibleValuePatternScan patterns=30 regions=0 bytes=0",
              }));
  }
}

TEST_F(FullScanReport, ASeedThatIsNoMarketIsStillDumpedAndTraced) {
  const std::pair<Address, std::string> cases[] = {
      {unmapped, "class=- parentClass=- orderUID=-"},
      {world.object("st.Other", 0x100, {{0x50, gem}}),
       "class=st.Other parentClass=st.Item orderUID=0"},
  };
  // The fields are read whatever the seed's class, so the gem at 0x50 is reported as a parent. The
  // unreadable seed gives dashes.
  for (const auto& [seed, fields] : cases) {
    EXPECT_EQ(section(report(format("{}", seed)), "seedMarket", "marketplaceTypes"),
              in_a_row({{format("seedMarket={} {}", seed, fields)},
                        dump_of(seed, "  seed "),
                        {"seedMarketRefs=0 hitLimit=2048"}}));
  }
}

TEST_F(FullScanReport, Shows24PlainMarketsAndAllTheOthers) {
  Lines expected;
  const auto expect = [&](Address shown, bool has_orders, bool is_seed, bool is_here) {
    add_line(expected, "marketplaceFullCandidate={} hasOrders={} isSeed={} isCurrentStation={}",
             shown, has_orders, is_seed, is_here);
  };
  expect(market, true, false, true);
  for (int i = 0; i < 30; ++i) {
    const Address plain = marketplace(world, {});
    // Only markets without orders that are neither the seed nor at the player's station count
    // toward the limit of 24.
    if (i < 24) expect(plain, false, false, false);
  }
  const Address seed = marketplace(world, {});
  expect(seed, false, true, false);
  expect(marketplace(world, {dock}), false, false, true);
  expect(marketplace(world, {.buckets = {{order}}}), true, false, false);
  // One reference more than the limit of 2048. Both counts stop there, and 64 lines of each kind
  // are shown.
  world.array(Addresses(2049, seed));

  const Lines lines = report(format("{}", seed));
  EXPECT_EQ(lines_starting_with("marketplaceFullCandidate", lines), expected);
  EXPECT_THAT(lines, Contains("nonEmptyMarketplacesFull=2 currentStationMarketplaces=2"));
  EXPECT_THAT(lines, Contains("seedMarketRefs=2048 hitLimit=2048"));
  EXPECT_THAT(lines, Contains("marketplacesFull=34 marketplaceRefs=2048 refHitLimit=2048"));
  EXPECT_THAT(lines_starting_with("  seedMarketRef ", lines), SizeIs(64));
  EXPECT_THAT(lines_starting_with("  marketplaceRef ", lines), SizeIs(64));
}

TEST_F(FullScanReport, OfMoreThan64OrdersOnlyTheKnownAmongTheFirst256AreShown) {
  const auto shown = [&] { return lines_starting_with("  marketOrderObject=", report()); };
  // With the fixture's own order these make 64, the most that are shown whole. One more makes 65,
  // and only the known order remains.
  add_unknown_orders(63);
  EXPECT_THAT(shown(), SizeIs(64));
  add_unknown_orders(1);
  EXPECT_THAT(shown(), SizeIs(1));

  // Now there are 255 orders. The next, 60 at 500, is the 256th and is shown as Silicone Gel; 60
  // at 2000 is the 257th and is left out.
  add_unknown_orders(190);
  market_order(world, {.quantity = 60, .price_cents = 500});
  market_order(world, {.quantity = 60, .price_cents = 2000});
  EXPECT_THAT(shown(),
              ElementsAre(HasSubstr(" target=Fair Gemstone "), HasSubstr(" target=Silicone Gel ")));
}

TEST_F(FullScanReport, OnlyTheFirst512ItemsAreExamined) {
  // The fixture's listing comes first, so i = 510 makes item 512 and i = 511 makes item 513. The
  // listing and item 512 match; item 513 is counted but not examined.
  for (int i = 0; i < 512; ++i) market_item(world, {i < 510 ? null : gem});

  const Lines lines = report();
  EXPECT_THAT(lines, Contains("marketItemObjectsFull=513"));
  EXPECT_THAT(lines, Contains("visibleMarketItemMatches=2"));
}

}  // namespace
}  // namespace voidharbor::test
