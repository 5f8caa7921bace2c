#include "market/snapshot_report.h"

#include <cmath>

#include "support/market_fixture.h"

namespace voidharbor::test {
namespace {

class MarketSnapshotReport : public MarketTest {
 protected:
  Lines report(const SeedMarket& seed = {}) { return market_snapshot_report(session(), seed); }
  Lines market_lines(Address seed) { return section(report(format("{}", seed)), "MARKET"); }
};

TEST_F(MarketSnapshotReport, ShowsTheClockTheStationAndEveryOrderUnderItsItem) {
  world.set(game.game_state, {{0x98, 3600.25}, {0xA0, 1.5}, {0xC8, 1'700'000'000'000.75}});
  const Address rivals = corpo(world, "Bo\tMining\r\n");
  const Address rival = player(world, "uid-9", "B\no");
  const Address shown = marketplace(
      world, {.station = dock,
              .order_uid = -3,
              .item_lists = {{market_item(world, {gem, 0}), listing, market_item(world, {gem, 1})}},
              .buckets = {{},
                          {order, market_order(world, {8, 55, 12345, NAN, rivals, rival})},
                          {market_order(world, {9, -1, -150, 0.125, gem})}}});
  open(shown);

  EXPECT_EQ(report(),
            (Lines{
                format("playerAnchor={}", game.player),
                "GAMECLOCK\ttime=3600.250\tgameSpeed=1.5000\tworldRefMs=1700000000001",
                format("STATION\tsystem=System 0\tstation={}\tlabel=Station in System 0", dock),
                format("MARKET\tmarket={}\torderUID=-3\tparent={}", shown, dock),
                "ITEM\tbucket=1\tguid64=0x79A54A61D144198\tclass=st.Item\tema=20.00\tvol=2.5000\t"
                "lastOrder=900.1250\torders=2",
                format("ORDER\tbucket=1\tuid=7\tqty=4\tunitPrice=20.00\ttimeout=12.50\tcorpo={}\t"
                       "corpoName=Ada Freight\tplayer={}\tplayerName=Ada\tmine=true",
                       game.corpo, game.player),
                format("ORDER\tbucket=1\tuid=8\tqty=55\tunitPrice=123.45\ttimeout=-\tcorpo={}\t"
                       "corpoName=Bo Mining  \tplayer={}\tplayerName=B o\tmine=false",
                       rivals, rival),
                "ITEM\tbucket=2\tguid64=-\tclass=-\tema=-\tvol=-\tlastOrder=-\torders=1",
                format("ORDER\tbucket=2\tuid=9\tqty=-1\tunitPrice=-1.50\ttimeout=0.12\tcorpo={}\t"
                       "corpoName=-\tplayer=-\tplayerName=-\tmine=false",
                       gem),
            }));
  EXPECT_EQ(session().anchors.marketplace, std::nullopt);
}

TEST_F(MarketSnapshotReport, NeitherARememberedMarketNorAnotherStationsIsShown) {
  session().anchors.marketplace = market;
  open(marketplace(world, {station(world, "Outpost")}));
  memory.fail_reads(game.game_state + 0xA0);
  world.put(game.persona + 0x198, star_system(world, "sys-x", ""));

  EXPECT_THAT(section(report("xyz"), "GAMECLOCK"),
              ElementsAre("GAMECLOCK\ttime=0.000\tgameSpeed=-\tworldRefMs=0",
                          format("STATION\tsystem=sys-x\tstation={}\tlabel=-", dock),
                          "market=<not found>; open a Trade Nexus or pass seedMarket=0x..."));
}

TEST_F(MarketSnapshotReport, WithoutAnchorsOrReadableFieldsThereAreOnlyDashes) {
  session().anchors = {};
  memory.fail_reads(listing + 0x18, 0x18);
  memory.fail_reads(order + 0x08, 0x20);

  EXPECT_THAT(
      report(format("{}", market)),
      ElementsAre("playerAnchor=-",
                  format("MARKET\tmarket={}\torderUID=42\tparent={}", market, dock),
                  "ITEM\tbucket=1\tguid64=0x79A54A61D144198\tclass=st.Item\tema=-\tvol=-\t"
                  "lastOrder=-\torders=1",
                  "ORDER\tbucket=1\tuid=-\tqty=-\tunitPrice=-\ttimeout=-\tcorpo=-\tcorpoName=-\t"
                  "player=-\tplayerName=-\tmine=false"));
}

TEST_F(MarketSnapshotReport, ASeedThatIsNoMarketGivesTheMarketLineAlone) {
  open(market);

  EXPECT_THAT(market_lines(unmapped),
              ElementsAre("MARKET\tmarket=0x3FF00000000\torderUID=-\tparent=-"));
  EXPECT_THAT(market_lines(dock),
              ElementsAre(format("MARKET\tmarket={}\torderUID=0\tparent=-", dock)));
}

}  // namespace
}  // namespace voidharbor::test
