// The contracts that a company has accepted.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "snapshot/inventory.h"
#include "text/lines.h"

namespace voidharbor {

// One entry of a contract's required items or rewards; which of the two it is shows only in the
// list that holds it.
struct ContractItemInfo {
  std::uint32_t slot = 0;
  std::optional<Address> address;
  std::optional<std::string> item;
  std::optional<std::int32_t> count;
  std::optional<std::string> class_name;
  // Set only when the element was missing; a row with neither item nor count is reported in the
  // contract's diagnostics instead.
  std::optional<std::string> diagnostic;
};

// The status alone fills slot, address, delivered, uid and the accepted_by, start and
// completed_cycle fields. The others come from the contract and its definition, and stay empty
// where that chain breaks.
struct ActiveContractInfo {
  std::uint32_t slot = 0;
  Address address;
  Inventory delivered;
  std::vector<ContractItemInfo> required_items;
  std::vector<ContractItemInfo> rewards;
  Lines diagnostics;
  std::optional<std::int64_t> uid;
  std::optional<Address> contract_address;
  std::optional<std::string> contract_uid;
  std::optional<std::int32_t> completion_count;
  std::optional<std::int32_t> gen_cycle;
  std::optional<std::string> title;
  std::optional<std::string> id;
  std::optional<std::string> guid;
  std::optional<std::string> client;
  std::optional<std::string> npc;
  std::optional<std::int32_t> level;
  std::optional<double> duration;
  std::optional<double> credit_formula;
  std::optional<Address> accepted_by_address;
  std::optional<std::string> accepted_by_uid;
  std::optional<std::string> accepted_by_name;
  std::optional<double> start_time;
  std::optional<std::int32_t> start_cycle;
  std::optional<std::int32_t> completed_cycle;
};

// Absent unless the object is the status of a contract.
std::optional<ActiveContractInfo> read_active_contract(const Object& status, std::uint32_t slot);

}  // namespace voidharbor
