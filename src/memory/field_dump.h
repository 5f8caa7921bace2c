// Prints an object whose layout is not known, with every reading of each word that looks right.
#pragma once

#include <cstdint>

#include "memory/object.h"
#include "text/lines.h"

namespace voidharbor {

// One line for each word from offset `start` up to `start + span`, readable or not.
Lines dump_object_fields(const Object& object, std::uint64_t start, std::uint64_t span);

// The parts of a line that describe an ArrayObj: its length and its first elements.
Lines dump_array_summary(const Object& array);

}  // namespace voidharbor
