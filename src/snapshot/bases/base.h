// A space base, which despite its name stands on a planet.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "snapshot/bases/building.h"
#include "snapshot/bases/transfers.h"

namespace voidharbor {

struct BaseFoundationInfo {
  std::uint32_t slot = 0;
  Address address;
  std::optional<std::string_view> class_name;
  std::optional<LocationPositionSnapshot> position;
};

struct BaseXpInfo {
  std::optional<std::int32_t> claimed;
  std::optional<std::int32_t> total;
  std::optional<std::int32_t> available;
  std::optional<double> cumulated_craft_time;
};

struct OwnedBaseInfo {
  Address address;
  std::uint32_t declared_building_count = 0;
  std::uint32_t building_count = 0;
  std::uint32_t connector_count = 0;
  std::vector<BaseBuildingInfo> buildings;
  std::vector<BaseFoundationInfo> foundations;
  std::vector<BaseLinkInfo> links;
  std::vector<DroneRouteInfo> drone_routes;
  Inventory inventory;
  std::optional<std::string_view> class_name;
  std::optional<std::string> name;
  std::optional<Address> system_address;
  std::optional<Address> planet_address;
  std::optional<LocationPositionSnapshot> position;
  std::optional<double> abandoned_time;
  std::optional<BaseXpInfo> xp;
};

// Absent unless the object is a base.
std::optional<OwnedBaseInfo> read_space_base(const Object& base);

// The bases that are loaded on a planet, whoever owns them.
Objects read_loaded_bases(const Object& planet);

}  // namespace voidharbor
