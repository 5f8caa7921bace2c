// The fixture of the tests of the market and its reports.
#pragma once

#include <string>
#include <string_view>

#include "market/dump.h"
#include "memory/slot_searches.h"
#include "support/fixtures.h"
#include "world/galaxy.h"
#include "world/market.h"

namespace voidharbor::test {

inline const std::string offsets_line =
    "sourceOffsets game.ui=+0x60 gameUI.windows=+0x40 state.parentState=+0x50 "
    "station.market(oldGuess)=+0x210 marketplace.orders=+0x70 marketplace.itemIndex=+0x78 "
    "marketplace.orderUID=+0x80";

// The player is docked at a station whose market has one item and one order. No window is open.
class MarketTest : public GameTest {
 protected:
  MarketTest() { dock_at(world, game, dock, 3); }

  Address open(Address shown) { return show_windows(world, game, {market_window(world, shown)}); }

  // Parts of several reports that have tests of their own.
  Lines dump_of(Address dumped, std::string_view indent) {
    Lines lines;
    add_lines(lines, dump_marketplace(read_marketplace(at(dumped))).lines, indent);
    return lines;
  }
  std::string owners_of(Address address, std::uint64_t distance = 0x300, std::size_t count = 5) {
    return join(backscan_owner_objects(session(), address, distance, count), "; ");
  }

  const Address dock = station(world, "Horizon");
  const Address gem = item(world, fair_gemstone);
  const Address listing = market_item(world, {gem, 1, 1999.5, 2.5, 900.125});
  const Address order = market_order(world, {7, 4, 2000, 12.5, game.corpo, game.player});
  const Address market = marketplace(world, {dock, 42, {{listing}}, {{}, {order}}});

  const Address bucket_list = world.word(market + 0x70);
  const Address item_index = world.word(market + 0x78);
};

}  // namespace voidharbor::test
