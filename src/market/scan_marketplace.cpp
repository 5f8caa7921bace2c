/*
 * Serves both exports from a session that stays locked while it is read. A scan finds the market,
 * lists its items and joins every order to the guid of its item, while a probe stops at the market
 * and its order_uid. Both store the market of an open window in session.anchors.marketplace, and
 * only the scan falls back on that address. A probe made while the window is open can therefore
 * let a later scan read the market after it has closed.
 */
#include "market/scan_marketplace.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "anchors/anchors.h"
#include "layout/game.h"
#include "layout/hashlink.h"
#include "layout/market.h"
#include "market/locator.h"
#include "market/objects.h"
#include "text/placeholders.h"

namespace voidharbor {
namespace {

std::int32_t round_and_saturate(double value) {
  using Limits = std::numeric_limits<std::int32_t>;
  // NaN has to go first, because clamp would let it through and converting it to an integer is
  // undefined. The clamp does the same service for values out of range: 1e12 becomes 2147483647,
  // while 2154.5 rounds to 2155.
  if (std::isnan(value)) return 0;
  return static_cast<std::int32_t>(
      std::clamp<double>(std::round(value), Limits::min(), Limits::max()));
}

MarketItemInfo read_market_item_info(const MarketItem& item) {
  return {
      .guid = or_dash(item.ref.guid64),
      .item_class = or_dash(item.ref.class_name),
      .ema_price_cents = round_and_saturate(item.price_cents.value_or(0)),
      .ema_volume = item.volume.value_or(0),
      .last_order_game_t = item.last_order.value_or(0),
  };
}

// Numbers that cannot be read become 0 and look like a real 0 to the caller, while the three names
// stay absent.
MarketOrderInfo read_market_order_info(const MarketOrder& order, const std::string& item_guid) {
  EntityNames player = read_entity_names(order.player);
  return {
      .uid = order.uid.value_or(0),
      .item_guid = item_guid,
      .qty = order.quantity.value_or(0),
      .price_cents = order.price_cents.value_or(0),
      .timeout_game_t = order.timeout.value_or(0),
      .corp_name = read_corp_name(order.corpo),
      .player_uid = std::move(player.uid),
      .player_name = std::move(player.display_name),
  };
}

void read_market_contents(const Marketplace& market, MarketplaceScanResult& result) {
  const std::vector<MarketItem> items = walk_item_index(market);
  for (const MarketItem& item : items) result.items.push_back(read_market_item_info(item));

  // The items must all be read before the first bucket, since a bucket knows only its key. Orders
  // whose key has no item are kept, with "-" as their item guid.
  const ItemsByKey items_by_key(items);
  for (const OrderBucket& bucket : walk_order_buckets(read_bucket_list(market))) {
    const std::string item_guid = or_dash(items_by_key[bucket.index].ref.guid64);
    for (const Object& order : bucket.orders) {
      result.orders.push_back(read_market_order_info(read_market_order(order), item_guid));
    }
  }
}

MarketplaceContext read_context(Session& session, const Whereabouts& here) {
  return {
      .pid = static_cast<std::int32_t>(session.pid),
      .system_id = here.location ? here.location->system_id : std::nullopt,
      .system_name = here.location ? here.location->system_name : std::nullopt,
      .quadrant = read_nested_short_name(anchored_game_state(session)),
      .station = here.station.pointer(),
  };
}

Object find_and_remember_open_market(Session& session, const Object& station) {
  const Object market = find_open_marketplace(session, station);
  // Only a find overwrites the address. When no window is open, the older one stays for
  // recheck_remembered_market.
  if (market) session.anchors.marketplace = market.address();
  return market;
}

// The game keeps a market loaded for a while after its window has closed.
Object recheck_remembered_market(Session& session, const Object& station) {
  const Marketplace market = read_marketplace(
      Object(session, session.anchors.marketplace).as(layout::marketplace::class_name));
  // The memory may have been freed or reused since the address was stored, so the class, the
  // parent and both containers are tested again. With an empty station, the market of any station
  // passes.
  if (is_market_of(market.object, station) && market.orders.is(layout::array_obj::class_name) &&
      market.item_index.is(layout::int64_map::class_name)) {
    return market.object;
  }
  // One failed test forgets the address, and later scans find nothing until a window shows a
  // market again.
  session.anchors.marketplace.reset();
  return {};
}

MarketplaceScanResult scan(Session& session) {
  const Whereabouts here = read_whereabouts(session);
  // The braces fill the context that the result inherits, and its own members keep their defaults.
  MarketplaceScanResult result{read_context(session, here)};
  result.game_t = anchored_game_state(session).get(layout::game_state::time);
  result.world_ref_ms = anchored_game_state(session).get(layout::game_state::world_time_reference);

  // The open window goes first because it may show another market than the remembered one, which
  // it then replaces.
  Object market = find_and_remember_open_market(session, here.station);
  if (!market) market = recheck_remembered_market(session, here.station);
  // Without a market this reads an empty record, and the result still carries the context and the
  // clock.
  read_market_contents(read_marketplace(market), result);
  return result;
}

MarketplaceProbeResult probe(Session& session) {
  const Whereabouts here = read_whereabouts(session);
  const Object market = find_and_remember_open_market(session, here.station);
  MarketplaceProbeResult result{read_context(session, here)};
  result.present = static_cast<bool>(market);
  // -1 stands both for no market and for a counter that could not be read; `present` tells them
  // apart.
  result.order_uid = market.get(layout::marketplace::order_uid).value_or(-1);
  return result;
}

// Both exports share the locking and the error path here. `locked` lives until the result has been
// built, so the lock covers the whole read. The lines that anchoring writes are dropped, as the
// exports have no place for them.
template <class Result>
std::expected<Result, std::string> with_anchors(SessionSlot& slot, Result (*read)(Session&)) {
  Lines unreported;
  const auto locked = lock_anchored(slot, unreported);
  if (!locked) return std::unexpected(locked.error());
  return read(locked->session);
}

}  // namespace

std::expected<MarketplaceScanResult, std::string> scan_marketplace(SessionSlot& slot) {
  return with_anchors(slot, scan);
}

std::expected<MarketplaceProbeResult, std::string> probe_marketplace(SessionSlot& slot) {
  return with_anchors(slot, probe);
}

}  // namespace voidharbor
