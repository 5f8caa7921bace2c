/*
 * Looks for the numbers of known trade rows as raw bytes, without relying on any class. A row
 * gives three patterns, and all patterns go into a single scan call. For a hit, the kind of its
 * pattern supplies the field's offset, from which the surrounding object is derived, and the
 * function that describes that object. A hit may be a chance match, so the lines name the
 * candidate's class for the reader to judge.
 */
#include "market/full_scan/visible_values.h"

#include <span>
#include <string_view>

#include "layout/items.h"
#include "layout/market.h"
#include "market/known_rows.h"
#include "market/report_texts.h"
#include "memory/lists.h"
#include "memory/multi_pattern_scan.h"
#include "memory/object_texts.h"

namespace voidharbor {
namespace {

// Limits the addresses kept for a pattern, of which the next constant lets 12 be printed.
constexpr std::size_t sample_limit = 64;
constexpr std::size_t max_shown_hits = 12;

std::string describe_item(const Object& candidate) {
  const ItemRef ref = describe_item_ref(candidate);
  return format("itemCandidate={} itemClass={} guid64={}", pointer_or_dash(candidate),
                or_dash(ref.class_name), or_dash(ref.guid64));
}

std::string describe_order(const Object& candidate) {
  return format("orderCandidate={} class={} {}", pointer_or_dash(candidate),
                class_or_dash(candidate), order_numbers_text(read_market_order(candidate)));
}

std::string describe_market_item(const Object& candidate) {
  const MarketItem item = read_market_item(candidate);
  return format("marketItemCandidate={} class={} {} index={} {}", pointer_or_dash(candidate),
                class_or_dash(candidate), traded_item_text(item), or_dash(item.key),
                item_averages_text(item));
}

// Ties a pattern to the way its hits are read, so that a new kind needs only a constant and a
// describe function.
struct PatternKind {
  std::string_view name;
  std::uint64_t field_offset;  // of the pattern, in the object that holds it
  std::string (*describe)(const Object&);
};

constexpr PatternKind guid_kind{"guid64", layout::item::guid.offset, describe_item};
// The pattern starts at the quantity and expects the price in the bytes right after it.
constexpr PatternKind order_kind{"orderPair", layout::market_order::quantity.offset,
                                 describe_order};
// Here the price comes first, the reverse of an order.
constexpr PatternKind market_item_kind{"marketItemPair", layout::market_item::price.offset,
                                       describe_market_item};

struct VisibleValuePattern {
  PatternKind kind;
  std::string_view target;
  std::string label;
  std::vector<std::byte> bytes;
};

// Both values must have the same type, since T is deduced from all of them. The bytes are copied
// in memory order, because the list's storage ends with the calling expression and a view of it
// would dangle.
template <class T>
std::vector<std::byte> bytes_of(std::initializer_list<T> values) {
  const auto bytes = std::as_bytes(std::span(values));
  return {bytes.begin(), bytes.end()};
}

std::vector<VisibleValuePattern> build_patterns() {
  std::vector<VisibleValuePattern> patterns;
  for (const auto& [name, guid, quantity, price] : KNOWN_MARKET_ITEMS) {
    patterns.push_back({guid_kind, name, format("guid64:{}", name), bytes_of({guid})});
    patterns.push_back({order_kind, name, format("orderPair:{}:{}:{}", name, quantity, price),
                        bytes_of({quantity, price})});
    // Market items hold these numbers as doubles, so the pair is converted and takes 16 bytes;
    // searching for the integers would miss it.
    patterns.push_back({market_item_kind, name,
                        format("marketItemPair:{}:{}:{}", name, price, quantity),
                        bytes_of({static_cast<double>(price), static_cast<double>(quantity)})});
  }
  return patterns;
}

std::string hit_line(Session& session, const PatternKind& kind, Address hit) {
  // Steps back from the hit to the start of the object: a field at offset 0x10 that is hit at
  // 0x5010 gives 0x5000.
  const Object candidate = object_around(session, hit, kind.field_offset);
  return format("    hit={} {} ownerBackscan=[{}]", hit, kind.describe(candidate),
                owners_text(session, hit, long_backscan));
}

}  // namespace

Lines visible_value_pattern_scan(Session& session, const Regions& regions) {
  const std::vector<VisibleValuePattern> patterns = build_patterns();
  // The needles are views of the bytes owned by the patterns, which therefore must stay alive and
  // unchanged until the scan is done.
  std::vector<ByteView> needles;
  for (const VisibleValuePattern& pattern : patterns) needles.emplace_back(pattern.bytes);
  const auto matches = scan_for_patterns(*session.process, needles, regions, sample_limit);

  Lines lines{format("visibleValuePatternScan patterns={} regions={} bytes={}", patterns.size(),
                     regions.size(), total_size(regions))};
  // Results are matched to patterns by position, so needles and patterns must keep the same order.
  for (const auto& [index, pattern] : indexed(patterns)) {
    add_line(lines, "  pattern label={} kind={} target={} hits={} sampleLimit={}", pattern.label,
             pattern.kind.name, pattern.target, matches[index].count, sample_limit);
    for (const Address hit : first(max_shown_hits, matches[index].samples)) {
      lines.push_back(hit_line(session, pattern.kind, hit));
    }
  }
  return lines;
}

}  // namespace voidharbor
