// A company, which the game calls a corpo, and its contracts.
#pragma once

#include "layout/field.h"

namespace voidharbor::layout {

// Its lists are array proxies.
namespace corpo {
// Gives the byte offsets at which a company and the records around it keep their values, each
// offset typed by what lies there. A number is read in place, while a Pointer or String offset
// holds an address that has to be followed first. Contract data is spread over a chain: a status
// points to its contract, and the contract to a definition that holds the terms.
inline constexpr ClassName class_name{"st.Corpo"};
inline constexpr Field<Pointer> player{0x78};
inline constexpr Field<String> name{0x80};
inline constexpr Field<String> public_description{0x88};
inline constexpr Field<String> internal_infos{0x90};
// Five 32-bit numbers lie side by side from here, 4 bytes apart, up to license_points at 0xA8.
// They end at 0xAC, and the next pointer starts at 0xB0 to stay aligned to 8 bytes.
inline constexpr Field<std::int32_t> reputation{0x98};
inline constexpr Field<std::int32_t> ranking_tier{0x9C};
inline constexpr Field<std::int32_t> member_count{0xA0};
inline constexpr Field<std::int32_t> max_contract_level{0xA4};
inline constexpr Field<std::int32_t> license_points{0xA8};
inline constexpr Field<Pointer> members{0xB0};
inline constexpr Field<Pointer> groups{0xB8};
// A raw 12345 stands for 123.45. The debt after it is 32 bits wide, so the two need reads of
// different widths.
inline constexpr Field<std::int64_t> credits{0xC0};  // in hundredths
inline constexpr Field<std::int32_t> current_debt{0xC8};
inline constexpr Field<Pointer> ships{0xD0};
inline constexpr Field<Pointer> bases{0xD8};
inline constexpr Field<Pointer> pending_invites{0xE0};
inline constexpr Field<Pointer> active_contracts{0xE8};
inline constexpr Field<Pointer> completed_this_cycle{0xF0};
inline constexpr Field<Pointer> unlocked{0x100};
inline constexpr Field<std::int32_t> completed_contracts{0x108};
inline constexpr Field<Pointer> storages{0x110};
}  // namespace corpo

namespace corpo_member {
inline constexpr ClassName class_name{"st.CorpoMember"};
inline constexpr Field<Pointer> player{0x30};
inline constexpr Field<std::int32_t> group{0x38};
}  // namespace corpo_member

namespace corpo_group {
inline constexpr ClassName class_name{"st.CorpoGroup"};
inline constexpr Field<std::int32_t> index{0x30};
inline constexpr Field<String> name{0x38};
inline constexpr Field<Pointer> rights{0x40};  // array proxy of texts
}  // namespace corpo_group

namespace corpo_storage {
inline constexpr ClassName class_name{"st.CorpoStorage"};
inline constexpr Field<Pointer> station{0x50};
inline constexpr Field<std::int32_t> level{0x6C};
}  // namespace corpo_storage

namespace contract_status {
inline constexpr ClassName class_name{"st.CorpoContractStatus"};
inline constexpr Field<std::int64_t> uid{0x30};
inline constexpr Field<Pointer> contract{0x38};
inline constexpr Field<Pointer> delivered{0x40};  // array proxy of item amounts
inline constexpr Field<Pointer> accepted_by{0x48};
inline constexpr Field<double> start_time{0x50};
inline constexpr Field<std::int32_t> start_cycle{0x58};
inline constexpr Field<std::int32_t> completed_cycle{0x5C};
}  // namespace contract_status

namespace contract {
inline constexpr ClassName class_name{"st.CorpoContract"};
// Typed as signed, so an identifier with its top bit set comes out negative. Convert it to
// unsigned before comparing it with the value of a Guid64.
inline constexpr Field<std::int64_t> uid{0x70};  // normally a GUID
inline constexpr Field<std::int32_t> completion_count{0x78};
inline constexpr Field<std::int32_t> gen_cycle{0x7C};
inline constexpr Field<Pointer> definition{0x80};
}  // namespace contract

namespace contract_definition {
// Offset 0x00 holds a field here, where an object with a class keeps its type pointer. A
// definition therefore has no class name to check and is reached through its contract.
inline constexpr Field<String> client{0x00};
inline constexpr Field<double> credit_formula{0x08};
inline constexpr Field<double> duration{0x10};
inline constexpr Field<String> guid{0x18};
inline constexpr Field<String> id{0x20};
// Look at the class of the target first: a proxy has to be unwrapped down to its ArrayObj before
// the elements can be read.
inline constexpr Field<Pointer> required_items{0x28};  // ArrayObj or array proxy
inline constexpr Field<std::int32_t> level{0x30};
inline constexpr Field<String> npc{0x38};
inline constexpr Field<Pointer> rewards{0x48};  // ArrayObj or array proxy
inline constexpr Field<String> title{0x50};
}  // namespace contract_definition

namespace contract_item {
inline constexpr Field<String> item{0x00};
inline constexpr Field<std::int32_t> count{0x08};
}  // namespace contract_item

}  // namespace voidharbor::layout
