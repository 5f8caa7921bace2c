/*
 * Maps an owned ship to JavaScript keys down to its pieces: a ship has pieces, a piece has a
 * transform, and a transform has options. The shapes are declared from the inside out, so an inner
 * one is in view before an outer record can need it. The other two shape headers serve the ship's
 * inventory and position.
 */
#pragma once

#include "js/shape.h"
#include "js/shapes/inventory.h"
#include "js/shapes/places.h"
#include "snapshot/ships/ship.h"

namespace voidharbor::js {

// raw is passed on next to the separate flags, and the shape derives neither from the other.
template <>
inline constexpr auto shape<PieceOptions> = Shape{
    Key{"raw", &PieceOptions::raw},
    Key{"flipX", &PieceOptions::flip_x},
    Key{"flipY", &PieceOptions::flip_y},
    Key{"flipZ", &PieceOptions::flip_z},
    Key{"horizontal", &PieceOptions::horizontal},
};

// position and rotation are followed by a second pair, subTranslation and subRotation. Nothing
// here combines them, so script receives the parts and not one finished transform.
template <>
inline constexpr auto shape<PieceTransform> = Shape{
    Key{"position", &PieceTransform::position},
    Key{"rotation", &PieceTransform::rotation},
    Key{"subTranslation", &PieceTransform::sub_translation},
    Key{"subRotation", &PieceTransform::sub_rotation},
    Key{"options", &PieceTransform::options},
};

// If className is a std::optional, the eight keys from id to diagnostic must be too. A new key
// that is always there belongs above it in that case.
template <>
inline constexpr auto shape<ShipPieceInfo> = Shape{
    Key{"slot", &ShipPieceInfo::slot},
    Key{"address", &ShipPieceInfo::address},
    Key{"links", &ShipPieceInfo::links},
    Key{"patchCount", &ShipPieceInfo::patch_count},
    Key{"modulePatchCount", &ShipPieceInfo::module_patch_count},
    Key{"transform", &ShipPieceInfo::transform},
    Key{"readable", &ShipPieceInfo::readable},
    Key{"className", &ShipPieceInfo::class_name},
    Key{"id", &ShipPieceInfo::id},
    Key{"guid64", &ShipPieceInfo::guid64},
    Key{"moduleGuid64", &ShipPieceInfo::module_guid64},
    Key{"customMaterialGuid64", &ShipPieceInfo::custom_material_guid64},
    Key{"variant", &ShipPieceInfo::variant},
    Key{"primaryColor", &ShipPieceInfo::primary_color},
    Key{"secondaryColor", &ShipPieceInfo::secondary_color},
    Key{"diagnostic", &ShipPieceInfo::diagnostic},
};

// The counts are not taken from the lists: a piece_count of 40 with 38 entries in pieces is passed
// on as it is, and skillCount stands in the same relation to skillNames.
template <>
inline constexpr auto shape<OwnedShipInfo> = Shape{
    Key{"address", &OwnedShipInfo::address},
    Key{"skillNames", &OwnedShipInfo::skill_names},
    Key{"skillCount", &OwnedShipInfo::skill_count},
    Key{"pieceCount", &OwnedShipInfo::piece_count},
    Key{"decalCount", &OwnedShipInfo::decal_count},
    Key{"groupCount", &OwnedShipInfo::group_count},
    Key{"moduleCount", &OwnedShipInfo::module_count},
    Key{"systemCount", &OwnedShipInfo::system_count},
    Key{"inventory", &OwnedShipInfo::inventory},
    Key{"pieces", &OwnedShipInfo::pieces},
    Key{"className", &OwnedShipInfo::class_name},
    Key{"name", &OwnedShipInfo::name},
    Key{"kind", &OwnedShipInfo::kind},
    Key{"mode", &OwnedShipInfo::mode},
    Key{"version", &OwnedShipInfo::version},
    Key{"systemAddress", &OwnedShipInfo::system_address},
    Key{"planetAddress", &OwnedShipInfo::planet_address},
    Key{"dataAddress", &OwnedShipInfo::data_address},
    Key{"storageAddress", &OwnedShipInfo::storage_address},
    Key{"position", &OwnedShipInfo::position},
    Key{"inventoryCount", &OwnedShipInfo::inventory_count},
};

}  // namespace voidharbor::js
