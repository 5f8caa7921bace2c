/*
 * Builds the player's JavaScript record from plain values, an inventory, progress, a location,
 * discovery and two company members. The company header brings the inventory and location shapes
 * along through the base and ship headers, while the resources header serves discovery.
 */
#pragma once

#include "js/shape.h"
#include "js/shapes/company.h"
#include "js/shapes/resources.h"
#include "snapshot/player.h"

namespace voidharbor::js {

template <>
inline constexpr auto shape<PlayerAttributeInfo> = Shape{
    Key{"slot", &PlayerAttributeInfo::slot}, Key{"address", &PlayerAttributeInfo::address},
    Key{"kind", &PlayerAttributeInfo::kind}, Key{"level", &PlayerAttributeInfo::level},
    Key{"exp", &PlayerAttributeInfo::exp},
};

// text, scalarHex and the two GUID keys are separate members, and the shape does not pick one by
// className; script sees whichever are present.
template <>
inline constexpr auto shape<ProgressEntry> = Shape{
    Key{"slot", &ProgressEntry::slot},
    Key{"address", &ProgressEntry::address},
    Key{"className", &ProgressEntry::class_name},
    Key{"text", &ProgressEntry::text},
    Key{"scalarHex", &ProgressEntry::scalar_hex},
    Key{"baseGuid64", &ProgressEntry::base_guid64},
    Key{"blueprintCraftGuid64", &ProgressEntry::blueprint_craft_guid64},
};

// Absent is not the same as zero. If finishedCraftCount is a std::optional holding 0, its key is
// there with 0, and only an empty one is left out, so script should test for the key and not for a
// truthy value.
template <>
inline constexpr auto shape<ProgressSnapshot> = Shape{
    Key{"attributes", &ProgressSnapshot::attributes},
    Key{"knownBlueprints", &ProgressSnapshot::known_blueprints},
    Key{"permits", &ProgressSnapshot::permits},
    Key{"unlockedCustos", &ProgressSnapshot::unlocked_custos},
    Key{"scienceProgress", &ProgressSnapshot::science_progress},
    Key{"finishedCraftCount", &ProgressSnapshot::finished_craft_count},
    Key{"completedMissionCount", &ProgressSnapshot::completed_mission_count},
    Key{"staticMissionCount", &ProgressSnapshot::static_mission_count},
    Key{"totalBoughtValue", &ProgressSnapshot::total_bought_value},
    Key{"totalSoldValue", &ProgressSnapshot::total_sold_value},
    Key{"currentSoldValue", &ProgressSnapshot::current_sold_value},
    Key{"currentSoldValueBonus", &ProgressSnapshot::current_sold_value_bonus},
    Key{"lastSoldDay", &ProgressSnapshot::last_sold_day},
    Key{"locateInstanceUses", &ProgressSnapshot::locate_instance_uses},
};

// corpo and profileCorpo do not fall back on each other here. inventoryCount stands well below
// inventory: place in the list is bound by the rule on optional keys, not by subject, so moving
// related keys together can stop the build.
template <>
inline constexpr auto shape<PlayerSnapshot> = Shape{
    Key{"credits", &PlayerSnapshot::credits},
    Key{"rawCredits", &PlayerSnapshot::raw_credits},
    Key{"inventory", &PlayerSnapshot::inventory},
    Key{"validation", &PlayerSnapshot::validation},
    Key{"uid", &PlayerSnapshot::uid},
    Key{"name", &PlayerSnapshot::name},
    Key{"level", &PlayerSnapshot::level},
    Key{"nxt", &PlayerSnapshot::nxt},
    Key{"corpo", &PlayerSnapshot::corpo},
    Key{"profileCorpo", &PlayerSnapshot::profile_corpo},
    Key{"progress", &PlayerSnapshot::progress},
    Key{"inventoryCount", &PlayerSnapshot::inventory_count},
    Key{"location", &PlayerSnapshot::location},
    Key{"discovery", &PlayerSnapshot::discovery},
};

}  // namespace voidharbor::js
