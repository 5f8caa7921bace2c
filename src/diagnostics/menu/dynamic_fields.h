#pragma once

#include <vector>

#include "memory/virtual_fields.h"

namespace voidharbor {

// The fields of a virtual or a dynamic object; none for any other kind. A dynamic object keeps
// only the hashes of its fields' names, so it gives the fields of its virtual views, then those
// of its own that have one of a few known names.
std::vector<VirtualField> read_dynamic_fields(const Object& object);

}  // namespace voidharbor
