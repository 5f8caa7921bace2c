/*
 * Compares the lines that dump_marketplace makes of a marketplace read from the made heap. A
 * market is put together from item lists, which fill its item index, and from buckets of orders.
 * The dump joins the two: a market item is shown with the bucket whose number equals the item's
 * index. The tests cover odd values, an unreadable market and the limits on long lists.
 */
#include "market/dump.h"

#include <cmath>

#include "support/market_fixture.h"

namespace voidharbor::test {
namespace {

class MarketplaceDump : public MarketTest {
 protected:
  MarketDump dump(Address address) { return dump_marketplace(read_marketplace(at(address))); }
  Address bucket_of(Address dumped, std::size_t index) {
    return world.word(world.element_of(world.word(dumped + 0x70), index));
  }
};

TEST_F(MarketplaceDump, ShowsTheFieldsTheIndexAndEachBucketWithAllItsItems) {
  // Index 1 puts this item beside listing in bucket 1. Its infinite price and its NaN are printed
  // as they are.
  const Address twin = market_item(world, {null, 1, INFINITY, -1, NAN});
  // The infinite timeout and the corpo 0x2A become dashes, but the unmapped player keeps its
  // address.
  const Address odd = market_order(world, {-8, 0, -150, INFINITY, Address{0x2A}, unmapped});
  // Bucket 0 holds no order and gets no line. Bucket 1 counts one order despite the gem, while the
  // first item list counts both its entries although one is an order.
  const Address dumped = marketplace(
      world, {dock, 42, {{listing, order}, {}, {twin}}, {{listing}, {order, gem}, {odd}}});
  world.set(dumped, {{0x58, unmapped}, {0x90, gem}});

  const Address buckets = world.word(dumped + 0x70);
  const Address index = world.word(dumped + 0x78);
  const Address values = world.word(world.word(index + 0x08) + 0x18);
  // Clears the second of three index values. Two entries remain, and the third keeps its number 2
  // and its key 0x102.
  world.put(values + 8, null);

  EXPECT_EQ(
      dump(dumped).lines,
      (Lines{
          format("underlyingMarket={} parentState(+0x50)={} parentClass=ent.b.Station orders={} "
                 "ordersClass=hl.types.ArrayObj itemIndex={} itemIndexClass=haxe.ds.Int64Map "
                 "orderUID=42",
                 dumped, dock, buckets, index),
          format("  rawSlots +0x50={}(ent.b.Station) +0x58=0x3FF00000000(-) +0x60=0x0(-) "
                 "+0x68=0x0(-) +0x70={}(hl.types.ArrayObj) +0x78={}(haxe.ds.Int64Map) "
                 "+0x80=0x2A(-) +0x88=0x0(-) +0x90={}(st.Item)",
                 dock, buckets, index, gem),
          "  itemIndex.entries=2",
          format("  itemIndex[0] key=0x100 value={} entries=2", world.word(values)),
          format("  itemIndex[2] key=0x102 value={} entries=1", world.word(values + 16)),
          "  orders.buckets=3",
          format("  orderBucket[1] bucket={} orders=1 marketItems=[marketItem={} item={} "
                 "itemClass=st.Item guid64=0x79A54A61D144198 price=20.00 volume=2.5000 "
                 "lastOrder=900.1250; marketItem={} item=- itemClass=- guid64=- price=inf "
                 "volume=-1.0000 lastOrder=NaN]",
                 bucket_of(dumped, 1), listing, gem, twin),
          format("    order={} uid=7 qty=4 unitPriceCents=2000 unitPrice=20.00 timeout=12.500000 "
                 "corpo={} player={}",
                 order, game.corpo, game.player),
          format("  orderBucket[2] bucket={} orders=1 marketItems=[-]", bucket_of(dumped, 2)),
          format("    order={} uid=-8 qty=0 unitPriceCents=-150 unitPrice=-1.50 timeout=- corpo=- "
                 "player=0x3FF00000000",
                 odd),
      }));
}

TEST_F(MarketplaceDump, AnUnreadableMarketHasOnlyItsFirstTwoLines) {
  // Raw slots fall back to 0x0 where the named fields show a dash.
  EXPECT_THAT(dump(unmapped).lines,
              ElementsAre("underlyingMarket=0x3FF00000000 parentState(+0x50)=- parentClass=- "
                          "orders=- ordersClass=- itemIndex=- itemIndexClass=- orderUID=-",
                          "  rawSlots +0x50=0x0(-) +0x58=0x0(-) +0x60=0x0(-) +0x68=0x0(-) "
                          "+0x70=0x0(-) +0x78=0x0(-) +0x80=0x0(-) +0x88=0x0(-) +0x90=0x0(-)"));
}

TEST_F(MarketplaceDump, LongListsAreCountedWholeButShownInPart) {
  Market contents{.item_lists = {257, Addresses{}}, .buckets = {257, Addresses{}}};
  const Address shown = market_item(world, {null, 255});
  const Address hidden = market_item(world, {gem, 255});
  // After 63 nulls, shown is the 64th entry and the last one read, and hidden is the 65th. List
  // 256 lies past the 256 lists that are read.
  contents.item_lists[255] = Addresses(63, null);
  contents.item_lists[255].insert(contents.item_lists[255].end(), {shown, hidden});
  contents.item_lists[256] = {hidden};
  // Repeated orders are not merged: the bucket counts 70 and prints 64.
  contents.buckets[255] = Addresses(70, order);
  contents.buckets[256] = {order};
  const Address dumped = marketplace(world, contents);

  const Lines lines = dump(dumped).lines;
  EXPECT_THAT(lines, Contains("  itemIndex.entries=257"));
  EXPECT_THAT(lines_starting_with("  itemIndex[", lines), SizeIs(256));
  EXPECT_THAT(lines_starting_with("    order=", lines), SizeIs(64));
  EXPECT_THAT(
      lines_starting_with("  order", lines),
      ElementsAre("  orders.buckets=257",
                  format("  orderBucket[255] bucket={} orders=70 marketItems=[marketItem={} "
                         "item=- itemClass=- guid64=- price=0.00 volume=0.0000 "
                         "lastOrder=0.0000]",
                         bucket_of(dumped, 255), shown)));
  EXPECT_TRUE(dump(dumped).has_orders);

  // The only order left is in bucket 256, past the limit, so has_orders must be false.
  contents.buckets[255].clear();
  EXPECT_FALSE(dump(marketplace(world, contents)).has_orders);
}

}  // namespace
}  // namespace voidharbor::test
