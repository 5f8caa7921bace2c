// What moves items between the buildings of a base: connectors and drones.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

#include "memory/object.h"
#include "memory/vectors.h"

namespace voidharbor {

// The slots of a base's buildings, by their address.
using BuildingSlots = std::unordered_map<Address, std::uint32_t>;

struct Transfer {
  std::uint32_t slot = 0;
  Address address;
  std::optional<std::string> class_name;
  std::optional<std::string> item_class_name;
  std::optional<Guid64> item_guid64;
  std::optional<Guid64> item_base_guid64;
  std::optional<Guid64> item_blueprint_craft_guid64;
  std::optional<Address> from_address;
  std::optional<std::uint32_t> from_slot;
  std::optional<std::string> from_class_name;
  std::optional<Address> to_address;
  std::optional<std::uint32_t> to_slot;
  std::optional<std::string> to_class_name;
};

struct BaseLinkInfo : Transfer {
  std::optional<LocationPositionSnapshot> from_position;
  std::optional<LocationPositionSnapshot> to_position;
};

struct DroneRouteInfo : Transfer {
  std::optional<double> deploy_time;
  std::optional<std::int32_t> transfer_index;
};

// Absent unless the object is a connector.
std::optional<BaseLinkInfo> read_base_link(const Object& connector, std::uint32_t slot,
                                           const BuildingSlots& buildings);

// A route's class is not known, so it counts as one when either of its ends is a building.
std::optional<DroneRouteInfo> read_drone_route(const Object& route, std::uint32_t slot,
                                               const BuildingSlots& buildings);

}  // namespace voidharbor
