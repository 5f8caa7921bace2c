/*
 * Reads an accepted contract by following a chain of objects: the status, the contract it points
 * to, and that contract's definition. One ActiveContractInfo is passed down the chain, and each
 * step adds its fields or a diagnostic. A broken link ends the descent but keeps what was already
 * read; only a status of the wrong class yields no record.
 */
#include "snapshot/company/contracts.h"

#include <string_view>

#include "layout/company.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "memory/names.h"
#include "text/placeholders.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_items = 128;

std::vector<ContractItemInfo> read_contract_items(const Object& list, std::string_view label,
                                                  Lines& diagnostics) {
  std::vector<ContractItemInfo> rows;
  // Each element that is read keeps its row, even a bad one, so that a gap in the list stays
  // visible.
  for (const auto& [slot, element] : indexed(read_array_elements(list, max_items))) {
    ContractItemInfo& row = rows.emplace_back(ContractItemInfo{
        .slot = slot,
        .address = element.pointer(),
        .item = element.get(layout::contract_item::item),
        .count = element.get(layout::contract_item::count),
        .class_name = class_name_of(element),
    });
    // A missing element is noted in its own row, while an object with neither field is noted for
    // the whole contract, for example under rewards[2]. One of the two fields is enough to pass.
    if (!element) {
      row.diagnostic = format("{}[{}] is not a pointer: {}", label, slot, element.address());
    } else if (!row.item && !row.count) {
      add_line(diagnostics, "{}[{}] did not match virtual item/count shape", label, slot);
    }
  }
  return rows;
}

void add_definition(const Object& definition, ActiveContractInfo& info) {
  namespace fields = layout::contract_definition;
  if (!definition) return info.diagnostics.push_back("contract inf pointer missing");
  info.title = definition.get(fields::title);
  info.id = definition.get(fields::id);
  info.guid = definition.get(fields::guid);
  info.client = definition.get(fields::client);
  info.npc = definition.get(fields::npc);
  info.level = definition.get(fields::level);
  info.duration = definition.get(fields::duration);
  info.credit_formula = definition.get(fields::credit_formula);
  info.required_items =
      read_contract_items(definition.get(fields::required_items), "items", info.diagnostics);
  info.rewards = read_contract_items(definition.get(fields::rewards), "rewards", info.diagnostics);
}

// Text can hold both forms of the uid. The fallback prints the signed value, so a negative one
// keeps its minus sign.
std::string contract_uid_text(std::int64_t uid) {
  const auto bits = static_cast<std::uint64_t>(uid);
  return is_guid64(bits) ? format("{}", Guid64{bits}) : format("{}", uid);
}

void add_contract(const Object& contract, ActiveContractInfo& info) {
  namespace fields = layout::contract;
  // Without a contract object the record just keeps no contract address; no diagnostic is added.
  if (!contract) return;
  // Set before the class check, so that an object of an unexpected class can still be located.
  info.contract_address = contract.address();
  if (const auto name = class_name_of(contract); name != fields::class_name) {
    return add_line(info.diagnostics, "expected {}, got {}", fields::class_name, or_unknown(name));
  }
  if (const auto uid = contract.get(fields::uid)) info.contract_uid = contract_uid_text(*uid);
  info.completion_count = contract.get(fields::completion_count);
  info.gen_cycle = contract.get(fields::gen_cycle);
  add_definition(contract.get(fields::definition), info);
}

}  // namespace

std::optional<ActiveContractInfo> read_active_contract(const Object& status, std::uint32_t slot) {
  namespace fields = layout::contract_status;
  if (!status.is(fields::class_name)) return std::nullopt;
  const Object accepted_by = status.get(fields::accepted_by);
  const EntityNames names = read_entity_names(accepted_by);

  ActiveContractInfo info{
      .slot = slot,
      .address = status.address(),
      .delivered = read_item_amounts(
          read_array_proxy_pointers(status.get(fields::delivered), max_items), max_items),
      .uid = status.get(fields::uid),
      .accepted_by_address = accepted_by.pointer(),
      .accepted_by_uid = names.uid,
      .accepted_by_name = names.display_name,
      .start_time = status.get(fields::start_time),
      .start_cycle = status.get(fields::start_cycle),
      .completed_cycle = status.get(fields::completed_cycle),
  };
  // Runs last, since it writes into the finished record. The uid above is the status's own number,
  // while contract_uid comes from the contract.
  add_contract(status.get(fields::contract), info);
  return info;
}

}  // namespace voidharbor
