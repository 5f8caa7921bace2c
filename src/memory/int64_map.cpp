/*
 * Reads the entries of a map out of its native table. Keys and values lie in two parallel arrays,
 * which are copied whole and then paired by slot. If a link, a count or one of the arrays cannot
 * be read, the result is empty, not partial.
 */
#include "memory/int64_map.h"

#include <utility>

#include "layout/hashlink.h"
#include "memory/slot_searches.h"

namespace voidharbor {
namespace {

constexpr std::size_t map_holder_slots = 20;

}  // namespace

Object find_int64map(const Object& holder) {
  if (holder.is(layout::int64_map::class_name)) return holder;
  return find_slot_of_class(holder, layout::int64_map::class_name, map_holder_slots);
}

std::vector<Int64MapEntry> read_int64map_entries(const Object& map, std::size_t cap) {
  const Object table = map.get(layout::int64_map::table);
  const Object key_array = table.get(layout::map_table::keys);
  const Object value_array = table.get(layout::map_table::values);
  if (!key_array || !value_array) return {};

  const auto used = table.get(layout::map_table::entry_count);
  const auto slots = table.get(layout::map_table::slot_count);
  // A negative slot count cannot pass either, since it would have to be at least `used`, which is
  // at least 0.
  if (!used || !slots || *used < 0 || *used > *slots || std::cmp_greater(*slots, cap)) return {};

  const auto keys = read_values<Guid64>(map.process(), key_array.address(), *slots);
  const auto values = read_values<Address>(map.process(), value_array.address(), *slots);
  if (!keys || !values) return {};

  std::vector<Int64MapEntry> entries;
  // Entries are filtered, so an entry's slot can be higher than its position in the list.
  for (std::size_t slot = 0; slot < keys->size(); ++slot) {
    const Int64MapEntry entry{slot, (*keys)[slot], Object(map.session(), (*values)[slot])};
    if (is_guid64(entry.key.value) && entry.value) entries.push_back(entry);
  }
  return entries;
}

}  // namespace voidharbor
