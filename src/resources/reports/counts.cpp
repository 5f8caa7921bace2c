/*
 * Measures a planet's resource state by following its pointers to the manager and the node set and
 * taking the size of each list found there. Nothing stops at a missing link: its address is absent
 * and the remaining figures are still gathered.
 */
#include "resources/reports/counts.h"

#include "layout/galaxy.h"
#include "memory/arrays.h"
#include "places/entrances.h"
#include "resources/node_table.h"
#include "resources/summary.h"

namespace voidharbor {
namespace {

// Only elements that hold a pointer count, so the result can be lower than the length of the
// array.
std::size_t count_chunks(const Object& list) {
  return pointers_among(read_node_table_list(list)).size();
}

}  // namespace

PlanetResourceCounts read_planet_resource_counts(const Object& planet) {
  namespace fields = layout::resource_manager;
  const Object manager = planet.get(layout::planet::resource_manager);
  const Object node_set = manager.get(fields::node_set);
  const Object static_chunks = node_set.get(layout::node_set::static_chunks);
  const Object dynamic_chunks = node_set.get(layout::node_set::dynamic_chunks);
  // Unlike the chunk counts, resource_infs is the full length of its list, empty elements
  // included. Loaded entrances count only if they are of the instance entrance class.
  return {
      .resource_manager = manager.pointer(),
      .planet_resources = node_set.pointer(),
      .static_chunk_array = static_chunks.pointer(),
      .dynamic_chunk_array = dynamic_chunks.pointer(),
      .resource_count = node_set.get(layout::node_set::node_count),
      .static_chunks = count_chunks(static_chunks),
      .dynamic_chunks = count_chunks(dynamic_chunks),
      .resource_infs = read_node_table_list(manager.get(fields::resource_types)).size(),
      .summary_cache_count =
          read_array_obj_length(manager.get(fields::summary_cache), max_summary_ids),
      .summary_map_count = read_summary_map_resources(planet).size(),
      .assigned_instance_count = read_assigned_instances(planet).size(),
      .loaded_instance_count =
          of_class(read_loaded_entrances(manager), layout::instance_entrance::class_name).size(),
  };
}

}  // namespace voidharbor
