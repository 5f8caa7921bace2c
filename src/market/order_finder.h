#pragma once

#include "memory/value_scan.h"

namespace voidharbor {

// The objects in these regions that have one of the type records and read as a believable order,
// in ascending address order.
Objects find_market_order_objects(Session& session, Needles type_records, const Regions& regions);

}  // namespace voidharbor
