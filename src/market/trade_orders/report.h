#pragma once

#include "market/locator.h"
#include "text/lines.h"

namespace voidharbor {

// debugTradeNexusOrders: looks for the live market by following fields and, failing that, for its
// orders by scanning the heap around the station. The seed names an order or its type record.
Lines trade_nexus_orders_report(Session& session, const SeedMarket& seed);

}  // namespace voidharbor
