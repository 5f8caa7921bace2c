// Finds the live market through its open window. This follows fields, and never scans.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "memory/object.h"
#include "memory/slot_searches.h"
#include "places/location.h"

namespace voidharbor {

// An address in hexadecimal, by which the caller of a report may name the object to start from.
using SeedMarket = std::optional<std::string>;

// Empty without a seed, and for one that is no plausible pointer.
Object parse_seed(Session& session, const SeedMarket& seed);

struct Whereabouts {
  std::optional<LocationSnapshot> location;
  Object station;  // empty unless the player is docked
};

Whereabouts read_whereabouts(Session& session);

// Whether the market belongs to a station; to this one, unless it is empty.
bool is_market_of(const Object& market, const Object& station);

// The three steps from the Game down to the market fields of its windows.
inline constexpr std::size_t max_searched_uis = 4;
std::vector<PointerField> find_game_uis(const Object& game);

struct WindowList {
  PointerField field;
  Objects windows;
};
std::vector<WindowList> find_window_lists(const Object& game_ui);

std::vector<PointerField> find_market_fields(const Object& market_window);

// The first market of `station` that a window shows, or an empty Object.
Object find_open_marketplace(Session& session, const Object& station);

// The seed comes first, and is taken for a market whatever it is.
Object find_seeded_or_open_market(Session& session, const SeedMarket& seed, const Object& station);

}  // namespace voidharbor
