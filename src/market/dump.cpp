/*
 * Turns one market into text: first its known fields, then its raw slots, the item index and the
 * order buckets. The index is read before the orders because it yields the item texts by key, and
 * a bucket's position in the order list is the key of the items sold in it. That join is how an
 * order bucket gets the names of its goods.
 */
#include "market/dump.h"

#include <map>

#include "layout/market.h"
#include "market/report_texts.h"
#include "memory/lists.h"
#include "memory/object_texts.h"

namespace voidharbor {
namespace {

// These limits cut the listing; the counts printed beside the lists are taken before the cut.
constexpr std::size_t max_shown_entries = 256;
constexpr std::size_t max_shown_items = 64;
constexpr std::size_t max_shown_buckets = 256;
constexpr std::size_t max_shown_orders = 64;

using ItemTextsByKey = std::map<std::int32_t, Lines>;

std::string header_line(const Marketplace& market) {
  return format(
      "underlyingMarket={} {} orders={} ordersClass={} itemIndex={} itemIndexClass={} orderUID={}",
      market.object.address(), parent_text(market), pointer_or_dash(market.orders),
      class_or_dash(market.orders), pointer_or_dash(market.item_index),
      class_or_dash(market.item_index), or_dash(market.order_uid));
}

// Reads the slot as a pointer whatever it really holds, so a number in it appears as an address.
std::string format_pointer_slot(const Object& object, std::uint64_t offset) {
  const Object target = object.get(layout::Field<layout::Pointer>{offset});
  return format("+0x{:X}={}({})", offset, target.address(), class_or_dash(target));
}

std::string raw_slots_line(const Object& market) {
  Lines slots;
  for (const std::uint64_t offset : layout::marketplace::own_fields.offsets()) {
    slots.push_back(format_pointer_slot(market, offset));
  }
  return format("  rawSlots {}", join(slots, " "));
}

// The items themselves are shown later, beside their buckets.
ItemTextsByKey add_item_index(const Marketplace& market, Lines& lines) {
  if (!market.item_index) return {};
  const auto entries = read_item_index(market);
  add_line(lines, "  itemIndex.entries={}", entries.size());

  ItemTextsByKey texts;
  for (const Int64MapEntry& entry : first(max_shown_entries, entries)) {
    const Objects elements = read_item_list(entry);
    add_line(lines, "  itemIndex[{}] key={} value={} entries={}", entry.slot, entry.key,
             entry.value.address(), elements.size());
    for (const MarketItem& item : read_market_items(first(max_shown_items, elements))) {
      // Filed under the item's own key and not the entry's. An item with key 7 is shown later
      // beside bucket 7, and several items with one key share that place.
      add_line(texts[*item.key], "marketItem={} {} {}", item.object.address(),
               traded_item_text(item), item_history_text(item));
    }
  }
  return texts;
}

void add_orders(const Marketplace& market, ItemTextsByKey item_texts, MarketDump& dump) {
  if (!market.orders) return;
  const Objects bucket_list = read_bucket_list(market);
  add_line(dump.lines, "  orders.buckets={}", bucket_list.size());

  for (const OrderBucket& bucket : walk_order_buckets(first(max_shown_buckets, bucket_list))) {
    // Set by the first bucket that the walk yields, so a market whose buckets all lie past the
    // limit keeps false.
    dump.has_orders = true;
    // Looking up an index without items inserts an empty list, which is why the map is taken by
    // value and not as const.
    add_line(dump.lines, "  orderBucket[{}] bucket={} orders={} marketItems=[{}]", bucket.index,
             bucket.list.address(), bucket.orders.size(),
             or_dash(joined_notes(item_texts[bucket.index])));
    for (const Object& order : first(max_shown_orders, bucket.orders)) {
      add_line(dump.lines, "    order={} {}", order.address(),
               whole_order_text(read_market_order(order)));
    }
  }
}

}  // namespace

MarketDump dump_marketplace(const Marketplace& market) {
  MarketDump dump{.lines = {header_line(market), raw_slots_line(market.object)}};
  // The arguments are evaluated before the call begins, so the lines of the item index come ahead
  // of those of the orders.
  add_orders(market, add_item_index(market, dump.lines), dump);
  return dump;
}

}  // namespace voidharbor
