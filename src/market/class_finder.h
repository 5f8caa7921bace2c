#pragma once

#include <vector>

#include "layout/field.h"
#include "memory/session.h"

namespace voidharbor {

// The type records of a class, and of the classes whose names begin with its name; ascending. Each
// step looks near what is already known before it searches all private memory.
std::vector<Address> find_type_pointers_by_class_name(Session& session,
                                                      layout::ClassName class_name);

}  // namespace voidharbor
