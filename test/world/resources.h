// A planet's resources, and what the player has discovered of them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

namespace voidharbor::test {

// The planet's manager, made on first use.
Address resource_manager(World& world, Address planet);

void set_summary_ids(World& world, Address planet, const std::vector<std::string>& ids);

// The word has a count in its low half, and flags in its high half.
Address summary_value(World& world, std::uint32_t word);

struct SummaryEntry {
  std::uint64_t guid;
  std::uint32_t word;
};

// An Int64Map with one slot for each entry.
Address summary_map(World& world, const std::vector<SummaryEntry>& entries);

// Returns the MapData around the map.
Address set_summary_map(World& world, Address planet, Address map);

struct Node {
  std::int32_t type = 0;
  float x = 1.5, y = 2.5, z = 3.5;
};

struct NodeSet {
  Address address;
  Addresses types;
  Addresses chunks;
  Addresses nodes;  // their last two words are -1, which names no type
};

NodeSet set_nodes(World& world, Address planet, const std::vector<std::string>& type_ids,
                  const std::vector<Node>& nodes);

struct Discovered {
  std::vector<std::uint64_t> common_guids;
  std::vector<std::int32_t> unique_nodes;
};

Address discovery_record(World& world, Address planet, const Discovered& discovered = {});

}  // namespace voidharbor::test
