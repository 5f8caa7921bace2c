// One building of a base, with the goods or the fluid that it holds.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "memory/vectors.h"
#include "snapshot/inventory.h"

namespace voidharbor {

struct FluidTankInfo {
  bool readable = false;
  std::optional<Address> address;
  std::optional<Guid64> content_guid64;
  std::optional<std::int32_t> quantity;
  std::optional<std::int32_t> capacity;
  std::optional<double> fill;
  std::optional<std::string> diagnostic;
};

struct BaseBuildingInfo {
  std::uint32_t slot = 0;
  Address address;
  Inventory inventory;
  std::optional<std::string> class_name;
  std::optional<std::string> state;
  std::optional<LocationPositionSnapshot> position;
  std::optional<FluidTankInfo> fluid_tank;
};

bool is_building_class(const std::optional<std::string>& class_name);

FluidTankInfo read_fluid_tank(const Object& cistern);

// The rows of all of the building's storages, each item amount once.
Inventory collect_building_storage(const Object& building);

// Absent unless the object is a building.
std::optional<BaseBuildingInfo> read_building(const Object& building, std::uint32_t slot);

}  // namespace voidharbor
