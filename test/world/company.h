// What a company lists besides ships and bases: its people, its storages and its contracts.
#pragma once

#include <string>

#include "world/world.h"

namespace voidharbor::test {

struct CorpoLists {
  Addresses members;
  Addresses groups;
  Addresses ships;
  Addresses bases;
  Addresses storages;
  Addresses contracts;
  // For these three only the length can be chosen, not the entries.
  std::size_t invites = 0;
  std::size_t completed_this_cycle = 0;
  std::size_t unlocked = 0;
};

void set_corpo_lists(World& world, Address corpo, const CorpoLists& lists);

Address corpo_member(World& world, Address player, std::int32_t group);
Address corpo_group(World& world, std::int32_t index, const std::string& name,
                    const Addresses& rights = {});
Address corpo_storage(World& world, Address station, std::int32_t level,
                      const Addresses& amounts = {});

// Items and rewards are addresses, as contract_item() returns them, so they are made before the
// definition. By default both lists are empty.
struct ContractDefinition {
  std::string title;
  std::string id;
  std::string guid;
  std::string client;
  std::string npc;
  std::int32_t level = 0;
  double duration = 0;
  double credit_formula = 0;
  Addresses required_items;
  Addresses rewards;
};

Address contract_definition(World& world, const ContractDefinition& definition);
Address contract_item(World& world, const std::string& item, std::int32_t count);

// The definition is held by address, so several contracts can share one.
struct Contract {
  std::uint64_t uid = 0;
  std::int32_t completion_count = 0;
  std::int32_t gen_cycle = 0;
  Address definition;
};

Address contract(World& world, const Contract& contract);

// The uid is signed here and unsigned in Contract; up to 2^63 - 1 both are written as the same
// bytes. The contract and the delivered entries are addresses of objects made beforehand.
struct ContractStatus {
  std::int64_t uid = 0;
  Address contract;
  Addresses delivered;
  Address accepted_by;
  double start_time = 0;
  std::int32_t start_cycle = 0;
  std::int32_t completed_cycle = 0;
};

Address contract_status(World& world, const ContractStatus& status);

}  // namespace voidharbor::test
