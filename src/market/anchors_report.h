#pragma once

#include "market/locator.h"
#include "text/lines.h"

namespace voidharbor {

// debugMarketAnchors: four experiments in reaching the live market without its window, from the
// station or from what the market, the station and the GameState have in common.
Lines market_anchor_report(Session& session, const SeedMarket& seed);

}  // namespace voidharbor
