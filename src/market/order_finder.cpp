/*
 * Finds orders without starting from a market: it scans the regions for the type records and keeps
 * the objects behind the hits that read like an order.
 */
#include "market/order_finder.h"

#include "layout/market.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_hits = 8192;
constexpr std::size_t max_orders = 2048;
constexpr std::int32_t max_quantity = 99'999;
constexpr std::int32_t max_price_cents = 99'999'999;

// Bytes that merely look like an order mostly fail these ranges. A quantity or price of 0 fails
// too, as does a unit price above 99,999,999 cents, or 999,999.99.
bool is_believable_order(const Object& order) {
  namespace fields = layout::market_order;
  return order.is(fields::class_name) && within(order.get(fields::quantity), 1, max_quantity) &&
         within(order.get(fields::price), 1, max_price_cents);
}

}  // namespace

Objects find_market_order_objects(Session& session, Needles type_records, const Regions& regions) {
  const auto hits = scan_local_regions_for_values(*session.process, type_records, regions, max_hits,
                                                  {"trade-market-order-objects"});
  return objects_among(session, hits, is_believable_order, max_orders);
}

}  // namespace voidharbor
