#pragma once

#include "market/locator.h"
#include "text/lines.h"

namespace voidharbor {

// debugMarketSnapshot: what scanMarketplace would read, in tab-separated lines that can be held
// against the game's trade window.
Lines market_snapshot_report(Session& session, const SeedMarket& seed);

}  // namespace voidharbor
