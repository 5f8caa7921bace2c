// The resource nodes of a loaded planet, which lie in chunks and name their type by an index.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "layout/resources.h"
#include "memory/object.h"
#include "resources/resource_detail.h"

namespace voidharbor {

// A node as one read delivered it.
struct ResourceNode {
  std::array<std::uint8_t, layout::resource_node::size> bytes;

  template <class T>
  T get(layout::Field<T> field) const {
    T value;
    std::memcpy(&value, &bytes[field.offset], sizeof value);
    return value;
  }
};

// One planet's table, for the length of one walk: it resolves each chunk and each type only once.
class NodeTable {
 public:
  static constexpr std::size_t max_list_length = 20000;
  static constexpr std::size_t max_nodes = max_list_length * layout::node_chunk::node_count;

  explicit NodeTable(const Object& planet);

  const Object manager;
  const Object node_set;
  const std::optional<std::int32_t> node_count;

  // Both are empty without a node set.
  const Objects types;
  const Objects chunks;

  static std::size_t chunk_of(std::size_t node) { return node / layout::node_chunk::node_count; }
  static std::size_t slot_of(std::size_t node) { return node % layout::node_chunk::node_count; }

  bool has_chunk(std::size_t chunk) const { return chunk < chunks.size() && chunks[chunk]; }

  // Empty when the node's chunk is missing or has no data.
  Object locate(std::size_t node);
  std::optional<ResourceNode> read(std::size_t node);

  // Absent too when the index lies outside the list of types.
  const std::optional<std::string>& type_id(std::int32_t type_index);

 private:
  std::map<std::size_t, Object> data_by_chunk_;
  std::map<std::int32_t, std::optional<std::string>> id_by_type_;
};

// A list of types or of chunks.
Objects read_node_table_list(const Object& list);

// The planet's first ship wreck, if it has one.
ResourceDetails find_active_resource_node(const Object& planet);

}  // namespace voidharbor
