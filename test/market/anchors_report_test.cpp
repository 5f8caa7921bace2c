/*
 * Compares the text of market_anchor_report with object graphs planted in a made heap. The
 * constructor opens a market, and the tests then write pointers at chosen offsets of the market,
 * its station or a host object before they call report(), with or without a seed address. The
 * report settles the station and the market first. The parts marked expA to expD build on these
 * two, and expC searches objects that expB finds shared.
 */
#include "market/anchors_report.h"

#include "support/market_fixture.h"

namespace voidharbor::test {
namespace {

class MarketAnchorsReport : public MarketTest {
 protected:
  MarketAnchorsReport() { open(market); }

  Lines report(const SeedMarket& seed = {}) { return market_anchor_report(session(), seed); }

  // A map of this many entries, whose last values are given.
  Address registry(std::size_t size, const Addresses& last) {
    // The given values come last, so size must not be smaller than their number or the subtraction
    // wraps round. registry(50, {other_market, market}) holds 48 gems, then the two markets.
    Addresses values(size - last.size(), gem);
    values.insert(values.end(), last.begin(), last.end());
    std::vector<World::MapSlot> slots;
    // The key is taken before the slot is added, so keys run from 1 to size.
    for (const Address value : values) slots.push_back({slots.size() + 1, value});
    const Address map = world.int64_map(slots);
    world.allocate(0x120);  // or its neighbour's fields would be taken for its own
    return map;
  }

  void share(std::uint64_t offset, Address shared) {
    for (const Address root : {market, dock}) world.put(root + offset, shared);
  }

