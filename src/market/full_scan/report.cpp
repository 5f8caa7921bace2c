/*
 * Searches the process's private memory by class and by value, and prints what it finds about
 * markets, orders and items. FullScan gathers the setting once, at construction, and its steps
 * then append to one shared list of lines in a fixed order. Markets, orders and items are found
 * through the type records of their classes, whereas the last step looks for the raw values of
 * known trade rows and needs no type at all. Many findings carry the likely owners of their
 * address, so that a path to the market can be traced by hand.
 */
#include "market/full_scan/report.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "layout/galaxy.h"
#include "layout/market.h"
#include "market/class_finder.h"
#include "market/dump.h"
#include "market/full_scan/visible_values.h"
#include "market/known_rows.h"
#include "market/order_finder.h"
#include "market/report_texts.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "memory/object_texts.h"
#include "platform/stopwatch.h"

namespace voidharbor {
namespace {

// Printed with the results, because a count equal to it may mean that the search stopped early.
constexpr std::size_t max_references = 2048;
constexpr std::size_t max_shown_references = 64;
constexpr std::size_t max_objects = 16384;
// Plain markets have no orders, are not the seed and do not belong to the current station.
constexpr std::size_t max_plain_markets = 24;
constexpr std::size_t max_examined_orders = 256;
constexpr std::size_t few_orders = 64;  // up to this many are shown, known or not
constexpr std::size_t max_examined_items = 512;

// Returns the name of the first known row that the predicate accepts, so where two rows fit, the
// earlier one wins.
std::optional<std::string_view> known_item_name(auto matches) {
  const auto known = std::ranges::find_if(KNOWN_MARKET_ITEMS, matches);
  if (known == KNOWN_MARKET_ITEMS.end()) return std::nullopt;
  return known->name;
}

// Serves for one run. The list of regions is taken once, so the searches all cover the same memory
// and the printed totals hold for each of them.
class FullScan {
 public:
  FullScan(Session& session, const SeedMarket& seed)
      : session_(session),
        seed_(parse_seed(session, seed)),
        here_(read_whereabouts(session)),
        regions_(list_scannable_regions(*session.process, RegionScope::private_only)) {}

  // Callable only on a temporary or a moved object, since it moves the lines out at the end and
  // leaves nothing to run again.
  Lines run() && {
    add_setting();
    add_seed();
    add_candidates(add_markets());
    add_orders();
    add_items();
    add_lines(lines_, visible_value_pattern_scan(session_, regions_));
    return std::move(lines_);
  }

 private:
  void add_setting() {
    // This assigns the list and does not append, so the step has to stay first: lines added before
    // it would be lost.
    lines_ = {"fullScan=all readable private regions", source_offsets_line()};
    if (here_.location) lines_.push_back(station_location_line(*here_.location));
    if (const Object& station = here_.station) {
      const Object guess = station.get(layout::station::market_guess);
      add_line(lines_, "station={} class={} oldMarket(+0x{:X})={} oldMarketClass={}",
               station.address(), class_or_dash(station), layout::station::market_guess.offset,
               pointer_or_dash(guess), class_or_dash(guess));
    }
    add_line(lines_, "privateRegions={} privateBytes={} maxRegionBytes={}", regions_.size(),
             total_size(regions_), max_scanned_region_size);
  }

  void add_seed() {
    if (!seed_) return lines_.push_back("seedMarket=<none>");
    const Marketplace market = read_marketplace(seed_);
    add_line(lines_, "seedMarket={} class={} parentClass={} orderUID={}", seed_.address(),
             class_or_dash(seed_), class_or_dash(market.parent), or_dash(market.order_uid));
    add_lines(lines_, dump_marketplace(market).lines, "  seed ");

    // Places that hold the seed's address show which objects might lead to it.
    const auto references = find_references({seed_}, "trade-full-seed-market-refs");
    add_line(lines_, "seedMarketRefs={} hitLimit={}", references.size(), max_references);
    for (const auto& [place, value] : first(max_shown_references, references)) {
      add_line(lines_, "  seedMarketRef loc={} value={} ownerBackscan=[{}]", place, value,
               owners(place));
    }
  }

  Objects add_markets() {
    constexpr layout::ClassName name = layout::marketplace::class_name;
    // The type line is written while this argument is evaluated, so it comes before the line with
    // the market counts.
    const Objects markets =
        find_objects_of_class_by_type_scan(session_, add_types("marketplaceTypes", name), name,
                                           regions_, max_objects, {"trade-full-marketplaces"});

    const auto references = find_references(markets, "trade-full-marketplace-refs");
    add_line(lines_, "marketplacesFull={} marketplaceRefs={} refHitLimit={}", markets.size(),
             references.size(), max_references);
    for (const auto& [place, market] : first(max_shown_references, references)) {
      add_line(lines_, "  marketplaceRef loc={} market={} ownerBackscan=[{}]", place, market,
               owners(place));
    }
    return markets;
  }

