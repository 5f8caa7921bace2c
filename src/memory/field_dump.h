// Prints an object whose layout is not known, with every reading of each word that looks right.
#pragma once

#include <cstddef>
#include <cstdint>

#include "memory/object.h"
#include "text/lines.h"

namespace voidharbor {

// One line for each word from offset `start` up to `start + span`, readable or not.
Lines dump_object_fields(const Object& object, std::uint64_t start, std::uint64_t span);

// The parts of a line that describe an ArrayObj: its length and its first elements.
Lines dump_array_summary(const Object& array);

// "+offset:value" for the first 4-byte fields below offset `span` that look like a count, or like a
// measure.
Lines dump_small_i32_fields(const Object& object, std::uint64_t span, std::size_t max_count);
Lines dump_small_f32_fields(const Object& object, std::uint64_t span, std::size_t max_count);

}  // namespace voidharbor
