/*
 * Builds the trade order report as one list of lines, going from direct reads to heap scans. The
 * location and the station lead to an anchor address, and the anchor picks the 512 MiB band of
 * heap that the scans are given. Probes that follow fields run first, and a market found by them
 * ends the report. Otherwise the order types are collected, and they must exist before rows and
 * fallback marketplaces are looked for. Each step appends to the same list, so an early return
 * keeps what was written so far.
 */
#include "market/trade_orders/report.h"

#include "anchors/anchors.h"
#include "layout/galaxy.h"
#include "layout/items.h"
#include "layout/market.h"
#include "market/report_texts.h"
#include "market/trade_orders/sections.h"
#include "memory/object_texts.h"

namespace voidharbor {
namespace {

// Objects that were made at about the same time lie in the same block of this size.
constexpr std::uint64_t band_size = 0x2000'0000;

Lines layout_lines() {
  namespace order = layout::market_order;
  // The last two lines are made from layout values alone, so they show which offsets are assumed
  // even when nothing can be read from the process.
  return {
      source_offsets_line(),
      format("sourceOffsets marketOrder.uid=+0x{:X} qty=+0x{:X} unitPriceCents=+0x{:X} "
             "timeout=+0x{:X} "
             "corpo=+0x{:X} player=+0x{:X}",
             order::uid.offset, order::quantity.offset, order::price.offset, order::timeout.offset,
             order::corpo.offset, order::player.offset),
      format("uiRowShape itemSlot=rowRef-0x{:X} orderSlot=rowRef+0x0 itemGuid64=item+0x{:X}",
             layout::trade_row::item_before_order, layout::item::guid.offset),
  };
}

std::string field_line(std::string_view name, auto field, const Object& target) {
  return format("{}(+0x{:X})={} class={}", name, field.offset, pointer_or_dash(target),
                class_or_dash(target));
}

Lines station_lines(const Object& station) {
  if (!station) return {"station=<none>; using GameState heap band fallback"};

  namespace fields = layout::marketplace;
  const Marketplace guess = read_marketplace(station.get(layout::station::market_guess));
  Lines lines{
      format("station={} class={}", station.address(), class_or_unknown(station)),
      field_line("station.market", layout::station::market_guess, guess.object),
  };
  // Without a market object there is nothing to read the inner fields from, so the section ends
  // with the station.market line.
  if (guess.object) {
    lines.push_back(field_line("market.orders", fields::orders, guess.orders));
    lines.push_back(field_line("market.itemIndex", fields::item_index, guess.item_index));
    add_line(lines, "market.orderUID(+0x{:X})={}", fields::order_uid.offset,
             or_dash(guess.order_uid));
  }
  return lines;
}

// Picks the address that decides which band is scanned: the station if there is one, else the game
// state, else the player. The result is empty only when none of them is known, and the report then
// stops before the probes and scans.
std::optional<Address> band_anchor(Session& session, const Object& station) {
  if (station) return station.address();
  return session.anchors.game_state ? session.anchors.game_state : session.anchors.player;
}

Regions trade_heap_band(const Process& process, Address anchor, Lines& lines) {
  // Rounds the anchor down to a multiple of the band size. An anchor of 0x2'3456'7890 gives the
  // band from 0x2'2000'0000 up to 0x2'4000'0000, so the anchor may lie close to either edge.
  const MemoryRegion band{.base = anchor - anchor.value % band_size, .size = band_size};
  Regions regions = list_scannable_regions(process, RegionScope::private_only);
  std::erase_if(regions, [&](const MemoryRegion& region) {
    // A region goes only if it lies wholly outside the band, and one that merely touches an edge
    // counts as outside. A region that straddles an edge is kept whole, so scans may read past the
    // band.
    return region.base >= band.end() || region.end() <= band.base;
  });
  add_line(lines, "heapBand={}-{} privateRegions={}", band.base, band.end(), regions.size());
  return regions;
}

// Whether either of them reached a market.
bool run_direct_probes(Session& session, const Object& station, Lines& lines) {
  // Both probes run whatever the first one finds, because each adds its own lines. Only the sum
  // decides whether the scans are skipped.
  std::size_t found = probe_station_market_fields(station, lines);
  found += probe_game_ui_windows(anchored_game(session), station, lines);
  lines.push_back(found == 0 ? "directMarketProbe=none; checking rendered-row references and "
                               "bounded st.Marketplace fallback"
                             : format("directMarketProbe=found {}; skipped rendered-row scan and "
                                      "broad st.Marketplace fallback",
                                      found));
  return found > 0;
}

}  // namespace

Lines trade_nexus_orders_report(Session& session, const SeedMarket& seed) {
  Lines lines = layout_lines();
  const auto [location, station] = read_whereabouts(session);
  lines.push_back(location ? station_location_line(*location) : "location=<unavailable>");
  add_lines(lines, station_lines(station));

  const auto anchor = band_anchor(session, station);
  if (!anchor) {
    lines.push_back("no station/GameState/player anchor for trade heap band");
    return lines;
  }
  // This comes before the probes, so the heapBand line is in the report even when they succeed and
  // nothing is scanned.
  const Regions band = trade_heap_band(*session.process, *anchor, lines);
  if (run_direct_probes(session, station, lines)) return lines;

  const auto order_types = collect_market_order_types(session, seed, lines);
  if (order_types.empty()) return lines;
  add_trade_rows(session, order_types, band, lines);
  scan_fallback_marketplaces(session, band, lines);
  return lines;
}

}  // namespace voidharbor
