// One planet or asteroid of the galaxy.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "places/entrances.h"
#include "places/landmarks.h"
#include "resources/resource_detail.h"

namespace voidharbor {

// `group` is always filled, because a recipe without one is skipped; the pin may be missing.
struct PlanetRecipeInfo {
  std::string group;
  std::optional<std::string> pin;
};

struct PlanetInfo {
  std::uint32_t index = 0;
  // Sorted and without repeats: two recipes of one group give one entry here and two in `recipes`.
  std::vector<std::string> resource_groups;
  std::vector<std::string> confirmed_resources;
  ResourceDetails resource_details;
  std::vector<PoiEntrance> poi_entrances;
  std::vector<LandmarkInfo> landmarks;
  bool is_asteroid = false;
  std::vector<PlanetRecipeInfo> recipes;
  // The stored name or one made from the system's name and the index; raw_name holds only what the
  // game stores.
  std::optional<std::string> name;
  std::optional<std::string> raw_name;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> z;
  // 1 when the game stores an empty word, otherwise positive and below 1000 before rounding.
  std::optional<double> scale;
  std::optional<std::int32_t> planet_flags;
  std::optional<std::uint64_t> uid;
};

// Absent only for an empty Object; its class is not tested.
std::optional<PlanetInfo> read_planet(const Object& planet, std::uint32_t index,
                                      const std::optional<std::string>& system_name);

}  // namespace voidharbor
