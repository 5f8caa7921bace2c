// How much of a planet's resource state the game has loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "memory/object.h"

namespace voidharbor {

// Addresses and resource_count are optional, so a missing one differs from any value that was
// read. The plain counts make no such difference: 0 may mean an empty list or one that could not
// be reached.
struct PlanetResourceCounts {
  std::optional<Address> resource_manager;
  std::optional<Address> planet_resources;
  std::optional<Address> static_chunk_array;
  std::optional<Address> dynamic_chunk_array;
  std::optional<std::int32_t> resource_count;
  std::size_t static_chunks = 0;
  std::size_t dynamic_chunks = 0;
  std::size_t resource_infs = 0;
  std::size_t summary_cache_count = 0;
  std::size_t summary_map_count = 0;
  std::size_t assigned_instance_count = 0;
  std::size_t loaded_instance_count = 0;
};

PlanetResourceCounts read_planet_resource_counts(const Object& planet);

}  // namespace voidharbor
