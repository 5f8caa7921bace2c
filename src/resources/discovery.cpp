/*
 * Builds the discovery snapshot for the planet that a location names. It gathers the summary lists
 * first, then finds the discovery record and reads its two arrays: common resources are GUIDs,
 * unique ones are node indexes that a NodeTable turns into type ids. The comparison of counts
 * comes last, since it needs both results. Once the planet is accepted, trouble is noted in the
 * validation lines or in a resource's diagnostic, and the rest of the snapshot is still returned.
 */
#include "resources/discovery.h"

#include <expected>

#include "layout/galaxy.h"
#include "memory/lists.h"
#include "memory/number_arrays.h"
#include "resources/discovery_search.h"
#include "resources/node_table.h"
#include "resources/summary.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_discovered = 2000;

using Ids = std::vector<std::string>;

// The types that any word of the node could name, among those that the planet is known to have.
Ids candidate_ids(NodeTable& table, const Object& node, const Ids& summary_ids) {
  Ids candidates;
  for (const auto field : layout::resource_node::type_index_candidates) {
    // An unreadable word becomes -1, for which the table has no id. An empty summary rules nothing
    // out, since it may only mean that the summary could not be read. Repeats are dropped, so
    // words 3 and 7 that both name the same type leave one candidate, not an ambiguity.
    const auto& id = table.type_id(node.get(field).value_or(-1));
    if (id && (summary_ids.empty() || contains(summary_ids, *id)) && !contains(candidates, *id)) {
      candidates.push_back(*id);
    }
  }
  return candidates;
}

std::expected<std::string, std::string> id_of_node(NodeTable& table, std::int32_t index,
                                                   const Ids& summary_ids) {
  // This test must come before chunk_of, whose unsigned parameter would turn a negative index into
  // a huge one. The tests after it follow the path from the manager inwards, so the error names
  // the first link that is missing.
  if (index < 0) return std::unexpected(format("negative resource index {}", index));
  if (!table.manager) return std::unexpected("PlanetResourceManager missing");
  if (!table.node_set) return std::unexpected("PlanetResources pointer missing");
  if (table.types.empty()) return std::unexpected("resourceInfs array unreadable");

  const std::size_t chunk = NodeTable::chunk_of(index);
  if (!table.has_chunk(chunk)) return std::unexpected(format("static chunk {} missing", chunk));
  const Object node = table.locate(index);
  if (!node) return std::unexpected(format("static chunk {} data unreadable", chunk));

  const Ids candidates = candidate_ids(table, node, summary_ids);
  // Only a single candidate is accepted. With two or more the ids go into the error, and the
  // resource keeps no id.
  if (candidates.size() == 1) return candidates.front();
  return std::unexpected(
      candidates.empty()
          ? format("resource index {} could not be resolved", index)
          : format("ambiguous resource index candidates: {}", join(candidates, ",")));
}

ResourceDetail resolve_unique_resource_index(NodeTable& table, std::int32_t index,
                                             const Ids& summary_ids) {
  ResourceDetail detail{.source = "uniqueResIds", .resource_index = index};
  Lines notes;
  // An index past the count is noted but still looked up: index 12 with a count of 10 gets this
  // note and may yet receive an id. A negative count is not compared at all.
  if (const auto count = table.node_count; count && *count >= 0 && index >= *count) {
    add_line(notes, "resource index {} >= resource count {}", index, *count);
  }
  if (const auto id = id_of_node(table, index, summary_ids)) {
    detail.id = *id;
  } else {
    notes.push_back(id.error());
  }
  detail.diagnostic = joined_notes(notes);
  return detail;
}

void add_discovered(const Object& planet, DiscoverySnapshot& discovery) {
  const Object record = find_discovery_record(planet);
  // Both lists of found resources stay empty here, so infer_fully_explored will report that it has
  // no data.
  if (!record) return discovery.validation.push_back("planet discovery record not found");
  discovery.discovery_address = record.address();
  add_line(discovery.validation, "discoveryRecord={}", record.address());

  const Object common = record.get(layout::discovery_record::common_resources);
  if (!common) discovery.validation.push_back("commonRes array unreadable");
  for (const Guid64 guid : read_array_bytes_i64(common, max_discovered)) {
    discovery.common_resources.push_back({.source = "commonRes", .guid64 = guid});
  }

  const Object unique = record.get(layout::discovery_record::unique_resources);
  if (!unique) discovery.validation.push_back("uniqueResIds array unreadable");
  // One table serves all the indexes, so nodes that share a chunk or a type do not repeat the
  // lookup.
  NodeTable table(planet);
  for (const std::int32_t index : read_array_bytes_int(unique, max_discovered)) {
    discovery.unique_resources.push_back(
        resolve_unique_resource_index(table, index, discovery.summary_resources));
  }
}

void infer_fully_explored(DiscoverySnapshot& discovery) {
  const std::size_t found = discovery.common_resources.size() + discovery.unique_resources.size();
  const std::size_t existing = discovery.summary_resources.size();
  // Returning here leaves fully_explored absent, which a caller can tell from false.
  if (found == 0 || existing == 0) {
    discovery.validation.push_back("fullyExplored unavailable without discovery and summary data");
    return;
  }
  add_line(discovery.validation, "fullyExplored inferred by discoveredCount={} summaryCount={}",
           found, existing);
  // Numbers are compared, not ids: 3 common and 2 unique resources against a summary of 5 give
  // true, and 4 found against 5 give false. Finding more than the summary lists also counts as
  // fully explored.
  discovery.fully_explored = found >= existing;
}

}  // namespace

std::optional<DiscoverySnapshot> read_current_planet_discovery(Session& session,
                                                               const LocationSnapshot& location) {
  const Object planet =
      object_in_pointer_range(session, location.planet_address).as(layout::planet::class_name);
  if (!planet) return std::nullopt;

  DiscoverySnapshot discovery{
      .summary_resources = read_summary_resource_ids(planet),
      .summary_resource_details = read_summary_map_resources(planet),
      .active_resource_details = find_active_resource_node(planet),
      .poi_entrances = read_planet_instance_entrances(planet),
      .landmarks = read_planet_landmarks(planet),
      .planet_address = planet.address(),
  };
  // This assignment replaces the whole list, so it must come before the two calls below, which
  // append to it.
  discovery.validation = {
      format("planet={}", planet.address()),
      format("summaryCache.resources={}", discovery.summary_resources.size()),
      format("summaryMap.resources={}", discovery.summary_resource_details.size()),
      format("activeResourceNode.resources={}", discovery.active_resource_details.size()),
  };
  add_discovered(planet, discovery);
  infer_fully_explored(discovery);
  return discovery;
}

}  // namespace voidharbor
