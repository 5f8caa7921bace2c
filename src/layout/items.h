// Items, and the storages that hold them.
#pragma once

#include "layout/field.h"

namespace voidharbor::layout {

namespace item {
inline constexpr std::string_view class_prefix{"st.Item"};
inline constexpr Field<Guid64> guid{0x08};
}  // namespace item

namespace blueprint {
inline constexpr ClassName class_name{"st.ItemBlueprint"};
inline constexpr Field<Guid64> craft_guid{0x20};
}  // namespace blueprint

namespace item_amount {
inline constexpr ClassName class_name{"st.ItemAmount"};
inline constexpr Field<Pointer> item{0x08};
inline constexpr Field<std::int32_t> count{0x10};
}  // namespace item_amount

// Common to the storages of the player, of companies, of ships and of buildings.
namespace storage {
inline constexpr Field<Pointer> content{0x78};  // ArrayObj
inline constexpr Field<std::int32_t> item_count{0x88};
}  // namespace storage

}  // namespace voidharbor::layout
