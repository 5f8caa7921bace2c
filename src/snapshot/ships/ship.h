// One of a company's ships.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "snapshot/inventory.h"
#include "snapshot/ships/piece.h"

namespace voidharbor {

// The lists and plain counts are empty or 0 when nothing was found; the optional fields can also
// say that a value is absent.
struct OwnedShipInfo {
  Address address;
  std::vector<std::string> skill_names;
  std::uint32_t skill_count = 0;
  std::uint32_t piece_count = 0;
  std::uint32_t decal_count = 0;
  std::uint32_t group_count = 0;
  std::uint32_t module_count = 0;
  std::uint32_t system_count = 0;
  Inventory inventory;
  std::vector<ShipPieceInfo> pieces;
  // A view, so the text must outlive this struct; read_owned_ship points it at the layout's class
  // name.
  std::optional<std::string_view> class_name;
  std::optional<std::string> name;
  std::optional<std::string> kind;
  std::optional<std::string> mode;
  std::optional<std::int32_t> version;
  std::optional<Address> system_address;
  std::optional<Address> planet_address;
  std::optional<Address> data_address;
  std::optional<Address> storage_address;
  std::optional<LocationPositionSnapshot> position;
  // Comes from the storage read beside the rows, not from their number, so don't assume that it
  // equals inventory's size.
  std::optional<std::int32_t> inventory_count;
};

// Absent unless the object is a ship.
std::optional<OwnedShipInfo> read_owned_ship(const Object& ship);

}  // namespace voidharbor
