/*
 * Writes two text reports about the planet where the player is: one on its resource manager, one
 * on its nodes. Both pass through report_at_location, which needs a player anchor and a location
 * and puts the location line first. The manager report uses only the planet that the location
 * names, while the node report also tries the instance, the ship and the player's own planet.
 * Where data is missing, a line says so and the report goes on with what it has or ends there.
 */
#include <algorithm>
#include <array>

#include "anchors/anchors.h"
#include "layout/galaxy.h"
#include "layout/ship.h"
#include "memory/field_dump.h"
#include "memory/object_texts.h"
#include "places/location.h"
#include "resources/node_table.h"
#include "resources/reports/counts.h"
#include "resources/reports/reports.h"
#include "resources/reports/texts.h"

namespace voidharbor {
namespace {

constexpr std::uint64_t manager_span = 512;
constexpr std::uint32_t default_node_limit = 64;

// The location line and the lines of `describe`, or why there is no location.
Lines report_at_location(Session& session, auto describe) {
  // The anchor is tested before anchored_player is used, here and inside the callbacks, which run
  // only after both tests have passed.
  if (!session.anchors.player) return {"no player anchor"};
  const auto location = read_persona_location(anchored_player(session));
  if (!location) return {"no location snapshot"};

  Lines lines{format("{} planet={} planetIndex={}", location_line_start(*location),
                     or_dash(location->planet_name), or_dash(location->planet_index))};
  add_lines(lines, describe(*location));
  return lines;
}

Lines manager_dump_lines(const Object& planet) {
  if (!planet) return {"current location has no planet address"};
  constexpr auto manager_field = layout::planet::resource_manager;
  const Object manager = planet.get(manager_field);
  Lines lines{
      format("planet={}", planet.address()),
      planet_class_line(planet),
      format("planet.P_RES(+{})={}", manager_field.offset, pointer_or_none(manager)),
  };
  // The planet's lines are kept, and the last of them already shows that the manager is missing.
  if (!manager) return lines;

  constexpr auto cache_field = layout::resource_manager::summary_cache;
  add_line(lines, "res.class={}", class_or_unknown(manager));
  add_line(lines, "summaryCache(+{})={}", cache_field.offset,
           pointer_or_none(manager.get(cache_field)));
  add_lines(lines, summary_cache_lines(manager));
  lines.push_back("resource manager field scan:");
  add_lines(lines, dump_object_fields(manager, 0, manager_span));
  return lines;
}

// A player in an instance or a ship may still be at a planet.
Object find_nearest_planet(Session& session, const LocationSnapshot& location) {
  // The order is the preference: the location's own planet, then that of the instance, of the
  // ship, and last the one read from the player.
  const Object candidates[] = {
      object_in_pointer_range(session, location.planet_address),
      object_in_pointer_range(session, location.instance_address).get(layout::instance::planet),
      object_in_pointer_range(session, location.ship_address).get(layout::ship::planet),
      read_persona_planet(anchored_player(session)),
  };
  for (const Object& candidate : candidates) {
    // The class test skips empty candidates as well as pointers to something else, so a stale
    // address does not hide a later, good one.
    if (candidate.is(layout::planet::class_name)) return candidate;
  }
  return {};
}

// A missing address and a missing resource count each get a placeholder, while the list sizes are
// printed as they are, 0 included.
Lines counter_lines(const PlanetResourceCounts& counts) {
  return {
      format("resourceManager={}", or_none(counts.resource_manager)),
      format(
          "summaryCacheCount={} summaryMapCount={} assignedInstanceCount={} loadedInstanceCount={}",
          counts.summary_cache_count, counts.summary_map_count, counts.assigned_instance_count,
          counts.loaded_instance_count),
      format("PlanetResources(+{})={} resourceCount={} staticChunkArray={} staticChunks={} "
             "dynamicChunkArray={} dynamicChunks={} resourceInfs={}",
             layout::resource_manager::node_set.offset, or_none(counts.planet_resources),
             or_dash(counts.resource_count), or_none(counts.static_chunk_array),
             counts.static_chunks, or_none(counts.dynamic_chunk_array), counts.dynamic_chunks,
             counts.resource_infs),
  };
}

// Shows the same bytes several ways, as hex, coordinates, integers and possible type names, so
// that a reader can compare the guesses with the raw data.
std::string node_line(NodeTable& table, std::uint32_t index) {
  namespace fields = layout::resource_node;
  const auto node = table.read(index);
  if (!node) return format("  node[{}] <unreadable>", index);

  std::string raw;
  // Two digits for each byte, in memory order: the bytes 0x0A and 0xFF give 0AFF.
  for (const std::uint8_t byte : node->bytes) raw += format("{:02X}", byte);
  Lines coordinates;
  for (const auto field : {fields::x, fields::y, fields::z}) {
    // An infinity or a NaN is printed as a dash, so the line keeps its three coordinates.
    coordinates.push_back(decimals_or_dash(if_finite(node->get(field)), 6));
  }
  Lines candidates;
  for (const auto field : fields::type_index_candidates) {
    const std::int32_t word = node->get(field);
    // Words that name no known type are left out. A field at offset 8 that holds 5, the index of a
    // type called X, gives +8:5:X.
    if (const auto& id = table.type_id(word)) {
      add_line(candidates, "+{}:{}:{}", field.offset, word, *id);
    }
  }
  using Words = std::array<std::int32_t, fields::size / sizeof(std::int32_t)>;
  // The integer view starts at offset 0 and covers the node in whole 32-bit words. The read above
  // succeeded, so locate answers from the table's memory and has an address to show.
  return format(
      "  node[{}] chunk={} slot={} elem={} raw={} f32xyz=({}) i32=[{}] resourceCandidates=[{}]",
      index, NodeTable::chunk_of(index), NodeTable::slot_of(index), table.locate(index).address(),
      raw, join(coordinates, ","), join(node->get(layout::Field<Words>{0}), ","),
      join(candidates, ","));
}

Lines node_lines(const Object& planet, std::uint32_t limit) {
  NodeTable table(planet);
  if (!table.manager) return {"PlanetResourceManager missing"};
  if (!table.node_set) return {"PlanetResources resource set is not resident"};
  // An absent count is treated like 0, and negative ones stop here too, so the conversion to an
  // unsigned size below cannot wrap.
  if (table.node_count.value_or(0) <= 0) return {"PlanetResources count is empty or unreadable"};

  // A caller who asks for every node must not get two billion lines from a garbage count.
  const std::size_t count = *table.node_count;
  // The smallest of the three wins: a limit of 64 and a count of 1000 show 64 nodes, a limit of 64
  // and a count of 10 show 10. The header line gives both numbers, so a shortened dump can be
  // recognised.
  const auto shown = std::min<std::size_t>({limit, count, NodeTable::max_nodes});
  Lines lines{format("nodeSlotsDumped={} of {}", shown, count)};
  for (std::uint32_t index = 0; index < shown; ++index) lines.push_back(node_line(table, index));
  return lines;
}

Lines resource_node_dump_lines(const Object& planet, std::uint32_t limit) {
  if (!planet) return {"current location has no readable planet address"};
  Lines lines{format("planet={}", planet.address()), planet_class_line(planet)};
  // The counters come before the nodes, so they are in the report even when node_lines has only a
  // reason to give.
  add_lines(lines, counter_lines(read_planet_resource_counts(planet)));
  add_lines(lines, node_lines(planet, limit));
  return lines;
}

}  // namespace

Lines current_planet_resources_report(Session& session) {
  return report_at_location(session, [&](const LocationSnapshot& location) {
    return manager_dump_lines(Object(session, location.planet_address));
  });
}

Lines current_planet_nodes_report(Session& session, std::optional<std::uint32_t> limit) {
  return report_at_location(session, [&](const LocationSnapshot& location) {
    // Without a limit 64 nodes are shown at most. An explicit 0 is kept and leaves just the line
    // with the totals.
    return resource_node_dump_lines(find_nearest_planet(session, location),
                                    limit.value_or(default_node_limit));
  });
}

}  // namespace voidharbor
