// The fixture of the tests of the market and its reports.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "market/dump.h"
#include "memory/slot_searches.h"
#include "support/fixtures.h"
#include "world/galaxy.h"
#include "world/market.h"

namespace voidharbor::test {

// The player is docked at a station whose market has one item and one order. No window is open.
class MarketTest : public GameTest {
 protected:
  MarketTest() { dock_at(world, game, dock, 3); }

  Address open(Address shown) { return show_windows(world, game, {market_window(world, shown)}); }

  // Where an array keeps one of its elements.
  Address element_of(Address array, std::size_t index) {
    return world.word(array + 0x10) + 0x18 + 8 * index;
  }

  // Parts of several reports that have tests of their own.
  Lines dump_of(Address dumped, std::string_view indent) {
    Lines lines;
    add_lines(lines, dump_marketplace(read_marketplace(at(dumped))).lines, indent);
    return lines;
  }
  std::string owners_of(Address address, std::uint64_t distance = 0x300, std::size_t count = 5) {
    return join(backscan_owner_objects(session(), address, distance, count), "; ");
  }

  static Lines in_a_row(const std::vector<Lines>& parts) {
    Lines lines;
    for (const Lines& part : parts) add_lines(lines, part);
    return lines;
  }

  static Lines starting_with(std::string_view start, Lines lines) {
    std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
    return lines;
  }

  // From the first line that starts with `first`, up to the next that starts with `next`, if any.
  static Lines section(const Lines& lines, std::string_view first, std::string_view next = "\n") {
    const auto find = [&](auto from, std::string_view start) {
      return std::find_if(from, lines.end(), [&](auto& line) { return line.starts_with(start); });
    };
    const auto begin = find(lines.begin(), first);
    return {begin, find(begin, next)};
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
