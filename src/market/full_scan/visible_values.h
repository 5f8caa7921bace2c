#pragma once

#include "memory/session.h"
#include "text/lines.h"

namespace voidharbor {

// Searches the regions for the bytes that the known trade rows have in an item, an order and a
// market item. This needs no class and no pointer, so it works when a patch has changed them all.
Lines visible_value_pattern_scan(Session& session, const Regions& regions);

}  // namespace voidharbor
