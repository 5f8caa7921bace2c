#pragma once

#include "market/objects.h"
#include "text/lines.h"

namespace voidharbor {

struct MarketDump {
  Lines lines;
  bool has_orders = false;  // among the buckets that it shows
};

// Prints whatever lies there as if it were a market: its fields, its item index and its orders.
MarketDump dump_marketplace(const Marketplace& market);

}  // namespace voidharbor
