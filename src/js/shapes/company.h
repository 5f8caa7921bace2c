/*
 * Turns a company snapshot into nested JavaScript records. CorpoSnapshot is the root, with members
 * for ships, bases, storages, members, groups and active contracts, and a contract has its
 * required items and rewards. The ship and base shapes live in the two included headers, so a key
 * for a ship or a base is added there and not in this list.
 */
#pragma once

#include "js/shape.h"
#include "js/shapes/bases.h"
#include "js/shapes/ships.h"
#include "snapshot/company/company.h"

namespace voidharbor::js {

// If count is a std::optional, className and diagnostic must be too, because the flags in Shape
// have to run from required to optional without going back.
template <>
inline constexpr auto shape<ContractItemInfo> = Shape{
    Key{"slot", &ContractItemInfo::slot},
    Key{"address", &ContractItemInfo::address},
    Key{"item", &ContractItemInfo::item},
    Key{"count", &ContractItemInfo::count},
    Key{"className", &ContractItemInfo::class_name},
    Key{"diagnostic", &ContractItemInfo::diagnostic},
};

// uid, contractUid, id and guid are four members under four keys, and none stands in for another
// here, so script has to pick the right one by name. A member that is not a std::optional keeps
// its key even when it is empty or zero, so an empty rewards list and a missing key are different
// things.
template <>
inline constexpr auto shape<ActiveContractInfo> = Shape{
    Key{"slot", &ActiveContractInfo::slot},
    Key{"address", &ActiveContractInfo::address},
    Key{"delivered", &ActiveContractInfo::delivered},
    Key{"requiredItems", &ActiveContractInfo::required_items},
    Key{"rewards", &ActiveContractInfo::rewards},
    Key{"diagnostics", &ActiveContractInfo::diagnostics},
    Key{"uid", &ActiveContractInfo::uid},
    Key{"contractAddress", &ActiveContractInfo::contract_address},
    Key{"contractUid", &ActiveContractInfo::contract_uid},
    Key{"completionCount", &ActiveContractInfo::completion_count},
    Key{"genCycle", &ActiveContractInfo::gen_cycle},
    Key{"title", &ActiveContractInfo::title},
    Key{"id", &ActiveContractInfo::id},
    Key{"guid", &ActiveContractInfo::guid},
    Key{"client", &ActiveContractInfo::client},
    Key{"npc", &ActiveContractInfo::npc},
    Key{"level", &ActiveContractInfo::level},
    Key{"duration", &ActiveContractInfo::duration},
    Key{"creditFormula", &ActiveContractInfo::credit_formula},
    Key{"acceptedByAddress", &ActiveContractInfo::accepted_by_address},
    Key{"acceptedByUid", &ActiveContractInfo::accepted_by_uid},
    Key{"acceptedByName", &ActiveContractInfo::accepted_by_name},
    Key{"startTime", &ActiveContractInfo::start_time},
    Key{"startCycle", &ActiveContractInfo::start_cycle},
    Key{"completedCycle", &ActiveContractInfo::completed_cycle},
};

// Station facts lie flat under keys with a station prefix, not in a nested object, so className
// and stationClassName must not be mixed up.
template <>
inline constexpr auto shape<StorageInfo> = Shape{
    Key{"address", &StorageInfo::address},
    Key{"inventory", &StorageInfo::inventory},
    Key{"className", &StorageInfo::class_name},
    Key{"stationAddress", &StorageInfo::station_address},
    Key{"stationClassName", &StorageInfo::station_class_name},
    Key{"stationId", &StorageInfo::station_id},
    Key{"level", &StorageInfo::level},
    Key{"capacity", &StorageInfo::capacity},
    Key{"inventoryCount", &StorageInfo::inventory_count},
};

// address and playerAddress are separate, as are group and groupName. The shape does not look the
// group up in CorpoGroupInfo, so a name that disagrees with that record would pass through.
template <>
inline constexpr auto shape<CorpoMemberInfo> = Shape{
    Key{"slot", &CorpoMemberInfo::slot},
    Key{"address", &CorpoMemberInfo::address},
    Key{"playerAddress", &CorpoMemberInfo::player_address},
    Key{"playerUid", &CorpoMemberInfo::player_uid},
    Key{"playerName", &CorpoMemberInfo::player_name},
    Key{"group", &CorpoMemberInfo::group},
    Key{"groupName", &CorpoMemberInfo::group_name},
};

// slot and index come from different members and are not compared: slot 0 with index 3 goes
// through unchanged. The keys run left to right, then down.
template <>
inline constexpr auto shape<CorpoGroupInfo> = Shape{
    Key{"slot", &CorpoGroupInfo::slot},     Key{"address", &CorpoGroupInfo::address},
    Key{"rights", &CorpoGroupInfo::rights}, Key{"index", &CorpoGroupInfo::index},
    Key{"name", &CorpoGroupInfo::name},
};

// ownedShipCount, ownedShipAddresses and ownedShips are three members, and nothing here checks
// that they agree; the same goes for the bases. memberCount and reportedMemberCount are distinct
// too, and credits is not worked out from rawCredits at this point. A new key that is always there
// has to go above the first optional one, even if it would read better beside a related key
// further down.
template <>
inline constexpr auto shape<CorpoSnapshot> = Shape{
    Key{"address", &CorpoSnapshot::address},
    Key{"memberCount", &CorpoSnapshot::member_count},
    Key{"groupCount", &CorpoSnapshot::group_count},
    Key{"pendingInviteCount", &CorpoSnapshot::pending_invite_count},
    Key{"ownedShipCount", &CorpoSnapshot::owned_ship_count},
    Key{"ownedBaseCount", &CorpoSnapshot::owned_base_count},
    Key{"activeContractCount", &CorpoSnapshot::active_contract_count},
    Key{"completedContractsThisCycleCount", &CorpoSnapshot::completed_contracts_this_cycle_count},
    Key{"unlockedCount", &CorpoSnapshot::unlocked_count},
    Key{"storageCount", &CorpoSnapshot::storage_count},
    Key{"ownedShipAddresses", &CorpoSnapshot::owned_ship_addresses},
    Key{"ownedBaseAddresses", &CorpoSnapshot::owned_base_addresses},
    Key{"ownedShips", &CorpoSnapshot::owned_ships},
    Key{"ownedBases", &CorpoSnapshot::owned_bases},
    Key{"storages", &CorpoSnapshot::storages},
    Key{"members", &CorpoSnapshot::members},
    Key{"groups", &CorpoSnapshot::groups},
    Key{"activeContracts", &CorpoSnapshot::active_contracts},
    Key{"diagnostics", &CorpoSnapshot::diagnostics},
    Key{"name", &CorpoSnapshot::name},
    Key{"publicDescription", &CorpoSnapshot::public_description},
    Key{"internalInfos", &CorpoSnapshot::internal_infos},
    Key{"credits", &CorpoSnapshot::credits},
    Key{"rawCredits", &CorpoSnapshot::raw_credits},
    Key{"currentDebt", &CorpoSnapshot::current_debt},
    Key{"reputation", &CorpoSnapshot::reputation},
    Key{"rankingTier", &CorpoSnapshot::ranking_tier},
    Key{"reportedMemberCount", &CorpoSnapshot::reported_member_count},
    Key{"maxContractLevel", &CorpoSnapshot::max_contract_level},
    Key{"licensePoints", &CorpoSnapshot::license_points},
    Key{"completedContracts", &CorpoSnapshot::completed_contracts},
};

}  // namespace voidharbor::js
