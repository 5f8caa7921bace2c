/*
 * Walks from the anchored Game to its UI objects, from those to their arrays, and from a
 * marketplace window to the fields that point to a market, until one belongs to the wanted
 * station. Each step is a function of its own, and the probes in trade_orders call the same ones
 * to print what was found. When nothing matches, the answer is an empty Object.
 */
#include "market/locator.h"

#include <algorithm>

#include "anchors/anchors.h"
#include "layout/galaxy.h"
#include "layout/game.h"
#include "layout/hashlink.h"
#include "layout/market.h"
#include "layout/ui.h"
#include "memory/arrays.h"
#include "memory/lists.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_windows = 128;

// as() leaves nothing to search in a window of another class, so the list may hold windows of
// every kind.
Object find_market_among(const Objects& windows, const Object& station) {
  for (const Object& window : windows) {
    for (const PointerField& field :
         find_market_fields(window.as(layout::market_window::class_name))) {
      if (is_market_of(field.target, station)) return field.target;
    }
  }
  return {};
}

}  // namespace

Object parse_seed(Session& session, const SeedMarket& seed) {
  return {session, seed.and_then(parse_hex_address)};
}

Whereabouts read_whereabouts(Session& session) {
  const auto location = read_persona_location(anchored_player(session));
  // A missing location and a location without a station both give the empty station, with which
  // is_market_of accepts the market of any station.
  return {location, Object(session, location ? location->station_address : std::nullopt)};
}

bool is_market_of(const Object& market, const Object& station) {
  const Object parent = market.get(layout::marketplace::parent_state);
  return parent.is(layout::station::class_name) && (!station || parent.same_as(station));
}

std::vector<PointerField> find_game_uis(const Object& game) {
  auto uis = find_fields_pointing_to_class(game, layout::game::span, layout::game_ui::class_name);

  // The search has covered the usual field, but the game may have set it since.
  const Object usual = game.get(layout::game::ui).as(layout::game_ui::class_name);
  const auto is_usual = [&](const PointerField& field) { return field.target.same_as(usual); };
  // Comparing targets rather than offsets keeps a UI that is already listed from being added
  // twice. At the front, the usual one is sure to be among the max_searched_uis that get searched.
  if (usual && std::ranges::none_of(uis, is_usual)) {
    uis.insert(uis.begin(), {layout::game::ui.offset, usual});
  }
  return uis;
}

// Only the class of the array is tested, so some lists may hold no windows at all. Callers must
// look at the class of the elements.
std::vector<WindowList> find_window_lists(const Object& game_ui) {
  std::vector<WindowList> lists;
  for (const PointerField& field : find_fields_pointing_to_class(game_ui, layout::game_ui::span,
                                                                 layout::array_obj::class_name)) {
    lists.push_back({field, read_array_obj_pointers(field.target, max_windows)});
  }
  return lists;
}

std::vector<PointerField> find_market_fields(const Object& market_window) {
  return find_fields_pointing_to_class(market_window, layout::market_window::span,
                                       layout::marketplace::class_name);
}

Object find_open_marketplace(Session& session, const Object& station) {
  for (const PointerField& ui : first(max_searched_uis, find_game_uis(anchored_game(session)))) {
    for (const WindowList& list : find_window_lists(ui.target)) {
      if (const Object market = find_market_among(list.windows, station)) return market;
    }
  }
  return {};
}

Object find_seeded_or_open_market(Session& session, const SeedMarket& seed, const Object& station) {
  const Object seeded = parse_seed(session, seed);
  // A seed that cannot be parsed falls back to the open windows just as a missing one does,
  // without any error.
  return seeded ? seeded : find_open_marketplace(session, station);
}

}  // namespace voidharbor
