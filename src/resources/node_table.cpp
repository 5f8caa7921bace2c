/*
 * Turns node indexes into node bytes and type ids. The constructor reads the planet's manager,
 * node set and lists once; after that, locate finds a node's place, read copies it and type_id
 * names a type. Chunk data and ids are looked up on first use and kept as long as the table. The
 * search for a wreck walks the nodes in index order on top of these and stops at the first match.
 */
#include "resources/node_table.h"

#include <cmath>
#include <string_view>
#include <utility>

#include "layout/galaxy.h"
#include "memory/arrays.h"
#include "memory/slot_searches.h"

namespace voidharbor {
namespace {

constexpr std::int32_t max_walked_nodes = 20000;
constexpr std::string_view wreck_id = "ShipWreck_Core";

Object resolve_chunk_node_data(const Object& chunk) {
  if (const Object data = chunk.get(layout::node_chunk::data)) return data;
  // Without a direct data pointer, the first pointer among the holder's data fields is taken.
  const auto held = pointers_in(chunk.get(layout::node_chunk::data_holder),
                                layout::node_data_holder::data_fields);
  return held.empty() ? Object{} : held.front().target;
}

// An x of exactly 0, an infinity or a NaN marks a node as not placed.
bool is_placed(const ResourceNode& node) {
  const float x = node.get(layout::resource_node::x);
  return x != 0 && std::isfinite(x);
}

}  // namespace

// Members are initialised in the order of their declaration, and later ones read manager and
// node_set, so those two must stay declared first.
NodeTable::NodeTable(const Object& planet)
    : manager(planet.get(layout::planet::resource_manager)),
      node_set(manager.get(layout::resource_manager::node_set)),
      node_count(node_set.get(layout::node_set::node_count)),
      types(node_set ? read_node_table_list(manager.get(layout::resource_manager::resource_types))
                     : Objects{}),
      chunks(read_node_table_list(node_set.get(layout::node_set::static_chunks))) {}

Object NodeTable::locate(std::size_t node) {
  const std::size_t chunk = chunk_of(node);
  if (!has_chunk(chunk)) return {};
  // The entry is made before the lookup, so a chunk without data is remembered as empty and not
  // tried again.
  const auto [data, is_new] = data_by_chunk_.try_emplace(chunk);
  if (is_new) data->second = resolve_chunk_node_data(chunks[chunk]);
  // If chunks held 100 nodes, node 250 would be slot 50 of chunk 2.
  return data->second.part_at(slot_of(node) * layout::resource_node::size);
}

std::optional<ResourceNode> NodeTable::read(std::size_t node) {
  const Object place = locate(node);
  return place ? read_value<ResourceNode>(place.process(), place.address()) : std::nullopt;
}

const std::optional<std::string>& NodeTable::type_id(std::int32_t type_index) {
  // The function returns a reference, so the absent value must outlive the call. References into
  // the map stay valid when later ids are added.
  static const std::optional<std::string> none;
  if (type_index < 0 || std::cmp_greater_equal(type_index, types.size())) return none;
  const auto [id, is_new] = id_by_type_.try_emplace(type_index);
  if (is_new) id->second = find_identifier_string_slot(types[type_index]);
  return id->second;
}

Objects read_node_table_list(const Object& list) {
  return read_array_elements(list, NodeTable::max_list_length);
}

ResourceDetails find_active_resource_node(const Object& planet) {
  NodeTable table(planet);
  if (table.types.empty()) return {};

  // A missing count, or one outside 1 to 20000, becomes 0, and no node is walked.
  const std::int32_t count = within(table.node_count, 1, max_walked_nodes).value_or(0);
  for (std::int32_t index = 0; index < count; ++index) {
    const auto node = table.read(index);
    if (node && is_placed(*node) &&
        table.type_id(node->get(layout::resource_node::type_index)) == wreck_id) {
      return {{
          .source = "activeResourceNode",
          .id = std::string(wreck_id),
          .resource_index = index,
          .diagnostic = format("PlanetResourceManager.resources node[{}]", index),
      }};
    }
  }
  return {};
}

}  // namespace voidharbor
