#include "market/order_finder.h"

#include "support/fixtures.h"
#include "world/market.h"

namespace voidharbor::test {
namespace {

class OrderFinder : public WorldTest {
 protected:
  Addresses find(const Addresses& types) {
    const Regions regions = list_readable_regions(process(), RegionScope::all);
    return each(find_market_order_objects(session(), types, regions), &Object::address);
  }
  Address offer(std::int32_t quantity, std::int32_t price_cents) {
    return market_order(world, {.quantity = quantity, .price_cents = price_cents});
  }

  const Address order_type = world.type("st.MarketOrder");
};

TEST_F(OrderFinder, KeepsOnlyOrdersWithABelievableQuantityAndPrice) {
  const Addresses believable{offer(1, 1), offer(99'999, 99'999'999)};
  for (const std::int32_t quantity : {-1, 0, 100'000}) offer(quantity, 1);
  for (const std::int32_t price : {-1, 0, 100'000'000}) offer(1, price);
  const Address other_type = world.type("st.MarketOrderBook");
  world.put(offer(1, 1), other_type);

  EXPECT_EQ(find({order_type, other_type}), believable);
}

TEST_F(OrderFinder, StopsAt2048OrdersOr8192Candidates) {
  Addresses orders(8193);
  std::ranges::generate(orders, [&] { return offer(1, 1); });
  EXPECT_THAT(find({order_type}), ElementsAreArray(orders.data(), 2048));

  for (std::size_t i = 0; i < 8191; ++i) world.put(orders[i] + 0x0C, 0);
  EXPECT_THAT(find({order_type}), ElementsAre(orders[8191]));
}

}  // namespace
}  // namespace voidharbor::test
