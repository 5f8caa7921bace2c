#include "market/trade_orders/report.h"

#include <cmath>

#include "support/market_fixture.h"

namespace voidharbor::test {
namespace {

const std::string nothing_direct =
    "directMarketProbe=none; checking rendered-row references and bounded st.Marketplace fallback";

std::string found_directly(int count) {
  return format(
      "directMarketProbe=found {}; skipped rendered-row scan and broad st.Marketplace fallback",
      count);
}

class TradeOrdersReport : public MarketTest {
 protected:
  Lines report(const SeedMarket& seed = {}) { return trade_nexus_orders_report(session(), seed); }

  std::string short_owners(Address address) { return owners_of(address, 0x200, 3); }

  // As if the game had never loaded the class.
  void erase_name(std::string_view class_name) {
    world.put(world.word(world.word(world.type(class_name) + 0x08) + 0x10), null);
  }

  // Fills the fields from `first` on with distinct markets.
  void put_markets(Address first, std::uint64_t count) {
    for (std::uint64_t i = 0; i < count; ++i) world.put(first + 8 * i, marketplace(world, {}));
  }

  const Address order_type = world.type("st.MarketOrder");
  const Address market_type = world.type("st.Marketplace");
};

TEST_F(TradeOrdersReport, EndsAfterTheMarketsThatFieldsLeadTo) {
  world.put(dock + 0x210, market);
  const Address plain = world.object("ui.Window", 8);
  const Address window = market_window(world, market);
  const Address ui =
      show_windows(world, game, {null, plain, world.object("ui.Windows", 8), window});

  EXPECT_EQ(
      report(),
      in_a_row({
          {
              offsets_line,
              "sourceOffsets marketOrder.uid=+0x8 qty=+0xC unitPriceCents=+0x10 timeout=+0x14 "
              "corpo=+0x18 player=+0x20",
              "uiRowShape itemSlot=rowRef-0x8 orderSlot=rowRef+0x0 itemGuid64=item+0x8",
              format("location mode=station label=Station in System 0 system=System 0 station={} "
                     "room=3",
                     dock),
              format("station={} class=ent.b.Station", dock),
              format("station.market(+0x210)={} class=st.Marketplace", market),
              format("market.orders(+0x70)={} class=hl.types.ArrayObj", bucket_list),
              format("market.itemIndex(+0x78)={} class=haxe.ds.Int64Map", item_index),
              "market.orderUID(+0x80)=42",
              "heapBand=0x20000000000-0x20020000000 privateRegions=1",
              "stationMarketSlotScan=st.Marketplace fields scanBytes=0x900",
              format("  oldGuess station+0x210={} class=st.Marketplace", market),
              "  stationMarketSlots=1",
              format("  stationMarketSlot +0x210={} parentState(+0x50)={} "
                     "parentClass=ent.b.Station parentMatchesStation=true",
                     market, dock),
          },
          dump_of(market, "    "),
          {
              "gameUIWindowProbe=Game.ui.windows",
              format("  game={} uiGuess(+0x60)={} class=ui.GameUI uiSlots=1", game.game, ui),
              format("  gameUI +0x60={}", ui),
              "    windowArrayCandidates=1",
              format("    windows +0x40={} class=hl.types.ArrayObj len=4 windowLike=2",
                     world.word(ui + 0x40)),
              format("      window[1]={} class=ui.Window", plain),
              format("      window[3]={} class=ui.win.elt.Marketplace", window),
              format("      marketplaceWindow[3]={}", window),
              "        marketSlots=1",
              format("        windowMarketSlot +0x2A0={} parentState(+0x50)={} "
                     "parentClass=ent.b.Station parentMatchesStation=true",
                     market, dock),
          },
          dump_of(market, "          "),
          {"      marketplaceWindows=1", found_directly(2)},
      }));
}

TEST_F(TradeOrdersReport, FallsBackToTradeRowsAndAScanForMarkets) {
  const Address plan = blueprint(world, 0xB1, microchip);
  const Address unknown = market_order(world, {8, 330, 2154, NAN});
  const Address gem_row = trade_row(world, gem, order);
  const Address plan_row = trade_row(world, plan, unknown);
  trade_row(world, game.corpo, order);
  const Address empty = marketplace(world, {});
  world.allocate(0x200);
  const Address holder = world.object("st.Holder", 0x208, {{0x200, market}});

  EXPECT_EQ(
      section(report(), "station="),
      in_a_row({
          {
              format("station={} class=ent.b.Station", dock),
              "station.market(+0x210)=- class=-",
              "heapBand=0x20000000000-0x20020000000 privateRegions=1",
              "stationMarketSlotScan=st.Marketplace fields scanBytes=0x900",
              "  oldGuess station+0x210=- class=-",
              "  stationMarketSlots=0",
              "gameUIWindowProbe=Game.ui.windows",
              format("  game={} uiGuess(+0x60)=- class=- uiSlots=0", game.game),
              nothing_direct,
              "typeSource=classNameScan",
              format("marketOrderTypes=[{}]", order_type),
              "marketOrderObjects=2 rowRefs=2 tradeRows=2",
              "screenshotProbeMatch=1/10",
              format("rowRef={} itemSlot=rowRef-0x8 item={} itemClass=st.Item "
                     "itemGuid64=0x79A54A61D144198 itemBaseGuid64=0x79A54A61D144198 "
                     "itemBlueprintCraftGuid64=- orderSlot=rowRef+0x0 order={} uid=7 qty=4 "
                     "unitPriceCents=2000 unitPrice=20.00 timeout=12.500000 corpo={} player={} "
                     "owners=[{}]",
                     gem_row, gem, order, game.corpo, game.player, short_owners(gem_row)),
              format("rowRef={} itemSlot=rowRef-0x8 item={} itemClass=st.ItemBlueprint "
                     "itemGuid64=0x8F8AAD9498F84BA itemBaseGuid64=0xB1 "
                     "itemBlueprintCraftGuid64=0x8F8AAD9498F84BA orderSlot=rowRef+0x0 order={} "
                     "uid=8 qty=330 unitPriceCents=2154 unitPrice=21.54 timeout=- corpo=- player=- "
                     "owners=[{}]",
                     plan_row, plan, unknown, short_owners(plan_row)),
              "underlyingMarketScan=st.Marketplace.orders/itemIndex",
              format("marketplaceTypes=[{}]", market_type),
              "marketplaces=2 stationBandRefs=1",
              format("  marketRef loc={} market={} ownerBackscan=[+0x200 st.Holder@{}]",
                     holder + 0x200, market, holder),
          },
          dump_of(market, ""),
          dump_of(empty, ""),
          {"nonEmptyMarketplaces=1"},
      }));
}

TEST_F(TradeOrdersReport, AStationAndItsGuessNeedNoClass) {
  const Address classless = world.record(0x1000, {{0x210, unmapped}});
  dock_at(world, game, classless);

  EXPECT_THAT(
      section(report(), "station=", "heapBand"),
      ElementsAre(format("station={} class=<unknown>", classless),
                  "station.market(+0x210)=0x3FF00000000 class=-", "market.orders(+0x70)=- class=-",
                  "market.itemIndex(+0x78)=- class=-", "market.orderUID(+0x80)=-"));
}

TEST_F(TradeOrdersReport, WithoutAStationTheBandIsThatOfTheGameStateOrElseOfThePlayer) {
  const std::string no_station = "station=<none>; using GameState heap band fallback";
  session().anchors = {.game_state = unmapped + 0x1FFF'FFF8, .player = game.player};
  set_location(world, game, 0, null);
  EXPECT_THAT(
      section(report(), "location", "typeSource"),
      ElementsAre("location mode=ship label=Ship in System 0 system=System 0 station=- room=-",
                  no_station, "heapBand=0x3FF00000000-0x3FF20000000 privateRegions=0",
                  "stationMarketSlotScan=st.Marketplace fields scanBytes=0x900",
                  "  skipped: no current station pointer", "gameUIWindowProbe=Game.ui.windows",
                  "  skipped: Game anchor unavailable", nothing_direct));

  session().anchors.game_state.reset();
  EXPECT_THAT(section(report(), "station=", "stationMarket"),
              ElementsAre(no_station, "heapBand=0x20000000000-0x20020000000 privateRegions=1"));

  session().anchors.player.reset();
  EXPECT_THAT(section(report(), "location"),
              ElementsAre("location=<unavailable>", no_station,
                          "no station/GameState/player anchor for trade heap band"));
}

TEST_F(TradeOrdersReport, TheBandHasThePrivateRegionsOfUpTo3GiBThatOverlapIt) {
  constexpr std::uint64_t band = 0x2000'0000, largest = 0xC000'0000;
  const std::pair<MemoryRegion, int> cases[] = {
      {{unmapped - 0x1000, 0x1000}, 0},
      {{unmapped - 0x1000, 0x2000}, 1},
      {{unmapped - 0x1000, largest}, 1},
      {{unmapped - 0x1000, largest + 0x1000}, 0},
      {{.base = unmapped, .size = 0x1000, .type = RegionType::mapped}, 0},
      {{unmapped + band, 0x1000}, 0},
  };
  dock_at(world, game, unmapped);
  open(market);
  for (const auto& [region, count] : cases) {
    memory.list_only(region);
    EXPECT_THAT(report(),
                Contains(format("heapBand=0x3FF00000000-0x3FF20000000 privateRegions={}", count)));
    memory.region_at(region.base).size = 0;
  }
}

TEST_F(TradeOrdersReport, OrdersRowsAndReferencesOutsideTheBandAreNotSeen) {
  world.start_region(0x2000'0000);
  trade_row(world, gem, order);
  world.record(0x10, {{0x08, market}});
  market_order(world, {});

  const Lines lines = report();
  EXPECT_THAT(
      section(lines, "marketOrderObjects", "underlyingMarketScan"),
      ElementsAre("marketOrderObjects=1 rowRefs=0 tradeRows=0", "screenshotProbeMatch=0/10"));
  EXPECT_THAT(lines, Contains("marketplaces=1 stationBandRefs=0"));
}

TEST_F(TradeOrdersReport, TheThreeListsWithTheMostWindowsAreWalked) {
  const Address chat = world.object("ui.win.Chat", 8);
  const Address ui = show_windows(world, game, Addresses(129, chat));
  const auto list_line = [&](std::uint64_t offset, int length, int window_like) {
    return format("    windows +0x{:X}={} class=hl.types.ArrayObj len={} windowLike={}", offset,
                  world.word(ui + offset), length, window_like);
  };

  world.put(ui + 0x08, world.array({gem}));
  EXPECT_THAT(section(report(), "    window", "direct"),
              ElementsAre("    windowArrayCandidates=1", list_line(0x40, 0, 0),
                          "      marketplaceWindows=0"));

  world.set(ui, {{0x10, world.array({chat, gem})},
                 {0x48, world.array({chat})},
                 {0x50, world.array({chat, chat})}});
  EXPECT_THAT(lines_starting_with("    window", report()),
              ElementsAre("    windowArrayCandidates=4", list_line(0x50, 2, 2),
                          list_line(0x10, 2, 1), list_line(0x48, 1, 1)));
}

TEST_F(TradeOrdersReport, TheDirectProbesCountEverythingButFollowOnlySoMuch) {
  put_markets(dock + 0x868, 21);
  const Address window = market_window(world, null);
  put_markets(window + 0x10, 9);
  Addresses windows(40, world.object("ui.win.Chat", 8));
  windows.push_back(window);
  show_windows(world, game, windows);
  for (std::uint64_t i = 0; i < 4; ++i) world.put(game.game + 0x100 + 8 * i, game_ui(world, {}));

  const Lines lines = report();
  EXPECT_THAT(lines, Contains("  stationMarketSlots=20"));
  EXPECT_THAT(lines_starting_with("  stationMarketSlot ", lines), SizeIs(16));
  EXPECT_THAT(lines_starting_with("  game=", lines), ElementsAre(EndsWith(" uiSlots=5")));
  EXPECT_THAT(lines_starting_with("  gameUI ", lines), SizeIs(4));
  EXPECT_THAT(lines_starting_with("      window[", lines), SizeIs(32));
  EXPECT_THAT(section(lines, "      marketplaceWindow[", "          "),
              ElementsAre(format("      marketplaceWindow[40]={}", window), "        marketSlots=9",
                          format("        windowMarketSlot +0x10={} parentState(+0x50)=- "
                                 "parentClass=- parentMatchesStation=false",
                                 world.word(window + 0x10))));
  EXPECT_EQ(lines.back(), found_directly(16 + 8));
}

TEST_F(TradeOrdersReport, ASeedMayBeAnOrderOrItsTypeRecord) {
  const std::pair<Address, std::string> cases[] = {
      {order, "objectClass=st.MarketOrder typeName=-"},
      {order_type, "objectClass=- typeName=st.MarketOrder"},
  };
  for (const auto& [seed, names] : cases) {
    EXPECT_THAT(section(report(format("{}", seed)), "direct", "screenshot"),
                ElementsAre(nothing_direct, format("seed={} {}", seed, names), "typeSource=seed",
                            format("marketOrderTypes=[{}]", order_type),
                            "marketOrderObjects=1 rowRefs=0 tradeRows=0"));
  }
}

TEST_F(TradeOrdersReport, AnyOtherSeedEndsTheReport) {
  const std::pair<std::string, Lines> cases[] = {
      {"", {}},
      {"xyz", {}},
      {"0x2A", {}},
      {"0x3FF00000000", {"seed=0x3FF00000000 objectClass=- typeName=-"}},
      {format("{}", market), {format("seed={} objectClass=st.Marketplace typeName=-", market)}},
      {format("{}", market_type),
       {format("seed={} objectClass=- typeName=st.Marketplace", market_type)}},
  };
  for (const auto& [seed, seed_lines] : cases) {
    EXPECT_EQ(section(report(seed), "direct"),
              in_a_row({{nothing_direct},
                        seed_lines,
                        {"typeSource=seedUnusable; skipped classNameScan", "marketOrderTypes=[]",
                         "no st.MarketOrder type pointers found"}}));
  }
}

TEST_F(TradeOrdersReport, EachOfTheTenExpectedRowsCountsOnce) {
  const auto match_after = [&](std::uint64_t guid, std::int32_t quantity, std::int32_t price) {
    trade_row(world, item(world, guid), market_order(world, {1, quantity, price}));
    return lines_starting_with("screenshot", report()).at(0);
  };
  EXPECT_EQ(match_after(0x8D3B3AA11ED2A7F, 151, 106), "screenshotProbeMatch=0/10");
  EXPECT_EQ(match_after(fair_gemstone, 60, 2000), "screenshotProbeMatch=0/10");
  EXPECT_EQ(match_after(0x7F90FF20E690711, 3, 500000), "screenshotProbeMatch=1/10");
  EXPECT_EQ(match_after(0x7F90FF20E690711, 3, 500000), "screenshotProbeMatch=1/10");
  EXPECT_EQ(match_after(0x79A54A6246C2C23, 2, 300000), "screenshotProbeMatch=2/10");
}

TEST_F(TradeOrdersReport, SaysWhichSearchFoundNothing) {
  world.put(market, null);
  EXPECT_THAT(section(report(), "marketplaceTypes"),
              ElementsAre(format("marketplaceTypes=[{}]", market_type),
                          "marketplaces=0 stationBandRefs=0", "nonEmptyMarketplaces=0"));

  erase_name("st.Marketplace");
  EXPECT_THAT(section(report(), "marketplaceTypes"),
              ElementsAre("marketplaceTypes=[]", "no st.Marketplace type pointers found"));

  erase_name("st.MarketOrder");
  EXPECT_THAT(section(report(), "typeSource"),
              ElementsAre("typeSource=classNameScan", "marketOrderTypes=[]",
                          "no st.MarketOrder type pointers found"));
}

TEST_F(TradeOrdersReport, MarketsFarFromTheirClassAreSoughtOnlyWhenNoneIsNear) {
  world.start_region(0x3F0'0000);
  const Address nearby = marketplace(world, {});
  world.start_region(0x20'0000);
  const Address distant = marketplace(world, {});
  const auto dump_starting = [](Address dumped) {
    return StartsWith(format("underlyingMarket={} ", dumped));
  };
  EXPECT_THAT(lines_starting_with("underlyingMarket=", report()),
              ElementsAre(dump_starting(market), dump_starting(nearby)));

  world.put(market, null);
  world.put(nearby, null);
  EXPECT_THAT(lines_starting_with("underlyingMarket=", report()),
              ElementsAre(dump_starting(distant)));
}

TEST_F(TradeOrdersReport, TheFallbackKeeps128MarketsAndShows32Of128References) {
  put_markets(world.allocate(8 * 128), 128);
  world.array({market, market});

  const Lines lines = report();
  EXPECT_THAT(lines, Contains("marketplaces=128 stationBandRefs=128"));
  EXPECT_THAT(lines_starting_with("  marketRef ", lines), SizeIs(32));
  EXPECT_THAT(lines_starting_with("underlyingMarket=", lines), SizeIs(128));
}

}  // namespace
}  // namespace voidharbor::test
