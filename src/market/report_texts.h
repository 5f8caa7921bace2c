// The lines and parts of lines that several market reports have in common. What is absent or cannot
// be read prints as "-".
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "market/objects.h"
#include "places/location.h"

namespace voidharbor {

inline constexpr std::string_view market_not_found_line =
    "market=<not found>; open a Trade Nexus or pass seedMarket=0x...";

std::string money_text(std::optional<double> cents);

// "uid= qty= unitPriceCents=", then "unitPrice=", then "timeout= corpo= player=".
std::string order_numbers_text(const MarketOrder& order);
std::string order_with_price_text(const MarketOrder& order);
std::string whole_order_text(const MarketOrder& order);

// "item= itemClass= guid64="
std::string traded_item_text(const MarketItem& item);

// "price= volume=", then "lastOrder=".
std::string item_averages_text(const MarketItem& item);
std::string item_history_text(const MarketItem& item);

// "parentState(+offset)= parentClass="
std::string parent_text(const Marketplace& market);

// What the field holds that was once taken for a station's market.
std::string market_guess_line(const Object& station);

std::string source_offsets_line();
std::string station_location_line(const LocationSnapshot& location);

// How far the search for the owners of a word goes.
struct Backscan {
  std::uint64_t distance;
  std::size_t max_owners;
};
inline constexpr Backscan short_backscan{0x200, 3};
inline constexpr Backscan long_backscan{0x300, 5};

std::string owners_text(Session& session, Address address, Backscan reach);

}  // namespace voidharbor
