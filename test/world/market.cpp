/*
 * Builds a station's market and the user interface that shows it. Listings and orders come first,
 * then the marketplace that refers to them, then a window on it, and show_windows() finally makes
 * the window reachable from the Game.
 */
#include "world/market.h"

namespace voidharbor::test {

Address market_item(World& world, const Listing& listing) {
  return world.object("st.MarketItem", 0x30,
                      {{0x08, listing.item},
                       {0x10, listing.key},
                       {0x18, listing.price_cents},
                       {0x20, listing.volume},
                       {0x28, listing.last_order}});
}

Address market_order(World& world, const Order& order) {
  return world.object("st.MarketOrder", 0x28,
                      {{0x08, order.uid},
                       {0x0C, order.quantity},
                       {0x10, order.price_cents},
                       {0x14, order.timeout},
                       {0x18, order.corpo},
                       {0x20, order.player}});
}

// Lists and orders are taken as grouped by the caller; nothing here checks that an order suits its
// bucket.
Address marketplace(World& world, const Market& market) {
  std::vector<World::MapSlot> slots;
  for (const Addresses& list : market.item_lists) {
    // The key is taken from the size before the slot is added, so the first list gets 0x100.
    slots.push_back({0x100 + slots.size(), world.array(list)});
  }
  Addresses buckets;
  for (const Addresses& orders : market.buckets) {
    // The null keeps its place, so later buckets hold their index.
    buckets.push_back(orders.empty() ? null : world.array(orders));
  }
  return world.object("st.Marketplace", 0x120,
                      {{0x50, market.station},
                       {0x70, world.array(buckets)},
                       {0x78, world.int64_map(slots)},
                       {0x80, market.order_uid}});
}

Address market_window(World& world, Address market) {
  return world.object("ui.win.elt.Marketplace", 0x400, {{0x2A0, market}});
}

Address game_ui(World& world, const Addresses& windows) {
  return world.object("ui.GameUI", 0x200, {{0x40, world.array(windows)}});
}

// Each call brings a new interface, so windows from an earlier call must be passed again to stay
// listed.
Address show_windows(World& world, const Game& game, const Addresses& windows) {
  const Address ui = game_ui(world, windows);
  world.put(game.game + 0x60, ui);
  return ui;
}

// Subtract 0x18 from the result to get the row itself.
Address trade_row(World& world, Address item, Address order) {
  return world.object("ui.comp.TradeRow", 0x20, {{0x10, item}, {0x18, order}}) + 0x18;
}

}  // namespace voidharbor::test
