/*
 * Maps an owned base and what belongs to it to JavaScript keys. OwnedBaseInfo is the outermost
 * record, with members for buildings, foundations, links, drone routes and xp, and a building has
 * a fluid tank member in turn. The two included shape headers put the inventory and position
 * shapes in view, since a specialisation must be declared before the first use that would
 * instantiate the primary template.
 */
#pragma once

#include "js/shape.h"
#include "js/shapes/inventory.h"
#include "js/shapes/places.h"
#include "snapshot/bases/base.h"

namespace voidharbor::js {

// Shape compares the optional flags in list order. Required, required, optional gives false,
// false, true and compiles; required, optional, required gives false, true, false and does not. A
// new key that is always there therefore goes above the first optional one.
template <>
inline constexpr auto shape<FluidTankInfo> = Shape{
    Key{"readable", &FluidTankInfo::readable},
    Key{"address", &FluidTankInfo::address},
    Key{"contentGuid64", &FluidTankInfo::content_guid64},
    Key{"quantity", &FluidTankInfo::quantity},
    Key{"capacity", &FluidTankInfo::capacity},
    Key{"fill", &FluidTankInfo::fill},
    Key{"diagnostic", &FluidTankInfo::diagnostic},
};

// The key text is not checked against the member, so a slip in a string still compiles and reaches
// script as a different key.
template <>
inline constexpr auto shape<BaseBuildingInfo> = Shape{
    Key{"slot", &BaseBuildingInfo::slot},
    Key{"address", &BaseBuildingInfo::address},
    Key{"inventory", &BaseBuildingInfo::inventory},
    Key{"className", &BaseBuildingInfo::class_name},
    Key{"state", &BaseBuildingInfo::state},
    Key{"position", &BaseBuildingInfo::position},
    Key{"fluidTank", &BaseBuildingInfo::fluid_tank},
};

template <>
inline constexpr auto shape<BaseFoundationInfo> = Shape{
    Key{"slot", &BaseFoundationInfo::slot},
    Key{"address", &BaseFoundationInfo::address},
    Key{"className", &BaseFoundationInfo::class_name},
    Key{"position", &BaseFoundationInfo::position},
};

// Both ends are given by address, slot, class name and position. Binding a from key to a to member
// would still compile when the two are alike in being optional or required, so check the pairs by
// eye.
template <>
inline constexpr auto shape<BaseLinkInfo> = Shape{
    Key{"slot", &BaseLinkInfo::slot},
    Key{"address", &BaseLinkInfo::address},
    Key{"className", &BaseLinkInfo::class_name},
    Key{"itemClassName", &BaseLinkInfo::item_class_name},
    Key{"itemGuid64", &BaseLinkInfo::item_guid64},
    Key{"itemBaseGuid64", &BaseLinkInfo::item_base_guid64},
    Key{"itemBlueprintCraftGuid64", &BaseLinkInfo::item_blueprint_craft_guid64},
    Key{"fromAddress", &BaseLinkInfo::from_address},
    Key{"fromSlot", &BaseLinkInfo::from_slot},
    Key{"fromClassName", &BaseLinkInfo::from_class_name},
    Key{"toAddress", &BaseLinkInfo::to_address},
    Key{"toSlot", &BaseLinkInfo::to_slot},
    Key{"toClassName", &BaseLinkInfo::to_class_name},
    Key{"fromPosition", &BaseLinkInfo::from_position},
    Key{"toPosition", &BaseLinkInfo::to_position},
};

// The item and end keys are spelled as in BaseLinkInfo, so script can read both records alike, but
// there are no positions. Renaming a key in one list leaves the other as it was.
template <>
inline constexpr auto shape<DroneRouteInfo> = Shape{
    Key{"slot", &DroneRouteInfo::slot},
    Key{"address", &DroneRouteInfo::address},
    Key{"className", &DroneRouteInfo::class_name},
    Key{"deployTime", &DroneRouteInfo::deploy_time},
    Key{"transferIndex", &DroneRouteInfo::transfer_index},
    Key{"itemClassName", &DroneRouteInfo::item_class_name},
    Key{"itemGuid64", &DroneRouteInfo::item_guid64},
    Key{"itemBaseGuid64", &DroneRouteInfo::item_base_guid64},
    Key{"itemBlueprintCraftGuid64", &DroneRouteInfo::item_blueprint_craft_guid64},
    Key{"fromAddress", &DroneRouteInfo::from_address},
    Key{"fromSlot", &DroneRouteInfo::from_slot},
    Key{"fromClassName", &DroneRouteInfo::from_class_name},
    Key{"toAddress", &DroneRouteInfo::to_address},
    Key{"toSlot", &DroneRouteInfo::to_slot},
    Key{"toClassName", &DroneRouteInfo::to_class_name},
};

// available has a member of its own. The shape does no arithmetic on total and claimed, so the
// three agree only if whoever fills the record makes them agree.
template <>
inline constexpr auto shape<BaseXpInfo> = Shape{
    Key{"claimed", &BaseXpInfo::claimed},
    Key{"total", &BaseXpInfo::total},
    Key{"available", &BaseXpInfo::available},
    Key{"cumulatedCraftTime", &BaseXpInfo::cumulated_craft_time},
};

// Nothing here ties declaredBuildingCount or buildingCount to the length of buildings; all three
// are passed on as they were stored.
template <>
inline constexpr auto shape<OwnedBaseInfo> = Shape{
    Key{"address", &OwnedBaseInfo::address},
    Key{"declaredBuildingCount", &OwnedBaseInfo::declared_building_count},
    Key{"buildingCount", &OwnedBaseInfo::building_count},
    Key{"connectorCount", &OwnedBaseInfo::connector_count},
    Key{"buildings", &OwnedBaseInfo::buildings},
    Key{"foundations", &OwnedBaseInfo::foundations},
    Key{"links", &OwnedBaseInfo::links},
    Key{"droneRoutes", &OwnedBaseInfo::drone_routes},
    Key{"inventory", &OwnedBaseInfo::inventory},
    Key{"className", &OwnedBaseInfo::class_name},
    Key{"name", &OwnedBaseInfo::name},
    Key{"systemAddress", &OwnedBaseInfo::system_address},
    Key{"planetAddress", &OwnedBaseInfo::planet_address},
    Key{"position", &OwnedBaseInfo::position},
    Key{"abandonedTime", &OwnedBaseInfo::abandoned_time},
    Key{"xp", &OwnedBaseInfo::xp},
};

}  // namespace voidharbor::js
