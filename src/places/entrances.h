// A planet's entrances to instances: docks, shipyards, laboratories, restricted zones.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "memory/object.h"
#include "memory/vectors.h"

namespace voidharbor {

struct PoiEntrance {
  std::string_view category;
  std::string_view kind = "instance-entrance";
  std::string_view source;
  Guid64 instance_guid64;
  std::uint32_t ordinal = 0;  // among the entrances to the same instance
  std::optional<std::string_view> instance_id;
  std::optional<std::string_view> name;
  std::optional<std::string_view> icon_key;
  std::optional<LocationPositionSnapshot> position;
};

// The instances that the game has assigned to the planet, whether or not it is loaded.
std::vector<Guid64> read_assigned_instances(const Object& planet);

// The list of entrance objects, which exist only while the player is near. As it stands: an
// element may be anything.
Objects read_loaded_entrances(const Object& resource_manager);

// The known ones among the assigned instances, merged with the loaded entrances.
std::vector<PoiEntrance> read_planet_instance_entrances(const Object& planet);

}  // namespace voidharbor
