/*
 * Counts over the walked planets how many have each kind of resource state, then prints the totals
 * followed by a limited set of example planets. The system list is read first, and if that fails
 * its error is the whole report. Each planet's counts are read once and used twice: for the tally,
 * and for deciding on and writing an example line. Examples gather in their own list during the
 * walk, because the totals that go above them are known only when it ends.
 */
#include <algorithm>

#include "memory/arrays.h"
#include "places/planet_names.h"
#include "resources/reports/counts.h"
#include "resources/reports/reports.h"
#include "resources/reports/texts.h"
#include "text/placeholders.h"

namespace voidharbor {
namespace {

// Limits the example lines but not the tally, so the totals may cover far more planets than are
// listed.
constexpr std::size_t max_examples = 24;

// How many planets have each thing, and two sums.
struct Tally {
  std::uint64_t planets = 0;
  std::uint64_t managers = 0;
  std::uint64_t summary_caches = 0;
  std::uint64_t summary_maps = 0;
  std::uint64_t node_sets = 0;
  // Counts planets with a positive node count, while node_sets counts those whose resource set is
  // present, even with no nodes in it.
  std::uint64_t with_nodes = 0;
  std::uint64_t total_nodes = 0;
  std::uint64_t static_arrays = 0;
  std::uint64_t with_static_chunks = 0;
  std::uint64_t total_static_chunks = 0;
  std::uint64_t dynamic_arrays = 0;
  std::uint64_t with_assigned = 0;
  std::uint64_t with_loaded = 0;

  // Each comparison or has_value() adds 0 or 1, so those fields count planets, while total_nodes
  // and total_static_chunks add up the amounts themselves.
  void add(const PlanetResourceCounts& counts) {
    // A missing or negative count becomes 0. Without this, adding -1 to the unsigned total would
    // wrap around and lower it by one.
    const std::int32_t nodes = std::max(counts.resource_count.value_or(0), 0);
    ++planets;
    managers += counts.resource_manager.has_value();
    summary_caches += counts.summary_cache_count > 0;
    summary_maps += counts.summary_map_count > 0;
    node_sets += counts.planet_resources.has_value();
    with_nodes += nodes > 0;
    total_nodes += nodes;
    static_arrays += counts.static_chunk_array.has_value();
    with_static_chunks += counts.static_chunks > 0;
    total_static_chunks += counts.static_chunks;
    dynamic_arrays += counts.dynamic_chunk_array.has_value();
    with_assigned += counts.assigned_instance_count > 0;
    with_loaded += counts.loaded_instance_count > 0;
  }

  Lines lines(std::size_t systems) const {
    return {
        format("systems={} planets={}", systems, planets),
        format("resourceManagers={}", managers),
        format("summaryCachePlanets={} summaryMapPlanets={}", summary_caches, summary_maps),
        format("resourceSetPlanets={} resourceCountPlanets={} totalResourceNodes={}", node_sets,
               with_nodes, total_nodes),
        format("staticChunkArrayPlanets={} staticChunkPlanets={} totalStaticChunks={} "
               "dynamicChunkArrayPlanets={}",
               static_arrays, with_static_chunks, total_static_chunks, dynamic_arrays),
        format("assignedInstancePlanets={} loadedInstancePlanets={}", with_assigned, with_loaded),
    };
  }
};

// A planet that has just summaries or static chunks is tallied but gets no example line.
bool is_worth_showing(const PlanetResourceCounts& counts) {
  return counts.planet_resources || counts.assigned_instance_count > 0 ||
         counts.loaded_instance_count > 0;
}

std::string example_line(const PlanetInGalaxy& found, const PlanetResourceCounts& counts) {
  return format(
      "  {} summaryCache={} summaryMap={} resourceSet={} resourceCount={} staticChunks={} "
      "dynamicChunks={} resourceInfs={} assignedInstances={} loadedInstances={}",
      planet_in_galaxy_text(found,
                            planet_display_name(found.planet, found.system.name, found.index)),
      counts.summary_cache_count, counts.summary_map_count, or_dash(counts.planet_resources),
      or_dash(counts.resource_count), counts.static_chunks, counts.dynamic_chunks,
      counts.resource_infs, counts.assigned_instance_count, counts.loaded_instance_count);
}

}  // namespace

Lines node_availability_report(Session& session) {
  const auto systems = read_system_list(session);
  if (!systems) return {systems.error()};

  Tally tally;
  Lines examples;
  walk_planets(*systems, [&](const PlanetInGalaxy& found) {
    const PlanetResourceCounts counts = read_planet_resource_counts(found.planet);
    tally.add(counts);
    if (is_worth_showing(counts) && examples.size() < max_examples) {
      examples.push_back(example_line(found, counts));
    }
    // Keeps the walk going after the examples are full, since stopping there would cut the totals
    // short.
    return true;
  });

  Lines lines = tally.lines(pointers_among(*systems).size());
  lines.push_back(examples.empty() ? "examples=<none>" : "examples:");
  add_lines(lines, examples);
  return lines;
}

}  // namespace voidharbor
