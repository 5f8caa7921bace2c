// What there is on the planet where the player stands, and how much of it the player has found.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "places/entrances.h"
#include "places/landmarks.h"
#include "places/location.h"
#include "resources/resource_detail.h"
#include "text/lines.h"

namespace voidharbor {

struct DiscoverySnapshot {
  ResourceDetails common_resources;
  ResourceDetails unique_resources;
  std::vector<std::string> summary_resources;
  ResourceDetails summary_resource_details;
  ResourceDetails active_resource_details;
  std::vector<PoiEntrance> poi_entrances;
  std::vector<LandmarkInfo> landmarks;
  Lines validation;
  std::optional<Address> planet_address;
  std::optional<Address> discovery_address;
  std::optional<bool> fully_explored;
};

// Absent unless the location names a planet inside the fixed pointer range. May scan.
std::optional<DiscoverySnapshot> read_current_planet_discovery(Session& session,
                                                               const LocationSnapshot& location);

}  // namespace voidharbor
