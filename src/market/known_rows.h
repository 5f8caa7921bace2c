// Rows once read off the game's trade window. Finding their values in memory shows where the game
// keeps such things.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "layout/field.h"

namespace voidharbor {

struct KnownMarketItem {
  std::string_view name;
  Guid64 guid64;
  std::int32_t quantity;
  std::int32_t unit_price_cents;
};

inline constexpr std::array<KnownMarketItem, 10> KNOWN_MARKET_ITEMS{{
    {"Fair Gemstone", {0x79A54A61D144198}, 4, 2000},
    {"Aquamarine", {0x79A54A61C68414D}, 55, 2154},
    {"Cinnabar", {0x9A818370AEDA3B1}, 3, 66900},
    {"Quartz Powder", {0x79A54A61BA8D976}, 126, 149},
    {"Silicone Gel", {0x79A54A61FA7BC4C}, 60, 500},
    {"Microchip", {0x8F8AAD9498F84BA}, 330, 500},
    {"Carbonic Fertilizer", {0x9AFFFC2444A436A}, 60, 2000},
    {"Small Fuel Generator", {0x80F9F2A4CA73382}, 1, 280000},
    {"Concrete", {0x8D3B3AA11ED2A7F}, 151, 106},
    {"\"Grasshopper\" Thruster", {0x79A54A6246C2C23}, 2, 300000},
}};

// The same window at another time: the concrete was gone, and an item of unknown name came last.
inline constexpr auto EXPECTED_TRADE_ROWS = [] {
  auto rows = KNOWN_MARKET_ITEMS;
  rows[8] = rows[9];
  rows[9] = {"", {0x7F90FF20E690711}, 3, 500000};
  return rows;
}();

}  // namespace voidharbor
