/*
 * Gives an inventory slot its JavaScript keys, for the base and ship shapes that include it.
 */
#pragma once

#include "js/shape.h"
#include "snapshot/inventory.h"

namespace voidharbor::js {

// readable does not switch the later keys off: a key is left out only when its own member is an
// empty std::optional.
template <>
inline constexpr auto shape<InventorySlotInfo> = Shape{
    Key{"slot", &InventorySlotInfo::slot},
    Key{"amountAddress", &InventorySlotInfo::amount_address},
    Key{"quantity", &InventorySlotInfo::quantity},
    Key{"readable", &InventorySlotInfo::readable},
    Key{"itemAddress", &InventorySlotInfo::item_address},
    Key{"itemClass", &InventorySlotInfo::item_class},
    Key{"guid64", &InventorySlotInfo::guid64},
    Key{"baseGuid64", &InventorySlotInfo::base_guid64},
    Key{"blueprintCraftGuid64", &InventorySlotInfo::blueprint_craft_guid64},
    Key{"diagnostic", &InventorySlotInfo::diagnostic},
};

}  // namespace voidharbor::js
