// The summaries that the game keeps of a planet's resources, loaded or not. What cannot be read is
// left out.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "memory/object.h"
#include "resources/resource_detail.h"

namespace voidharbor {

inline constexpr std::size_t max_summary_ids = 2000;

std::vector<std::string> read_summary_resource_ids(const Object& planet);

// Ordered by the text of their GUIDs, here and below.
ResourceDetails read_summary_map_resources(const Object& planet);

ResourceDetails decode_summary_map_entries(const Object& map);

}  // namespace voidharbor
