/*
 * Finds marketplace objects by scanning for words that hold a type pointer of their class, then
 * reports each one's contents. The type pointers come from a search by class name, the hits on
 * them are turned into market objects, and the addresses of those objects become the needles of a
 * second scan over the heap band. The search for the markets is not confined to the band, so a
 * market can be listed although nothing in the band points at it.
 */
#include "layout/market.h"
#include "market/class_finder.h"
#include "market/dump.h"
#include "market/report_texts.h"
#include "market/trade_orders/sections.h"
#include "memory/arrays.h"
#include "memory/lists.h"

namespace voidharbor {
namespace {

constexpr std::uint64_t type_window = 0x400'0000;
constexpr std::size_t max_type_hits = 1024;
constexpr std::size_t max_markets = 128;
constexpr std::size_t max_references = 128;
constexpr std::size_t max_shown_references = 32;

Objects find_markets(Session& session, Needles types) {
  auto hits = scan_near_for_values(*session.process, types, type_window, max_type_hits,
                                   {"trade-marketplace-objects"});
  // The wide scan runs only when the near one gives no hit at all. Near hits that later prove not
  // to be marketplaces still keep it from running.
  if (hits.empty()) {
    hits = scan_regions_for_values(*session.process, types, RegionScope::private_only,
                                   max_type_hits, {"trade-marketplace-objects-all-private"});
  }
  return objects_of_class_among(session, hits, layout::marketplace::class_name, max_markets);
}

}  // namespace

void scan_fallback_marketplaces(Session& session, const Regions& band, Lines& lines) {
  const auto types = find_type_pointers_by_class_name(session, layout::marketplace::class_name);
  lines.push_back("underlyingMarketScan=st.Marketplace.orders/itemIndex");
  add_line(lines, "marketplaceTypes=[{}]", join(types));
  if (types.empty()) return lines.push_back("no st.Marketplace type pointers found");

  const Objects markets = find_markets(session, types);
  const auto references =
      scan_local_regions_for_values(*session.process, pointers_among(markets), band, max_references,
                                    {"trade-marketplace-station-band-refs"});
  add_line(lines, "marketplaces={} stationBandRefs={}", markets.size(), references.size());
  // The count above covers the whole result of the scan, while at most 32 references get a line
  // and an owner search.
  for (const auto& [place, market] : first(max_shown_references, references)) {
    add_line(lines, "  marketRef loc={} market={} ownerBackscan=[{}]", place, market,
             owners_text(session, place, short_backscan));
  }

  std::size_t with_orders = 0;
  for (const Object& market : markets) {
    const MarketDump dump = dump_marketplace(read_marketplace(market));
    add_lines(lines, dump.lines);
    with_orders += dump.has_orders;
  }
  add_line(lines, "nonEmptyMarketplaces={}", with_orders);
}

}  // namespace voidharbor
