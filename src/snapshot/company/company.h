// A company, with all that it owns.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "snapshot/bases/base.h"
#include "snapshot/company/contracts.h"
#include "snapshot/company/members.h"
#include "snapshot/ships/ship.h"

namespace voidharbor {

// The cap of a company's list of ships, and of its list of bases.
inline constexpr std::size_t max_owned = 256;

struct StorageInfo {
  Address address;
  Inventory inventory;
  std::optional<std::string_view> class_name;
  std::optional<Address> station_address;
  std::optional<std::string> station_class_name;
  std::optional<std::string> station_id;
  std::optional<std::int32_t> level;
  std::optional<std::int32_t> capacity;
  std::optional<std::int32_t> inventory_count;
};

struct CorpoSnapshot {
  Address address;
  std::uint32_t member_count = 0;
  std::uint32_t group_count = 0;
  std::uint32_t pending_invite_count = 0;
  std::uint32_t owned_ship_count = 0;
  std::uint32_t owned_base_count = 0;
  std::uint32_t active_contract_count = 0;
  std::uint32_t completed_contracts_this_cycle_count = 0;
  std::uint32_t unlocked_count = 0;
  std::uint32_t storage_count = 0;
  std::vector<Address> owned_ship_addresses;
  std::vector<Address> owned_base_addresses;
  std::vector<OwnedShipInfo> owned_ships;
  std::vector<OwnedBaseInfo> owned_bases;
  std::vector<StorageInfo> storages;
  std::vector<CorpoMemberInfo> members;
  std::vector<CorpoGroupInfo> groups;
  std::vector<ActiveContractInfo> active_contracts;
  Lines diagnostics;
  std::optional<std::string> name;
  std::optional<std::string> public_description;
  std::optional<std::string> internal_infos;
  std::optional<double> credits;
  std::optional<std::int64_t> raw_credits;
  std::optional<std::int32_t> current_debt;
  std::optional<std::int32_t> reputation;
  std::optional<std::int32_t> ranking_tier;
  std::optional<std::int32_t> reported_member_count;
  std::optional<std::int32_t> max_contract_level;
  std::optional<std::int32_t> license_points;
  std::optional<std::int32_t> completed_contracts;
};

// The game counts in hundredths.
constexpr double to_credits(std::int64_t raw) { return static_cast<double>(raw) / 100; }

// Absent unless the object is a company.
std::optional<CorpoSnapshot> read_corpo_snapshot(const Object& corpo);

// A company's own list can lack bases that a planet has loaded. This adds each of those to the
// first of the two records that is its owner's.
void collect_planet_bases(const Object& planet, std::optional<CorpoSnapshot>& corpo,
                          std::optional<CorpoSnapshot>& profile_corpo);

}  // namespace voidharbor
