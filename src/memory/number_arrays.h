// Flat arrays of numbers. One that is of another class, longer than `cap` or unreadable is empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "memory/object.h"

namespace voidharbor {

std::vector<std::int32_t> read_array_bytes_int(const Object& array, std::size_t cap);

// The elements of an I64 or GUID array that are not 0.
std::vector<Guid64> read_array_bytes_i64(const Object& array, std::size_t cap);

// The distinct GUIDs of `holder` itself and of the arrays up to two pointers below it, in the
// order found. `cap` applies to each array.
std::vector<Guid64> read_guid_array_field(const Object& holder, std::size_t cap);

}  // namespace voidharbor
