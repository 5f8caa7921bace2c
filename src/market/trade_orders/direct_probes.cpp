/*
 * Looks for markets in the fields of the station and in the windows of the game's UI, and writes
 * down each step as it goes. Unlike find_open_marketplace, it does not stop at the first match,
 * and it also prints markets of other stations, marked by parentMatchesStation. Both probes return
 * how many market fields they dumped. A market that is reached by two ways is printed and counted
 * twice. The counts of slots and candidates are taken before the caps cut the lists, so a report
 * shows when something was left out.
 */
#include <algorithm>
#include <functional>
#include <string_view>

#include "layout/game.h"
#include "layout/market.h"
#include "layout/ui.h"
#include "market/dump.h"
#include "market/report_texts.h"
#include "market/trade_orders/sections.h"
#include "memory/lists.h"
#include "memory/object_texts.h"

namespace voidharbor {
namespace {

// How far into the station object the search for market pointers goes: 0x900 is 2304 bytes.
constexpr std::uint64_t station_span = 0x900;
constexpr std::size_t max_station_markets = 16;
constexpr std::size_t max_window_markets = 8;
constexpr std::size_t max_shown_lists = 3;
constexpr std::size_t max_shown_windows = 32;

struct WindowArrayCandidate {
  WindowList list;
  std::size_t window_like;
};

// A class name that cannot be read is not window-like, so callers may use the name once this
// returns true.
bool is_window_like_class(const std::optional<std::string>& name) {
  return name &&
         (name->starts_with(layout::window::class_prefix) || name == layout::window::base_class);
}

// The caller cuts the list to its cap beforehand, so the returned size is the number of markets
// dumped and not the number found.
std::size_t dump_market_fields(const std::vector<PointerField>& fields, std::string_view indent,
                               std::string_view label, const Object& station, Lines& lines) {
  for (const auto& [offset, target] : fields) {
    const Marketplace market = read_marketplace(target);
    add_line(lines, "{}{} +0x{:X}={} {} parentMatchesStation={}", indent, label, offset,
             target.address(), parent_text(market), market.parent.same_as(station));
    // The dump is indented two spaces deeper than the line that names its field, whatever the
    // level of the caller.
    add_lines(lines, dump_marketplace(market).lines, format("{}  ", indent));
  }
  return fields.size();
}

// The lists with the most windows first. The usual field counts even when it holds none.
std::vector<WindowArrayCandidate> rank_window_lists(const Object& game_ui) {
  std::vector<WindowArrayCandidate> candidates;
  for (const WindowList& list : find_window_lists(game_ui)) {
    // An array may hold anything, so it is judged by the class of its elements.
    const std::size_t window_like =
        std::ranges::count_if(list.windows, is_window_like_class, class_name_of);
    if (window_like > 0 || list.field.offset == layout::base_ui::windows.offset) {
      candidates.push_back({list, window_like});
    }
  }
  // The order matters because only the first max_shown_lists are printed. Lists with equal counts
  // keep the order in which they were found: counts of 2, 5 and 2 become 5, 2 and 2. The usual
  // field sorts last when it holds no windows, and three fuller lists push it out of the report.
  std::ranges::stable_sort(candidates, std::greater{}, &WindowArrayCandidate::window_like);
  return candidates;
}

std::size_t probe_window_list(const WindowArrayCandidate& candidate, const Object& station,
                              Lines& lines) {
  const auto& [field, windows] = candidate.list;
  add_line(lines, "    windows +0x{:X}={} class={} len={} windowLike={}", field.offset,
           field.target.address(), class_or_dash(field.target), windows.size(),
           candidate.window_like);

  std::size_t market_windows = 0;
  std::size_t dumped = 0;
  for (const auto& [index, window] : indexed(windows)) {
    const auto name = class_name_of(window);
    // The cap is on the position in the list and not on the number of lines printed. A window at
    // position 32 or later gets no line here, but the test below still finds its markets.
    if (index < max_shown_windows && is_window_like_class(name)) {
      add_line(lines, "      window[{}]={} class={}", index, window.address(), *name);
    }
    // An absent name is unequal to the class name, so windows whose class cannot be read are
    // skipped as well.
    if (name != layout::market_window::class_name) continue;

    ++market_windows;
    const auto markets = find_market_fields(window);
    add_line(lines, "      marketplaceWindow[{}]={}", index, window.address());
    add_line(lines, "        marketSlots={}", markets.size());
    dumped += dump_market_fields(first(max_window_markets, markets), "        ", "windowMarketSlot",
                                 station, lines);
  }
  add_line(lines, "      marketplaceWindows={}", market_windows);
  return dumped;
}

}  // namespace

std::size_t probe_station_market_fields(const Object& station, Lines& lines) {
  // The heading comes before the test, so the report shows that the probe ran even when there is
  // no station to search.
  add_line(lines, "stationMarketSlotScan=st.Marketplace fields scanBytes=0x{:X}", station_span);
  if (!station) {
    lines.push_back("  skipped: no current station pointer");
    return 0;
  }
  const auto markets =
      find_fields_pointing_to_class(station, station_span, layout::marketplace::class_name);
  // The search above keeps only fields that hold a market. This line prints the old field in any
  // case, so the two can be compared.
  lines.push_back(market_guess_line(station));
  add_line(lines, "  stationMarketSlots={}", markets.size());
  return dump_market_fields(first(max_station_markets, markets), "  ", "stationMarketSlot", station,
                            lines);
}

std::size_t probe_game_ui_windows(const Object& game, const Object& station, Lines& lines) {
  lines.push_back("gameUIWindowProbe=Game.ui.windows");
  if (!game) {
    lines.push_back("  skipped: Game anchor unavailable");
    return 0;
  }
  const auto uis = find_game_uis(game);
  // Taken without the class test that find_game_uis makes, so the line below shows what the usual
  // field really holds, even if that is no UI.
  const Object usual = game.get(layout::game::ui);
  add_line(lines, "  game={} uiGuess(+0x{:X})={} class={} uiSlots={}", game.address(),
           layout::game::ui.offset, pointer_or_dash(usual), class_or_dash(usual), uis.size());

  std::size_t dumped = 0;
  // The same cap as in find_open_marketplace, so the report covers the UI objects that the real
  // search would visit.
  for (const auto& [offset, ui] : first(max_searched_uis, uis)) {
    const auto candidates = rank_window_lists(ui);
    add_line(lines, "  gameUI +0x{:X}={}", offset, ui.address());
    add_line(lines, "    windowArrayCandidates={}", candidates.size());
    for (const auto& candidate : first(max_shown_lists, candidates)) {
      dumped += probe_window_list(candidate, station, lines);
    }
  }
  return dumped;
}

}  // namespace voidharbor
