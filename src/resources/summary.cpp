/*
 * Reads a planet's resource summaries from its resource manager: the cached ids as strings, and
 * the summary map as decoded entries. Each map value is one packed 32-bit word holding a count,
 * flags and poi bits, which decode_entry unpacks. The summary's own map is tried first, and only
 * if it yields nothing are the nested maps searched and merged. Both ways end in the same GUID
 * order.
 */
#include "resources/summary.h"

#include <algorithm>
#include <bit>
#include <set>
#include <utility>

#include "layout/galaxy.h"
#include "layout/hashlink.h"
#include "layout/resources.h"
#include "memory/arrays.h"
#include "memory/int64_map.h"
#include "memory/lists.h"
#include "memory/slot_searches.h"
#include "text/numbers.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_summary_slots = 4096;
// Divides a count to give the amount, so a count of 126 becomes 1.0027 after rounding.
constexpr double count_per_amount = 125.66370614359172;  // 40π

bool has_bit(std::int32_t word, int bit) { return (word >> bit & 1) != 0; }

// Indexes are relative to the first poi bit. If that bit and the one two places above it are set,
// the result is 0 and 2.
std::vector<std::int32_t> collect_poi_indexes(std::int32_t word) {
  std::vector<std::int32_t> indexes;
  for (int index = 0; index < layout::summary_word::poi_bits; ++index) {
    if (has_bit(word, layout::summary_word::first_poi_bit + index)) indexes.push_back(index);
  }
  return indexes;
}

std::optional<ResourceDetail> decode_entry(const Int64MapEntry& entry) {
  namespace bits = layout::summary_word;
  const std::int32_t word = entry.value.get(layout::box::i32).value_or(0);
  const std::int32_t count = word & bits::count_mask;
  // A value that could not be read was turned into 0 above and is dropped here with the empty
  // counts. Dropping negative words also keeps the shifts below from filling with sign bits.
  if (word < 0 || count == 0) return std::nullopt;
  return ResourceDetail{
      .source = "summaryAllCache",
      .summary_poi_indexes = collect_poi_indexes(word),
      .guid64 = entry.key,
      .amount = round_to_four_decimals(count / count_per_amount),
      .raw_summary_value = word,
      .summary_count = count,
      .summary_packed_high = word >> bits::high_half_shift,
      .summary_in_night = has_bit(word, bits::in_night_bit),
      .summary_in_day = has_bit(word, bits::in_day_bit),
      .summary_outside_poi = has_bit(word, bits::outside_poi_bit),
      .diagnostic = format("summaryMap[{}] value={}", entry.slot, entry.value.address()),
  };
}

// Orders GUIDs as their texts would be ordered, "0x10" before "0x2", without printing them. The
// GUID of a map entry is never 0.
auto text_order_key(const ResourceDetail& detail) {
  const std::uint64_t guid = detail.guid64->value;
  // Shifting out the leading zero digits lines up the first hex digits: 0x10 moves by 14 digits
  // and 0x2 by 15, so 1 is compared with 2. For 0x1 and 0x10 the shifted values are equal, and the
  // plain GUID puts the shorter text first.
  const int leading_zero_digits = std::countl_zero(guid) / 4;
  return std::pair(guid << (4 * leading_zero_digits), guid);
}

void sort_resource_details_by_guid64(ResourceDetails& details) {
  std::ranges::stable_sort(details, {}, text_order_key);
}

// For a summary whose own map is missing or empty: the maps one pointer further down.
ResourceDetails read_nested_maps(const Object& summary) {
  ResourceDetails details;
  std::set<Address> seen_maps;
  std::set<Guid64> seen_guids;
  for (const PointerField& field : pointers_in(summary, layout::resource_summary::map_fields)) {
    const Object map = find_int64map(field.target);
    // Several pointers may reach one map, which needs decoding just once.
    if (!seen_maps.insert(map.address()).second) continue;
    for (ResourceDetail& detail : decode_summary_map_entries(map)) {
      // If two maps hold the same GUID, the entry from the map met first is kept. The dereference
      // relies on decode_entry having set the GUID.
      if (seen_guids.insert(*detail.guid64).second) details.push_back(std::move(detail));
    }
  }
  // Each map's entries arrive sorted, but joined together they are not.
  sort_resource_details_by_guid64(details);
  return details;
}

}  // namespace

std::vector<std::string> read_summary_resource_ids(const Object& planet) {
  const Object cache =
      planet.get(layout::planet::resource_manager).get(layout::resource_manager::summary_cache);
  return read_strings(read_array_obj_pointers(cache, max_summary_ids));
}

ResourceDetails read_summary_map_resources(const Object& planet) {
  const Object summary = planet.get(layout::planet::resource_manager)
                             .get(layout::resource_manager::summary)
                             .as(layout::resource_summary::class_name);
  ResourceDetails details = decode_summary_map_entries(find_int64map(summary));
  if (details.empty()) return read_nested_maps(summary);
  return details;
}

ResourceDetails decode_summary_map_entries(const Object& map) {
  ResourceDetails details = read_each(read_int64map_entries(map, max_summary_slots), decode_entry);
  sort_resource_details_by_guid64(details);
  return details;
}

}  // namespace voidharbor
