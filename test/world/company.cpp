/*
 * Lays out in a World the objects that belong to a company: members, groups, storages and
 * contracts. The makers write values at fixed byte offsets and return the new address, while
 * set_corpo_lists() hangs finished lists on a corpo that exists already. Objects refer to one
 * another by address, so the parts come first: contract items, then their definition, the
 * contract, its status, and the company's lists at the end.
 */
#include "world/company.h"

#include "world/inventory.h"

namespace voidharbor::test {

// Writes all nine lists at each call, so a member left empty in `lists` replaces what an earlier
// call had set. The three counts become lists of that many default entries: with invites = 3 the
// list has a length of 3, but its entries lead to no invite.
void set_corpo_lists(World& world, Address corpo, const CorpoLists& lists) {
  world.set(corpo, {{0xB0, world.proxy(lists.members)},
                    {0xB8, world.proxy(lists.groups)},
                    {0xD0, world.proxy(lists.ships)},
                    {0xD8, world.proxy(lists.bases)},
                    {0xE0, world.proxy(Addresses(lists.invites))},
                    {0xE8, world.proxy(lists.contracts)},
                    {0xF0, world.proxy(Addresses(lists.completed_this_cycle))},
                    {0x100, world.proxy(Addresses(lists.unlocked))},
                    {0x110, world.proxy(lists.storages)}});
}

// The group is written as a plain number, not as the address of a corpo_group().
Address corpo_member(World& world, Address player, std::int32_t group) {
  return world.object("st.CorpoMember", 0x40, {{0x30, player}, {0x38, group}});
}

Address corpo_group(World& world, std::int32_t index, const std::string& name,
                    const Addresses& rights) {
  return world.object("st.CorpoGroup", 0x48,
                      {{0x30, index}, {0x38, name}, {0x40, world.proxy(rights)}});
}

// An ordinary storage under another class name. The station at 0x50 and the level at 0x6C lie
// below the contents, which storage() has put at 0x78 and 0x88, so writing them afterwards leaves
// the contents as they were.
Address corpo_storage(World& world, Address station, std::int32_t level, const Addresses& amounts) {
  const Address made = storage(world, amounts, "st.CorpoStorage");
  world.set(made, {{0x50, station}, {0x6C, level}});
  return made;
}

Address contract_definition(World& world, const ContractDefinition& definition) {
  // Either list may be of either kind; here there is one of each.
  return world.record(0x58, {{0x00, definition.client},
                             {0x08, definition.credit_formula},
                             {0x10, definition.duration},
                             {0x18, definition.guid},
                             {0x20, definition.id},
                             {0x28, world.array(definition.required_items)},
                             {0x30, definition.level},
                             {0x38, definition.npc},
                             {0x48, world.proxy(definition.rewards)},
                             {0x50, definition.title}});
}

// The item is a text here, whereas item_amount() takes the address of an item object.
Address contract_item(World& world, const std::string& item, std::int32_t count) {
  return world.record(0x10, {{0x00, item}, {0x08, count}});
}

Address contract(World& world, const Contract& contract) {
  return world.object("st.CorpoContract", 0x88,
                      {{0x70, contract.uid},
                       {0x78, contract.completion_count},
                       {0x7C, contract.gen_cycle},
                       {0x80, contract.definition}});
}

// The uid comes from the status, not from the contract at 0x38, so a caller who wants the two to
// match has to pass the same number twice.
Address contract_status(World& world, const ContractStatus& status) {
  return world.object("st.CorpoContractStatus", 0x60,
                      {{0x30, status.uid},
                       {0x38, status.contract},
                       {0x40, world.proxy(status.delivered)},
                       {0x48, status.accepted_by},
                       {0x50, status.start_time},
                       {0x58, status.start_cycle},
                       {0x5C, status.completed_cycle}});
}

}  // namespace voidharbor::test
