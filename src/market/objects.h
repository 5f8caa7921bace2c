// A market's objects as they stand in memory. Each is read here, and only here; the results and
// the reports all start from these records. No class is tested unless a comment says so.
#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "memory/int64_map.h"
#include "memory/names.h"
#include "memory/object.h"

namespace voidharbor {

struct Marketplace {
  Object object;
  Object parent;
  Object orders;
  Object item_index;
  std::optional<std::int32_t> order_uid;
};

struct MarketItem {
  Object object;
  Object item;
  ItemRef ref;
  std::optional<std::int32_t> key;
  std::optional<double> price_cents;
  std::optional<double> volume;
  std::optional<double> last_order;
};

struct MarketOrder {
  Object object;
  std::optional<std::int32_t> uid;
  std::optional<std::int32_t> quantity;
  std::optional<std::int32_t> price_cents;
  std::optional<double> timeout;  // absent unless finite
  Object corpo;
  Object player;
};

struct OrderBucket {
  std::int32_t index;  // the key of the item that its orders are for
  Object list;
  Objects orders;
};

// Joins a bucket to its item: the first one with its key, or else one with every member absent.
class ItemsByKey {
 public:
  explicit ItemsByKey(const std::vector<MarketItem>& items);
  const MarketItem& operator[](std::int32_t key) const;

 private:
  std::unordered_map<std::int32_t, MarketItem> items_;
};

Marketplace read_marketplace(const Object& market);
MarketItem read_market_item(const Object& market_item);
MarketOrder read_market_order(const Object& order);

std::vector<Int64MapEntry> read_item_index(const Marketplace& market);
Objects read_item_list(const Int64MapEntry& entry);

// Those of the elements that are market items and whose key can be read.
std::vector<MarketItem> read_market_items(const Objects& elements);

// The same for all the lists of the item index, in table order.
std::vector<MarketItem> walk_item_index(const Marketplace& market);

Objects read_bucket_list(const Marketplace& market);

// The buckets that hold at least one order, with only their orders.
std::vector<OrderBucket> walk_order_buckets(const Objects& bucket_list);

}  // namespace voidharbor
