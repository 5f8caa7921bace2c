/*
 * Finds the rows of the trade window by working backwards from the orders. Type records lead to
 * order objects, a second scan finds the words that point at those orders, and such a word counts
 * as a row only if the slot a fixed distance before it leads to an item. The rows are then
 * compared with a list of expected ones and printed. The type records must be collected first,
 * since the search for orders starts from them.
 */
#include <algorithm>

#include "layout/hashlink.h"
#include "layout/market.h"
#include "market/class_finder.h"
#include "market/known_rows.h"
#include "market/order_finder.h"
#include "market/report_texts.h"
#include "market/trade_orders/sections.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "text/placeholders.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_order_references = 8192;

struct TradeRow {
  Address row_ref;  // the word that points at the order
  Object item;
  ItemRef ref;
  MarketOrder order;
};

// Accepts an order or the type record of orders. An order is known by its class and yields the
// address in its type field, while a type record is known by the name it carries and yields its
// own address. Anything else gives an empty list, which the caller reports as an unusable seed.
std::vector<Address> order_types_from_seed(const Object& seed, Lines& lines) {
  if (!seed) return {};
  const auto object_class = class_name_of(seed);
  const auto type_name = read_hl_type_name(seed);
  add_line(lines, "seed={} objectClass={} typeName={}", seed.address(), or_dash(object_class),
           or_dash(type_name));

  constexpr layout::ClassName wanted = layout::market_order::class_name;
  // Going through pointers_among leaves out an empty object, so a type field without a plausible
  // pointer makes the seed unusable instead of adding a useless needle.
  if (object_class == wanted) return pointers_among({seed.get(layout::object::type)});
  if (type_name == wanted) return {seed.address()};
  return {};
}

std::optional<TradeRow> read_trade_row(Session& session, const ScanHit& reference) {
  // The hit is the order slot, and the item slot lies item_before_order bytes below it. Stepping
  // back that far makes the item slot 0, and the class of what it points at decides whether this
  // is a row or some other reference to the order.
  const Object item =
      object_around(session, reference.address, layout::trade_row::item_before_order).slot(0);
  const ItemRef ref = describe_item_ref(item);
  if (!is_item_class(ref.class_name)) return std::nullopt;
  // The scan looked for order addresses only, so the value of the hit is one of them.
  return TradeRow{reference.address, item, ref,
                  read_market_order(Object::unchecked(session, reference.value))};
}

// In address order, as the scan meets them.
std::vector<TradeRow> build_trade_rows(Session& session, const Objects& orders,
                                       const Regions& band) {
  const auto references = scan_local_regions_for_values(
      *session.process, pointers_among(orders), band, max_order_references, {"trade-row-refs"});
  // Rows are not merged by order: if two slots point at the same order and both have an item
  // before them, the result holds two rows.
  return read_each(references, [&](const ScanHit& hit) { return read_trade_row(session, hit); });
}

// Counts expected entries, not found rows, so two rows that match the same entry add 1. Guid,
// quantity and price must all agree within a single row.
std::size_t count_screenshot_matches(const std::vector<TradeRow>& rows) {
  return std::ranges::count_if(EXPECTED_TRADE_ROWS, [&](const KnownMarketItem& expected) {
    return std::ranges::any_of(rows, [&](const TradeRow& row) {
      return row.ref.guid64 == expected.guid64 && row.order.quantity == expected.quantity &&
             row.order.price_cents == expected.unit_price_cents;
    });
  });
}

std::string format_trade_row(Session& session, const TradeRow& row) {
  return format(
      "rowRef={} itemSlot=rowRef-0x{:X} item={} itemClass={} itemGuid64={} itemBaseGuid64={} "
      "itemBlueprintCraftGuid64={} orderSlot=rowRef+0x0 order={} {} owners=[{}]",
      row.row_ref, layout::trade_row::item_before_order, row.item.address(), *row.ref.class_name,
      or_dash(row.ref.guid64), or_dash(row.ref.base_guid64),
      or_dash(row.ref.blueprint_craft_guid64), row.order.object.address(),
      whole_order_text(row.order), owners_text(session, row.row_ref, short_backscan));
}

}  // namespace

std::vector<Address> collect_market_order_types(Session& session, const SeedMarket& seed,
                                                Lines& lines) {
  std::vector<Address> types;
  if (seed) {
    types = order_types_from_seed(parse_seed(session, seed), lines);
    lines.push_back(types.empty() ? "typeSource=seedUnusable; skipped classNameScan"
                                  : "typeSource=seed");
  } else {
    types = find_type_pointers_by_class_name(session, layout::market_order::class_name);
    lines.push_back("typeSource=classNameScan");
  }
  add_line(lines, "marketOrderTypes=[{}]", join(types));
  if (types.empty()) lines.push_back("no st.MarketOrder type pointers found");
  return types;
}

void add_trade_rows(Session& session, Needles order_types, const Regions& band, Lines& lines) {
  const Objects orders = find_market_order_objects(session, order_types, band);
  const std::vector<TradeRow> rows = build_trade_rows(session, orders, band);
  add_line(lines, "marketOrderObjects={} rowRefs={} tradeRows={}", orders.size(), rows.size(),
           rows.size());
  add_line(lines, "screenshotProbeMatch={}/{}", count_screenshot_matches(rows),
           EXPECTED_TRADE_ROWS.size());
  for (const TradeRow& row : rows) lines.push_back(format_trade_row(session, row));
}

}  // namespace voidharbor