  void add_candidates(const Objects& markets) {
    std::size_t with_orders = 0;
    std::size_t at_station = 0;
    std::size_t plain = 0;
    for (const Object& object : markets) {
      const Marketplace market = read_marketplace(object);
      // The dump is made even for markets that are not shown, because it is what tells whether
      // there are orders.
      const MarketDump dump = dump_marketplace(market);
      const bool is_seed = object.same_as(seed_);
      const bool is_at_station = market.parent.same_as(here_.station);
      with_orders += dump.has_orders;
      at_station += is_at_station;
      // The counter comes last, so that markets of interest do not use up the allowance: && stops
      // at the first false term and leaves the counter alone. The 24th plain market is still shown
      // (24 > 24 is false), the 25th is skipped. The totals have been updated by then and thus
      // include the skipped ones.
      if (!dump.has_orders && !is_seed && !is_at_station && ++plain > max_plain_markets) continue;

      add_line(lines_, "marketplaceFullCandidate={} hasOrders={} isSeed={} isCurrentStation={}",
               object.address(), dump.has_orders, is_seed, is_at_station);
      add_lines(lines_, dump.lines, "  ");
    }
    add_line(lines_, "nonEmptyMarketplacesFull={} currentStationMarketplaces={}", with_orders,
             at_station);
  }

  void add_orders() {
    const Objects orders = find_market_order_objects(
        session_, add_types("marketOrderTypes", layout::market_order::class_name), regions_);
    add_line(lines_, "marketOrderObjectsFull={}", orders.size());

    for (const Object& object : first(max_examined_orders, orders)) {
      const MarketOrder order = read_market_order(object);
      // Quantity and price must both agree with the same row; one of them alone gives no target.
      const auto target = known_item_name([&](const KnownMarketItem& known) {
        return order.quantity == known.quantity && order.price_cents == known.unit_price_cents;
      });
      // Decided by the number of all orders found. With 64, each is printed, and one without a
      // known row has a dash as its target; with 65, only those that match a known row are.
      if (!target && orders.size() > few_orders) continue;
      add_line(lines_, "  marketOrderObject={} class={} target={} {} ownerBackscan=[{}]",
               object.address(), class_or_dash(object), or_dash(target),
               order_with_price_text(order), owners(object.address()));
    }
  }

  void add_items() {
    constexpr layout::ClassName name = layout::market_item::class_name;
    const Objects items =
        find_objects_of_class_by_type_scan(session_, add_types("marketItemTypes", name), name,
                                           regions_, max_objects, {"trade-full-market-items"});
    add_line(lines_, "marketItemObjectsFull={}", items.size());

    // Counts matches among the examined items alone, so it can be lower than the number in memory
    // when more than 512 were found.
    std::size_t matches = 0;
    for (const Object& object : first(max_examined_items, items)) {
      const MarketItem item = read_market_item(object);
      // Items are recognised by guid, so their price and amount play no part here, unlike with the
      // orders.
      const auto target = known_item_name(
          [&](const KnownMarketItem& known) { return item.ref.guid64 == known.guid64; });
      if (!target) continue;
      ++matches;
      add_line(lines_, "  marketItemObject={} target={} {} index={} {} ownerBackscan=[{}]",
               object.address(), *target, traded_item_text(item), or_dash(item.key),
               item_history_text(item), owners(object.address()));
    }
    add_line(lines_, "visibleMarketItemMatches={}", matches);
  }

  // Prints the types as well as returning them, so that an empty search can be told apart from a
  // class whose type was not found.
  std::vector<Address> add_types(std::string_view label, layout::ClassName class_name) {
    const auto types = find_type_pointers_by_class_name(session_, class_name);
    add_line(lines_, "{}=[{}]", label, join(types));
    return types;
  }

  // Looks for the objects' addresses as stored values, within the same regions as the other steps.
  std::vector<ScanHit> find_references(const Objects& objects, const std::string& phase) const {
    return scan_local_regions_for_values(*session_.process, pointers_among(objects), regions_,
                                         max_references, {phase});
  }

  std::string owners(Address address) const {
    return owners_text(session_, address, long_backscan);
  }

  // Members are initialised in this order, whatever the order in the constructor's list.
  Session& session_;
  const Object seed_;
  const Whereabouts here_;
  const Regions regions_;
  Lines lines_;
};

}  // namespace

Lines trade_nexus_full_scan_report(Session& session, const SeedMarket& seed) {
  // Started before the object is built, so the time includes resolving the seed and listing the
  // regions.
  const Stopwatch stopwatch;
  Lines lines = FullScan(session, seed).run();
  add_line(lines, "elapsedMs={}", static_cast<std::uint64_t>(stopwatch.milliseconds()));
  return lines;
}

}  // namespace voidharbor
