// A station's market, and the windows in which the game shows it.
#pragma once

#include <cstdint>
#include <vector>

#include "world/game.h"

namespace voidharbor::test {

// The GUIDs of some items whose trade rows the reader knows.
inline constexpr std::uint64_t fair_gemstone = 0x79A54A61D144198;  // 4 at 20.00
inline constexpr std::uint64_t aquamarine = 0x79A54A61C68414D;     // 55 at 21.54
inline constexpr std::uint64_t microchip = 0x8F8AAD9498F84BA;      // 330 at 5.00

struct Listing {
  Address item;
  std::int32_t key = 0;
  double price_cents = 0;
  double volume = 0;
  double last_order = 0;
};
Address market_item(World& world, const Listing& listing);

struct Order {
  std::int32_t uid = 1;
  std::int32_t quantity = 1;
  std::int32_t price_cents = 100;
  float timeout = 0;
  Address corpo;
  Address player;
};
Address market_order(World& world, const Order& order);

struct Market {
  Address station;
  std::int32_t order_uid = 0;
  std::vector<Addresses> item_lists;  // in the item index, under the keys 0x100, 0x101, ...
  std::vector<Addresses> buckets;     // an empty one is left null
};
Address marketplace(World& world, const Market& market);

Address market_window(World& world, Address market);
Address game_ui(World& world, const Addresses& windows);

// Gives the Game a new user interface with these windows open, and returns it.
Address show_windows(World& world, const Game& game, const Addresses& windows);

// A row of the trade window. Returns the address of its word for the order, 0x18 bytes in.
Address trade_row(World& world, Address item, Address order);

}  // namespace voidharbor::test