  const Address other_market = marketplace(world, {});
  const Address host = world.object("hxbit.NetworkHost", 0x400);
};

TEST_F(MarketAnchorsReport, RunsAllFourExperiments) {
  const Address sibling = marketplace(world, {.station = dock, .buckets = {{}, {}, {}}});
  // 0x23F8 is the last word of the 0x2400 bytes scanned. This exact hit on the live market is
  // counted apart from the two other marketplaces.
  world.set(dock, {{0x210, sibling}, {0x218, other_market}, {0x23F8, market}});
  share(0x10, host);
  world.put(game.game_state + 0x10, host);
  world.put(market + 0x68, 0xFFFF'FFFFU);
  world.put(market + 0x60, gem);

  // Fifty entries are enough for a map to be reported. This one hangs at three places, host+0x1F8,
  // host+0x200 and context+0x100, but expC reports it once.
  const Address direct = registry(50, {other_market, market});
  const Address nested = registry(51, {other_market});
  const Address context =
      world.object("hxbit.Serializer", 0x200, {{0xF8, nested}, {0x100, direct}});
  // The market at 0x118 is found but not the one at 0x120, so the second level covers 0x120 bytes.
  // Without a class the record gets no host line of its own, yet its fields are still followed.
  const Address classless =
      world.record(0x200, {{0x08, sibling}, {0x118, market}, {0x120, market}});
  world.set(host, {{0x20, context}, {0x1F8, direct}, {0x200, direct}, {0x2F8, classless}});
  world.put(host + 0x300, gem);

  EXPECT_EQ(
      report(),
      (Lines{
          format("station={} class=ent.b.Station", dock),
          format("market={} class=st.Marketplace orders={} itemIndex={} orderUID=42 parentState={} "
                 "parentClass=ent.b.Station parentMatchesStation=true",
                 market, bucket_list, item_index, dock),
          "expA stationScan=0x2400 exactLiveMarketHits=1 anyMarketplaceFieldHits=2",
          format("  station+0x23F8 == live market {}  <-- Station.market field", market),
          format("  station+0x210 -> st.Marketplace {} parentMatchesStation=true orderBuckets=3",
                 sibling),
          format("  station+0x218 -> st.Marketplace {} parentMatchesStation=false orderBuckets=0",
                 other_market),
          format("  oldGuess station+0x210={} class=st.Marketplace", sibling),
          format("expB market+0x10={} (hxbit.NetworkHost)", host),
          format("expB market+0x50={} (ent.b.Station)", dock),
          format("expB station+0x10={} (hxbit.NetworkHost)", host),
          format("expB gameState+0x10={} (hxbit.NetworkHost)", host),
          format("expB sharedBaseSlot +0x10 -> {} (hxbit.NetworkHost) sharedBy=3", host),
          format("expC root={} (hxbit.NetworkHost): scanning for a refs/db Int64Map holding the "
                 "market",
                 host),
          format("  root+0x20(hxbit.Serializer)+0xF8 -> {} INT64MAP entries=51 marketInMap=false "
                 "marketplaceValues~=1",
                 nested),
          format("  root+0x1F8 -> {} (haxe.ds.Int64Map) INT64MAP entries=50 marketInMap=true "
                 "marketplaceValues~=2",
                 direct),
          format("expD market.databaseObject(+0x58)=null databaseKey(+0x60)={} "
                 "databaseFlags(+0x68)=0xFFFFFFFF => dbManaged=true",
                 gem),
          format("expD host+0x20 -> {} (hxbit.Serializer)", context),
          format("expD host+0x1F8 -> {} (haxe.ds.Int64Map)", direct),
          format("expD host+0x200 -> {} (haxe.ds.Int64Map)", direct),
          "expD host-graph(2-level): liveMarketRefs=1 marketplaceObjectsSeen=1",
          "  liveMarketRef at host+0x2F8(-)+0x118",
      }));
  EXPECT_EQ(session().anchors.marketplace, std::nullopt);
}

TEST_F(MarketAnchorsReport, EndsWithoutAMarketOfThePlayersStation) {
  session().anchors.marketplace = market;
  // The remembered market belongs to dock, so moving the player elsewhere must rule it out. The
  // seed 0x2A is refused too.
  dock_at(world, game, unmapped);

  EXPECT_THAT(report("0x2A"),
              ElementsAre("station=0x3FF00000000 class=-",
                          "market=<not found>; open a Trade Nexus or pass seedMarket=0x..."));
}

TEST_F(MarketAnchorsReport, AnUnmappedSeedWithoutAStationSharesNothing) {
  session().anchors.player.reset();

  // The seed is taken without 0x, and although nothing can be read there. Unread flags show as a
  // dash, and with no database object or key dbManaged is false.
  EXPECT_THAT(report("3ff00000000"),
              ElementsAre("station=- class=-",
                          "market=0x3FF00000000 class=- orders=- itemIndex=- orderUID=- "
                          "parentState=- parentClass=- parentMatchesStation=false",
                          "expB: no shared base-slot pointer (host/db root) across anchors",
                          "expD market.databaseObject(+0x58)=null databaseKey(+0x60)=null "
                          "databaseFlags(+0x68)=- => dbManaged=false"));
}

TEST_F(MarketAnchorsReport, EachSharedObjectIsNamedOnceAndOnlyThreeAreSearched) {
  // The unmapped address still counts as shared and is searched as a root.
  const Addresses shared{world.record(0x400), world.record(0x400), unmapped, host};
  share(0x08, shared[0]);
  share(0x10, shared[0]);
  share(0x18, shared[1]);
  share(0x20, shared[2]);
  share(0x58, shared[3]);
  // The same gem at two different offsets does not count as shared.
  world.put(market + 0x28, gem);
  world.put(dock + 0x30, gem);
  // One entry fewer than the map of 50 above, so this one is passed over although it holds the
  // market.
  world.put(shared[0], registry(49, {market}));

  Lines expected{
      format("expB sharedBaseSlot +0x8 -> {} (-) sharedBy=2", shared[0]),
      format("expB sharedBaseSlot +0x18 -> {} (-) sharedBy=2", shared[1]),
      format("expB sharedBaseSlot +0x20 -> {} (-) sharedBy=2", shared[2]),
      format("expB sharedBaseSlot +0x58 -> {} (hxbit.NetworkHost) sharedBy=2", host),
  };
  // By offset host comes fourth, so it is named as shared but not searched.
  for (std::size_t i = 0; i < 3; ++i) {
    add_line(expected, "expC root={} (-): scanning for a refs/db Int64Map holding the market",
             shared[i]);
    expected.push_back("  no Int64Map (refs/db) found within root or its direct children");
  }
  add_line(expected,
           "expD market.databaseObject(+0x58)={} databaseKey(+0x60)=null databaseFlags(+0x68)=0x0 "
           "=> dbManaged=true",
           host);
  expected.push_back("expD host-graph(2-level): liveMarketRefs=0 marketplaceObjectsSeen=0");
  EXPECT_EQ(section(report(), "expB shared"), expected);
}

TEST_F(MarketAnchorsReport, ClassifiesOnly8000EntriesAndShowsOnly16References) {
  const Address holder = world.record(0x200);
  // Fills 0x08 to 0xA0. All 20 references are counted but 16 are listed, so the last line shows 8
  // * 16 = 0x80.
  for (std::uint64_t i = 1; i <= 20; ++i) world.put(holder + 8 * i, market);
  // Entry 8000 is other_market and entry 8001 is market. Classifying stops at 8000, hence
  // marketplaceValues~=1, while the search for the market itself reaches the last entry.
  const Address large = registry(8001, {other_market, market});
  world.set(host, {{0x10, holder}, {0x100, large}});
  share(0x08, host);

  const Lines lines = report();
  EXPECT_THAT(lines_starting_with("  root", lines),
              ElementsAre(format("  root+0x100 -> {} (haxe.ds.Int64Map) INT64MAP entries=8001 "
                                 "marketInMap=true marketplaceValues~=1",
                                 large)));
  EXPECT_THAT(lines,
              Contains("expD host-graph(2-level): liveMarketRefs=20 marketplaceObjectsSeen=0"));
  EXPECT_EQ(lines.back(), "  liveMarketRef at host+0x10(-)+0x80");
}

}  // namespace
}  // namespace voidharbor::test
