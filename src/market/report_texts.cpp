/*
 * Builds the pieces of text that the market reports share. The longer order and item texts are
 * made from the shorter ones, so a change to order_numbers_text or item_averages_text shows in all
 * the forms above it. Prices stay in cents in the records, and only money_text turns them into
 * whole units. Labels and their order are part of what the reports print, so a change here reaches
 * every report that uses the piece.
 */
#include "market/report_texts.h"

#include "layout/galaxy.h"
#include "layout/game.h"
#include "layout/market.h"
#include "layout/ui.h"
#include "memory/object_texts.h"
#include "memory/slot_searches.h"

namespace voidharbor {

std::string money_text(std::optional<double> cents) {
  // transform divides only a value that is present, so a missing price prints as a dash and not as
  // 0.00. A price of 2154 cents prints as 21.54.
  return decimals_or_dash(cents.transform([](double value) { return value / 100; }), 2);
}

std::string order_numbers_text(const MarketOrder& order) {
  return format("uid={} qty={} unitPriceCents={}", or_dash(order.uid), or_dash(order.quantity),
                or_dash(order.price_cents));
}

std::string order_with_price_text(const MarketOrder& order) {
  // The price appears twice, raw in cents and then divided by 100. The 32-bit cents become a
  // double on the way into money_text, which is exact for every such value.
  return format("{} unitPrice={}", order_numbers_text(order), money_text(order.price_cents));
}

std::string whole_order_text(const MarketOrder& order) {
  return format("{} timeout={} corpo={} player={}", order_with_price_text(order),
                decimals_or_dash(order.timeout, 6), pointer_or_dash(order.corpo),
                pointer_or_dash(order.player));
}

std::string traded_item_text(const MarketItem& item) {
  return format("item={} itemClass={} guid64={}", pointer_or_dash(item.item),
                or_dash(item.ref.class_name), or_dash(item.ref.guid64));
}

std::string item_averages_text(const MarketItem& item) {
  return format("price={} volume={}", money_text(item.price_cents),
                decimals_or_dash(item.volume, 4));
}

std::string item_history_text(const MarketItem& item) {
  return format("{} lastOrder={}", item_averages_text(item), decimals_or_dash(item.last_order, 4));
}

std::string parent_text(const Marketplace& market) {
  return format("parentState(+0x{:X})={} parentClass={}", layout::marketplace::parent_state.offset,
                pointer_or_dash(market.parent), class_or_dash(market.parent));
}

std::string market_guess_line(const Object& station) {
  // The class is printed as found and not tested, so the line also tells when the field holds
  // something other than a market.
  const Object guess = station.get(layout::station::market_guess);
  return format("  oldGuess station+0x{:X}={} class={}", layout::station::market_guess.offset,
                pointer_or_dash(guess), class_or_dash(guess));
}

std::string source_offsets_line() {
  using namespace layout;
  // The offsets come from the layout constants that the readers themselves use, so the line
  // follows when one of those changes.
  return format(
      "sourceOffsets game.ui=+0x{:X} gameUI.windows=+0x{:X} state.parentState=+0x{:X} "
      "station.market(oldGuess)=+0x{:X} marketplace.orders=+0x{:X} marketplace.itemIndex=+0x{:X} "
      "marketplace.orderUID=+0x{:X}",
      game::ui.offset, base_ui::windows.offset, marketplace::parent_state.offset,
      station::market_guess.offset, marketplace::orders.offset, marketplace::item_index.offset,
      marketplace::order_uid.offset);
}

std::string station_location_line(const LocationSnapshot& location) {
  return format("{} station={} room={}", location_line_start(location),
                or_dash(location.station_address), or_dash(location.room));
}

std::string owners_text(Session& session, Address address, Backscan reach) {
  // All the owners go on one line, so the text can stand inside a longer one. With short_backscan
  // there are at most 3 of them, with long_backscan at most 5.
  return join(backscan_owner_objects(session, address, reach.distance, reach.max_owners), "; ");
}

}  // namespace voidharbor
