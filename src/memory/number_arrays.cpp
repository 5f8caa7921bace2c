/*
 * Copies flat number arrays out of the game and gathers the GUIDs around a holder. `read_numbers`
 * does not test the class, so its callers do. `read_guid_array_field` can offer any object to
 * `read_array_bytes_i64`, which gives nothing for one of another class.
 */
#include "memory/number_arrays.h"

#include <set>
#include <utility>

#include "layout/hashlink.h"
#include "memory/arrays.h"

namespace voidharbor {
namespace {

constexpr std::size_t guid_holder_slots = 16;

// Tries the known placements of count and data in turn. A count out of range, an empty data
// pointer or a failed read moves on to the next one, and the first block that can be read is the
// result.
template <class T>
std::vector<T> read_numbers(const Object& array, std::size_t cap) {
  for (const auto& placement : layout::array_bytes::placements) {
    const auto count = array.get(placement.count);
    if (!count || *count <= 0 || std::cmp_greater(*count, cap)) continue;
    const Object data = array.get(placement.data);
    if (!data) continue;
    if (auto values = read_values<T>(data.process(), data.address(), *count)) return *values;
  }
  return {};
}

}  // namespace

std::vector<std::int32_t> read_array_bytes_int(const Object& array, std::size_t cap) {
  return read_numbers<std::int32_t>(array.as(layout::array_bytes::int_class), cap);
}

std::vector<Guid64> read_array_bytes_i64(const Object& array, std::size_t cap) {
  const auto name = class_name_of(array);
  // An absent name differs from both classes, so an unreadable object also ends here.
  if (name != layout::array_bytes::i64_class && name != layout::array_bytes::guid_class) return {};
  std::vector<Guid64> guids = read_numbers<Guid64>(array, cap);
  std::erase(guids, Guid64{});
  return guids;
}

std::vector<Guid64> read_guid_array_field(const Object& holder, std::size_t cap) {
  std::vector<Guid64> guids;
  std::set<Guid64> seen;
  // All calls share `seen`, so the first sighting sets the order: arrays 3, 5 and 5, 7 give 3, 5,
  // 7.
  const auto gather = [&](const Object& array) {
    for (const Guid64 guid : read_array_bytes_i64(array, cap)) {
      if (seen.insert(guid).second) guids.push_back(guid);
    }
  };

  gather(holder);
  for (std::size_t slot = 0; slot < guid_holder_slots; ++slot) {
    const Object child = holder.slot(slot);
    gather(child);
    gather(find_child_by_class(child, layout::array_bytes::guid_class, guid_holder_slots));
    gather(find_child_by_class(child, layout::array_bytes::i64_class, guid_holder_slots));
  }
  return guids;
}

}  // namespace voidharbor
