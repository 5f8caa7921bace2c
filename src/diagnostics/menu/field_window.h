#pragma once

#include "memory/object.h"
#include "text/lines.h"

namespace voidharbor {

// The main menu's own fields and what they point at, for a person to see where the realms went.
Lines dump_field_window(const Object& menu);

}  // namespace voidharbor
