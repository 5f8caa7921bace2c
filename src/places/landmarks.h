// The terrain landmarks of a planet, with the markers and colours that the game's map gives them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory/object.h"

namespace voidharbor {

struct LandmarkInfo {
  std::int32_t index = 0;  // the landmark slot
  std::int32_t slot = 0;   // the number of its colour
  std::string_view choice_id;
  std::string_view indicator_id;
  std::string color_resource_id;
  std::string background_resource_id;
  std::optional<std::int32_t> choice_file;
};

Objects read_terrain_choices(const Object& terrain);

// At most one for each landmark slot, in slot order.
std::vector<LandmarkInfo> read_planet_landmarks(const Object& planet);

}  // namespace voidharbor
