// The sections of the trade order report, in their order. Each appends its lines.
#pragma once

#include <cstddef>
#include <vector>

#include "market/locator.h"
#include "memory/value_scan.h"
#include "text/lines.h"

namespace voidharbor {

// These two follow fields, and return how many markets they dumped.
std::size_t probe_station_market_fields(const Object& station, Lines& lines);
std::size_t probe_game_ui_windows(const Object& game, const Object& station, Lines& lines);

// The type records of an order: from the seed if one was given, however useless, or else by name.
std::vector<Address> collect_market_order_types(Session& session, const SeedMarket& seed,
                                                Lines& lines);

// The rows of the trade window that lie in the band.
void add_trade_rows(Session& session, Needles order_types, const Regions& band, Lines& lines);

// Every market that a scan can find, and what points at it from the band.
void scan_fallback_marketplaces(Session& session, const Regions& band, Lines& lines);

}  // namespace voidharbor
