/*
 * Tests four routes to a market object that has already been found by its seed or its open window,
 * and prints what each route yields. The market serves as the known answer: the experiments walk
 * pointer fields and compare the targets with it. Experiment B also feeds the later ones, since
 * the objects that it finds in common between the roots are the starting points of the registry
 * search in C and of the host walk in D. Without a market the report ends early, and without a
 * station only experiment A is left out.
 */
#include "market/anchors_report.h"

#include <algorithm>
#include <map>
#include <ranges>
#include <utility>

#include "anchors/anchors.h"
#include "layout/game.h"
#include "layout/market.h"
#include "market/report_texts.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "memory/object_texts.h"

namespace voidharbor {
namespace {

// How far into each object the experiments look.
constexpr layout::Window station_search{0, 0x2400};
// Experiment C goes two levels down: this window covers the shared object itself, the next one its
// direct children.
constexpr layout::Window root_search{0, 0x200};
constexpr layout::Window root_child_search{0, 0x100};
// Both host windows start one word in, which leaves out the type pointer at the head of a HashLink
// object.
constexpr layout::Window host_search{layout::word_size, 0x2F8};
constexpr layout::Window host_child_search{layout::word_size, 0x118};

// Experiment C searches this many of the shared objects, taken from the front of the list that B
// returns.
constexpr std::size_t max_searched_roots = 3;
constexpr std::size_t max_registry_slots = 200'000;
// A map with fewer entries is not reported as a registry; 49 are too few, 50 are enough.
constexpr std::size_t min_registry_entries = 50;
// Finding the class of a value means further reads of the other process, so in a large map only
// the entries up to this limit are classified.
constexpr std::size_t max_classified_entries = 8000;
constexpr std::size_t max_shown_references = 16;

bool is_marketplace(const Object& object) { return object.is(layout::marketplace::class_name); }

std::string with_class(const Object& object) {
  return format("{} ({})", object.address(), class_or_dash(object));
}

// The last value compares two independent findings, the parent that the market itself names and
// the station from the whereabouts, so false means that the market belongs elsewhere or that one
// of them is not known.
std::string market_line(const Marketplace& market, const Object& station) {
  return format(
      "market={} class={} orders={} itemIndex={} orderUID={} parentState={} parentClass={} "
      "parentMatchesStation={}",
      market.object.address(), class_or_dash(market.object), pointer_or_dash(market.orders),
      pointer_or_dash(market.item_index), or_dash(market.order_uid), pointer_or_dash(market.parent),
      class_or_dash(market.parent), market.parent.same_as(station));
}

// A: does a field of the station point at the market?
void add_station_fields(const Object& station, const Object& live_market, Lines& lines) {
  // Hits are gathered apart from the output, because the summary line with both counts has to come
  // before them.
  Lines exact, others;
  for (const auto& [offset, target] : pointers_in(station, station_search)) {
    if (target.same_as(live_market)) {
      add_line(exact, "  station+0x{:X} == live market {}  <-- Station.market field", offset,
               target.address());
    } else if (is_marketplace(target)) {
      // Another market in the station's fields is read as well, so that its parent and bucket
      // count show whether it belongs to this station.
      const Marketplace other = read_marketplace(target);
      add_line(
          others, "  station+0x{:X} -> st.Marketplace {} parentMatchesStation={} orderBuckets={}",
          offset, target.address(), other.parent.same_as(station), read_bucket_list(other).size());
    }
  }
  add_line(lines, "expA stationScan=0x{:X} exactLiveMarketHits={} anyMarketplaceFieldHits={}",
           station_search.size, exact.size(), others.size());
  add_lines(lines, exact);
  add_lines(lines, others);
  lines.push_back(market_guess_line(station));
}

// B: what do the roots hold in the same inherited field? That should be their network host.
Objects add_shared_fields(Session& session, std::initializer_list<Root> roots, Lines& lines) {
  // Counts by offset and target together. If the station and the GameState both hold object X at
  // +0x20, that key reaches 2; if one holds X at +0x20 and the other at +0x28, the two keys stay
  // at 1 and X is not shared.
  std::map<std::pair<std::uint64_t, Address>, int> holders;
  for (const Root& root : roots) {
    for (const auto& [offset, target] : pointers_in(root.object, layout::state::inherited_fields)) {
      add_line(lines, "expB {}+0x{:X}={}", root.name, offset, with_class(target));
      ++holders[{offset, target.address()}];
    }
  }

  // The map is sorted by offset and then by address, so the shared objects come out in that order.
  // The caller depends on it, as it takes the first one for the host.
  Objects shared;
  for (const auto& [field, count] : holders) {
    const Object target(session, field.second);
    // An object shared at two offsets is listed once, at the lower one, so that its registries are
    // not searched twice.
    if (count < 2 || position_in(shared, target)) continue;
    add_line(lines, "expB sharedBaseSlot +0x{:X} -> {} sharedBy={}", field.first,
             with_class(target), count);
    shared.push_back(target);
  }
  if (shared.empty()) {
    lines.push_back("expB: no shared base-slot pointer (host/db root) across anchors");
  }
  return shared;
}

// Absent unless the object reads as a map large enough to be a registry of the game's objects.
std::optional<std::string> registry_text(const Object& map, const Object& live_market) {
  const auto entries = read_int64map_entries(map, max_registry_slots);
  if (entries.size() < min_registry_entries) return std::nullopt;
  const auto is_live = [&](const Object& value) { return value.same_as(live_market); };
  // The live market is looked for among all entries that were read, but markets are counted only
  // up to the classification limit, hence the ~ in the label. With 10,000 entries, the last 2,000
  // can still set marketInMap but add nothing to the count.
  return format("INT64MAP entries={} marketInMap={} marketplaceValues~={}", entries.size(),
                std::ranges::any_of(entries, is_live, &Int64MapEntry::value),
                std::ranges::count_if(entries | std::views::take(max_classified_entries),
                                      is_marketplace, &Int64MapEntry::value));
}

// C: does a registry below a shared object list the market?
void add_registries(const Object& root, const Object& live_market, Lines& lines) {
  Lines found;
  for (const auto& [offset, child] : pointers_in(root, root_search)) {
    if (const auto text = registry_text(child, live_market)) {
      add_line(found, "  root+0x{:X} -> {} {}", offset, with_class(child), *text);
      // A child that is itself a registry is not searched for further maps.
      continue;
    }
    for (const auto& [inner_offset, map] : pointers_in(child, root_child_search)) {
      if (const auto text = registry_text(map, live_market)) {
        add_line(found, "  root+0x{:X}({})+0x{:X} -> {} {}", offset, class_or_dash(child),
                 inner_offset, map.address(), *text);
      }
    }
  }
  if (found.empty()) found = {"  no Int64Map (refs/db) found within root or its direct children"};
  add_line(lines, "expC root={}: scanning for a refs/db Int64Map holding the market",
           with_class(root));
  add_lines(lines, found);
}

// D: is the market kept by a database, and can the host reach it in two steps?
std::string database_line(const Object& market) {
  namespace fields = layout::marketplace;
  // Either pointer is enough for dbManaged: an object without a key counts, and so does a key
  // without an object.
  const Object object = market.get(fields::database_object);
  const Object key = market.get(fields::database_key);
  const auto flags = market.get(fields::database_flags);
  return format(
      "expD market.databaseObject(+0x{:X})={} databaseKey(+0x{:X})={} databaseFlags(+0x{:X})={} "
      "=> dbManaged={}",
      fields::database_object.offset, text_or(object.pointer(), "null"),
      fields::database_key.offset, text_or(key.pointer(), "null"), fields::database_flags.offset,
      or_dash(flags.transform([](std::uint32_t bits) { return format("0x{:X}", bits); })),
      object || key);
}

// The live market is left out of the second count, which counts fields and not distinct objects: a
// market held by two fields adds 2.
void add_host_graph(const Object& host, const Object& live_market, Lines& lines) {
  Lines references;
  std::size_t other_markets = 0;
  for (const auto& [offset, child] : pointers_in(host, host_search)) {
    const auto class_name = class_name_of(child);
    if (class_name) {
      add_line(lines, "expD host+0x{:X} -> {} ({})", offset, child.address(), *class_name);
    }
    // The child is searched even if its class has no readable name; it then appears as a dash in
    // the reference line.
    for (const auto& [inner_offset, target] : pointers_in(child, host_child_search)) {
      if (target.same_as(live_market)) {
        add_line(references, "host+0x{:X}({})+0x{:X}", offset, or_dash(class_name), inner_offset);
      } else if (is_marketplace(target)) {
        ++other_markets;
      }
    }
  }
  add_line(lines, "expD host-graph(2-level): liveMarketRefs={} marketplaceObjectsSeen={}",
           references.size(), other_markets);
  // The total above covers all references; the limit applies to the lines alone.
  add_lines(lines, first(max_shown_references, references), "  liveMarketRef at ");
}

}  // namespace

Lines market_anchor_report(Session& session, const SeedMarket& seed) {
  const Object station = read_whereabouts(session).station;
  Lines lines{format("station={} class={}", pointer_or_dash(station), class_or_dash(station))};

  const Object market = find_seeded_or_open_market(session, seed, station);
  if (!market) {
    lines.emplace_back(market_not_found_line);
    return lines;
  }
  lines.push_back(market_line(read_marketplace(market), station));

  if (station) add_station_fields(station, market, lines);
  // The names given here are the labels in the output. The three roots are objects of different
  // classes, so a pointer that they share at one offset hints at a field inherited from a common
  // base.
  const Objects shared = add_shared_fields(
      session,
      {{"market", market}, {"station", station}, {"gameState", anchored_game_state(session)}},
      lines);
  for (const Object& root : first(max_searched_roots, shared)) add_registries(root, market, lines);
  lines.push_back(database_line(market));
  if (!shared.empty()) add_host_graph(shared.front(), market, lines);
  return lines;
}

}  // namespace voidharbor
