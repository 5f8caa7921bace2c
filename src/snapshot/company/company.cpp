/*
 * Builds the record of a company from its object and later completes it with bases found on a
 * planet. read_corpo_snapshot copies the plain fields, then add_named_lists and add_property fill
 * the same record with members, groups, contracts, storages, ships and bases. collect_planet_bases
 * works on finished records, so it has to run afterwards and may extend their base lists.
 */
#include "snapshot/company/company.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "layout/base.h"
#include "layout/company.h"
#include "layout/galaxy.h"
#include "memory/arrays.h"
#include "memory/lists.h"

namespace voidharbor {
namespace {

namespace fields = layout::corpo;

constexpr std::size_t max_list_length = 128;
constexpr std::size_t max_groups = 64;

// Indexed by level: levels 0 and 1 share 3000, and level 4, the last, gives 10000.
constexpr std::int32_t STORAGE_CAPACITY_BY_LEVEL[] = {3000, 3000, 5000, 8000, 10000};

std::optional<std::int32_t> storage_capacity(std::optional<std::int32_t> level) {
  // The bound follows the table's size, so level 5 yields no capacity instead of a read past the
  // end, and a longer table needs no change here.
  if (!within(level, 0, std::size(STORAGE_CAPACITY_BY_LEVEL) - 1)) return std::nullopt;
  return STORAGE_CAPACITY_BY_LEVEL[*level];
}

std::optional<StorageInfo> read_corpo_storage(const Object& storage) {
  if (!storage.is(layout::corpo_storage::class_name)) return std::nullopt;
  const Object station = storage.get(layout::corpo_storage::station);
  const auto level = storage.get(layout::corpo_storage::level);
  // Only the rows are moved out below; the count is a separate member and stays readable
  // afterwards.
  StorageContent content = read_inventory_items(storage);
  return StorageInfo{
      .address = storage.address(),
      .inventory = std::move(content.rows),
      .class_name = layout::corpo_storage::class_name,
      .station_address = station.pointer(),
      .station_class_name = class_name_of(station),
      .station_id = station.get(layout::station::id),
      .level = level,
      .capacity = storage_capacity(level),
      .inventory_count = content.count,
  };
}

// The diagnostics come in the order in which the lists are read here.
void add_named_lists(const Object& corpo, CorpoSnapshot& info) {
  // Passes the label and the shared diagnostics to the reader. The cap is 128 unless a call names
  // another, as the groups do with 64.
  const auto list = [&](auto field, std::string_view label, std::size_t cap = max_list_length) {
    return read_named_array_field(corpo.get(field), cap, label, info.diagnostics);
  };
  // Read first but converted last: the member records need the group names, while reading here
  // keeps the place of this list's diagnostics.
  const Objects members = list(fields::members, "members");
  info.groups = read_each(list(fields::groups, "groups", max_groups), read_corpo_group);
  info.pending_invite_count = count_of(list(fields::pending_invites, "pendingInvites"));
  info.active_contracts =
      read_each(list(fields::active_contracts, "activeContracts"), read_active_contract);
  info.completed_contracts_this_cycle_count =
      count_of(list(fields::completed_this_cycle, "completedContractsThisCycle"));
  info.unlocked_count = count_of(list(fields::unlocked, "unlocked"));
  info.storages = read_each(list(fields::storages, "storages"), read_corpo_storage);
  // Needs info.groups to be filled, or the members would get no group names.
  const GroupNames group_names = name_groups(info.groups);
  info.members = read_each(members, [&](const Object& member, std::uint32_t slot) {
    return read_corpo_member(member, slot, group_names);
  });

  // These count the converted records, so elements that a reader turned down are not included. The
  // invites and unlocked entries above are counted straight from their lists.
  info.member_count = count_of(info.members);
  info.group_count = count_of(info.groups);
  info.active_contract_count = count_of(info.active_contracts);
  info.storage_count = count_of(info.storages);
}

void add_property(const Object& corpo, CorpoSnapshot& info) {
  const Objects ships = read_array_proxy_pointers(corpo.get(fields::ships), max_owned);
  info.owned_ship_addresses = pointers_among(ships);
  info.owned_ship_count = count_of(info.owned_ship_addresses);
  info.owned_ships = read_each(ships, read_owned_ship);

  const Objects bases = read_array_proxy_pointers(corpo.get(fields::bases), max_owned);
  info.owned_base_addresses = pointers_among(bases);
  info.owned_base_count = count_of(info.owned_base_addresses);
  info.owned_bases = read_each(bases, read_space_base);
}

void add_base_if_missing(const Object& base, CorpoSnapshot& corpo) {
  const auto& known = corpo.owned_bases;
  // Compares addresses, so meeting a recorded base again on a later call adds nothing.
  if (std::ranges::find(known, base.address(), &OwnedBaseInfo::address) != known.end()) return;
  auto info = read_space_base(base);
  // Returning before the first push_back keeps an object that is no base from leaving a bare
  // address behind.
  if (!info) return;
  corpo.owned_base_addresses.push_back(base.address());
  corpo.owned_bases.push_back(std::move(*info));
  corpo.owned_base_count = count_of(corpo.owned_bases);
}

}  // namespace

std::optional<CorpoSnapshot> read_corpo_snapshot(const Object& corpo) {
  if (!corpo.is(fields::class_name)) return std::nullopt;
  CorpoSnapshot info{
      .address = corpo.address(),
      .name = corpo.get(fields::name),
      .public_description = corpo.get(fields::public_description),
      .internal_infos = corpo.get(fields::internal_infos),
      .raw_credits = corpo.get(fields::credits),
      .current_debt = corpo.get(fields::current_debt),
      .reputation = corpo.get(fields::reputation),
      .ranking_tier = corpo.get(fields::ranking_tier),
      .reported_member_count = corpo.get(fields::member_count),
      .max_contract_level = corpo.get(fields::max_contract_level),
      .license_points = corpo.get(fields::license_points),
      .completed_contracts = corpo.get(fields::completed_contracts),
  };
  // An absent amount stays absent; a raw 12345 becomes 123.45.
  info.credits = info.raw_credits.transform(to_credits);
  add_named_lists(corpo, info);
  add_property(corpo, info);
  return info;
}

void collect_planet_bases(const Object& planet, std::optional<CorpoSnapshot>& corpo,
                          std::optional<CorpoSnapshot>& profile_corpo) {
  for (const Object& base : read_loaded_bases(planet)) {
    // A base goes to one record at most, and one whose owner matches neither is skipped.
    const auto owner = base.get(layout::base::owner).pointer();
    if (corpo && owner == corpo->address) {
      add_base_if_missing(base, *corpo);
    } else if (profile_corpo && owner == profile_corpo->address) {
      add_base_if_missing(base, *profile_corpo);
    }
  }
}

}  // namespace voidharbor
