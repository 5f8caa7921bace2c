/*
 * Copies the numbers of a market's live objects into records, whose Object members still point
 * into the game. Items come from the item index, where each entry holds a list of them. Orders
 * come from a list of buckets, and the position of a bucket is the key of its item, which is how
 * ItemsByKey joins the two. Orders stay bare objects until read_market_order is called on them.
 */
#include "market/objects.h"

#include <utility>

#include "layout/hashlink.h"
#include "layout/market.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "text/numbers.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_index_slots = 2048;
constexpr std::size_t max_items_per_entry = 2048;
// This also limits the keys: the orders of an item are found only if its key is below 2048.
constexpr std::size_t max_buckets = 2048;
constexpr std::size_t max_orders_per_bucket = 512;

// The index must be the position in the game's own list, so empty slots may be skipped here but
// not removed beforehand. The bucket at position 7 holds the orders of the item with key 7, and a
// lost slot would shift it to another item.
std::optional<OrderBucket> read_bucket(const Object& list, std::uint32_t index) {
  Objects orders = of_class(
      read_array_obj_pointers(list.as(layout::array_obj::class_name), max_orders_per_bucket),
      layout::market_order::class_name);
  if (orders.empty()) return std::nullopt;
  return OrderBucket{static_cast<std::int32_t>(index), list, std::move(orders)};
}

}  // namespace

ItemsByKey::ItemsByKey(const std::vector<MarketItem>& items) {
  // Every item must have a key, which read_market_items ensures. try_emplace leaves an earlier
  // item in place when a key comes again.
  for (const MarketItem& item : items) items_.try_emplace(*item.key, item);
}

const MarketItem& ItemsByKey::operator[](std::int32_t key) const {
  // One shared empty item lets the operator return a reference even for an unknown key. A
  // reference to a found item lasts only as long as this map.
  static const MarketItem none;
  const auto found = items_.find(key);
  return found == items_.end() ? none : found->second;
}

Marketplace read_marketplace(const Object& market) {
  namespace fields = layout::marketplace;
  return {
      .object = market,
      .parent = market.get(fields::parent_state),
      .orders = market.get(fields::orders),
      .item_index = market.get(fields::item_index),
      .order_uid = market.get(fields::order_uid),
  };
}

MarketItem read_market_item(const Object& market_item) {
  namespace fields = layout::market_item;
  const Object item = market_item.get(fields::item);
  return {
      .object = market_item,
      .item = item,
      .ref = describe_item_ref(item),
      .key = market_item.get(fields::key),
      .price_cents = market_item.get(fields::price),
      .volume = market_item.get(fields::volume),
      .last_order = market_item.get(fields::last_order),
  };
}

MarketOrder read_market_order(const Object& order) {
  namespace fields = layout::market_order;
  return {
      .object = order,
      .uid = order.get(fields::uid),
      .quantity = order.get(fields::quantity),
      .price_cents = order.get(fields::price),
      .timeout = if_finite(order.get(fields::timeout)),
      .corpo = order.get(fields::corpo),
      .player = order.get(fields::player),
  };
}

std::vector<Int64MapEntry> read_item_index(const Marketplace& market) {
  return read_int64map_entries(market.item_index, max_index_slots);
}

Objects read_item_list(const Int64MapEntry& entry) {
  return read_array_obj_pointers(entry.value, max_items_per_entry);
}

std::vector<MarketItem> read_market_items(const Objects& elements) {
  std::vector<MarketItem> items;
  for (const Object& element : elements) {
    MarketItem item = read_market_item(element.as(layout::market_item::class_name));
    // An element of another class has no key after as(), so this one test drops it along with
    // items whose key cannot be read.
    if (item.key) items.push_back(std::move(item));
  }
  return items;
}

std::vector<MarketItem> walk_item_index(const Marketplace& market) {
  std::vector<MarketItem> items;
  for (const Int64MapEntry& entry : read_item_index(market)) {
    append(items, read_market_items(read_item_list(entry)));
  }
  return items;
}

Objects read_bucket_list(const Marketplace& market) {
  return read_array_obj_pointers(market.orders, max_buckets);
}

std::vector<OrderBucket> walk_order_buckets(const Objects& bucket_list) {
  return read_each(bucket_list, read_bucket);
}

}  // namespace voidharbor
