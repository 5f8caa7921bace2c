#pragma once

#include "market/locator.h"
#include "text/lines.h"

namespace voidharbor {

// debugTradeNexusFullScan: assumes nothing about where the market hangs, and searches all private
// memory for markets, orders, market items and the values of the known trade rows.
Lines trade_nexus_full_scan_report(Session& session, const SeedMarket& seed);

}  // namespace voidharbor
