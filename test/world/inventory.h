// Items with their quantities, and the storages that hold them.
#pragma once

#include "world/world.h"

namespace voidharbor::test {

Address item_amount(World& world, Address item, std::int32_t count);

// Sound item amounts, for where only their number matters.
Addresses goods(World& world, std::size_t count);

Address storage(World& world, const Addresses& amounts, std::string_view class_name = "st.Storage");
void fill_storage(World& world, Address storage, const Addresses& amounts);

}  // namespace voidharbor::test
