// The game's hash maps from 64-bit identifiers to objects.
#pragma once

#include <cstddef>
#include <vector>

#include "memory/object.h"

namespace voidharbor {

struct Int64MapEntry {
  std::size_t slot;  // in the native table
  Guid64 key;
  Object value;
};

// `holder` itself if it is an Int64Map, or else the first one that its first words point at.
Object find_int64map(const Object& holder);

// The slots whose key is an identifier and whose value a plausible pointer, in table order. Empty
// when the table has more than `cap` slots or cannot be read. The map's class is not tested.
std::vector<Int64MapEntry> read_int64map_entries(const Object& map, std::size_t cap);

}  // namespace voidharbor
