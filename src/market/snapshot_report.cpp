/*
 * Prints the player anchor, the clock and the station, then a MARKET line and, for each bucket, an
 * ITEM line followed by its ORDER lines. A missing clock or location leaves out its line, while a
 * missing value inside a line prints as a dash. The records come from the same functions as in
 * scanMarketplace. The market itself comes from the seed or an open window, and the one that a
 * scan remembers is neither used nor changed.
 */
#include "market/snapshot_report.h"

#include <algorithm>

#include "anchors/anchors.h"
#include "layout/game.h"
#include "market/report_texts.h"
#include "memory/object_texts.h"

namespace voidharbor {
namespace {

// Players choose these names, and must not be able to add a column or a line.
std::string column_text(const std::optional<std::string>& name) {
  std::string text = or_dash(name);
  // Each of these characters becomes one space rather than vanishing, so the words on either side
  // stay apart. A tab between "A" and "B" gives "A B".
  std::ranges::replace_if(
      text, [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

std::string clock_line(const Object& game_state) {
  namespace fields = layout::game_state;
  return format("GAMECLOCK\ttime={}\tgameSpeed={}\tworldRefMs={}",
                decimals_or_dash(game_state.get(fields::time), 3),
                decimals_or_dash(game_state.get(fields::game_speed), 4),
                decimals_or_dash(game_state.get(fields::world_time_reference), 0));
}

std::string station_line(const LocationSnapshot& location) {
  return format("STATION\tsystem={}\tstation={}\tlabel={}", system_text(location),
                or_dash(location.station_address), or_dash(location.label));
}

// The item may be the empty one of ItemsByKey. The bucket number and the order count still print
// then, and the rest are dashes.
std::string item_line(const OrderBucket& bucket, const MarketItem& item) {
  return format("ITEM\tbucket={}\tguid64={}\tclass={}\tema={}\tvol={}\tlastOrder={}\torders={}",
                bucket.index, or_dash(item.ref.guid64), or_dash(item.ref.class_name),
                money_text(item.price_cents), decimals_or_dash(item.volume, 4),
                decimals_or_dash(item.last_order, 4), bucket.orders.size());
}

// The bucket number is repeated from the ITEM line, so an order can be matched to its item even
// after the lines are sorted or filtered. `mine` compares the player objects and not their names.
std::string order_line(const OrderBucket& bucket, const MarketOrder& order, const Object& player) {
  return format(
      "ORDER\tbucket={}\tuid={}\tqty={}\tunitPrice={}\ttimeout={}\tcorpo={}\tcorpoName={}\t"
      "player={}\tplayerName={}\tmine={}",
      bucket.index, or_dash(order.uid), or_dash(order.quantity), money_text(order.price_cents),
      decimals_or_dash(order.timeout, 2), pointer_or_dash(order.corpo),
      column_text(read_corp_name(order.corpo)), pointer_or_dash(order.player),
      column_text(read_entity_names(order.player).display_name), order.player.same_as(player));
}

Lines market_snapshot_lines(const Marketplace& market, const Object& player) {
  Lines lines{format("MARKET\tmarket={}\torderUID={}\tparent={}", market.object.address(),
                     or_dash(market.order_uid), pointer_or_dash(market.parent))};
  // ItemsByKey keeps copies, so the list it is built from may be a temporary.
  const ItemsByKey items(walk_item_index(market));
  // The walk goes over buckets, which are skipped when they hold no order. An item without orders
  // therefore gets no line here, although scanMarketplace lists it.
  for (const OrderBucket& bucket : walk_order_buckets(read_bucket_list(market))) {
    lines.push_back(item_line(bucket, items[bucket.index]));
    for (const Object& order : bucket.orders) {
      lines.push_back(order_line(bucket, read_market_order(order), player));
    }
  }
  return lines;
}

}  // namespace

Lines market_snapshot_report(Session& session, const SeedMarket& seed) {
  const Object player = anchored_player(session);
  Lines lines{format("playerAnchor={}", pointer_or_dash(player))};
  // Without a game state the clock line is left out altogether, rather than printed with three
  // dashes.
  if (const Object game_state = anchored_game_state(session)) {
    lines.push_back(clock_line(game_state));
  }

  const Whereabouts here = read_whereabouts(session);
  if (here.location) lines.push_back(station_line(*here.location));

  // A seeded market is not compared with the station, so the MARKET line may belong to another
  // place than the STATION line above it.
  if (const Object market = find_seeded_or_open_market(session, seed, here.station)) {
    add_lines(lines, market_snapshot_lines(read_marketplace(market), player));
  } else {
    lines.emplace_back(market_not_found_line);
  }
  return lines;
}

}  // namespace voidharbor
