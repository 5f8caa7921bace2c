// One piece of a ship's hull.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "memory/object.h"
#include "memory/vectors.h"

namespace voidharbor {

// The four flags are single bits picked out of `raw`. If the word has only the flip_x and
// horizontal bits set, those two are true and both other flips are false.
struct PieceOptions {
  std::int32_t raw = 0;
  bool flip_x = false;
  bool flip_y = false;
  bool flip_z = false;
  bool horizontal = false;
};

// Each member is absent on its own when it cannot be read.
struct PieceTransform {
  std::optional<LocationPositionSnapshot> position;
  std::optional<LocationPositionSnapshot> rotation;
  std::optional<LocationPositionSnapshot> sub_translation;
  std::optional<LocationPositionSnapshot> sub_rotation;
  std::optional<PieceOptions> options;
};

// A piece whose guid is missing is still listed, with `readable` false and a diagnostic, and its
// other members hold whatever was read.
struct ShipPieceInfo {
  std::uint32_t slot = 0;
  Address address;
  std::vector<std::int32_t> links;
  // Both patch counts are 0 for an empty list, and the patches are not stored.
  std::uint32_t patch_count = 0;
  std::uint32_t module_patch_count = 0;
  PieceTransform transform;
  bool readable = false;
  std::optional<std::string_view> class_name;
  std::optional<std::int32_t> id;
  std::optional<Guid64> guid64;
  std::optional<Guid64> module_guid64;
  std::optional<Guid64> custom_material_guid64;
  std::optional<std::int32_t> variant;
  std::optional<std::int32_t> primary_color;
  std::optional<std::int32_t> secondary_color;
  // A view of fixed text, set exactly when guid64 is absent.
  std::optional<std::string_view> diagnostic;
};

// Absent unless the object is a piece.
std::optional<ShipPieceInfo> read_ship_piece(const Object& piece, std::uint32_t slot);

}  // namespace voidharbor
