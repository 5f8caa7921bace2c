/*
 * Makes item amounts and puts them into storages, either new ones or, through fill_storage(), ones
 * that exist already.
 */
#include "world/inventory.h"

#include "world/game.h"

namespace voidharbor::test {

Address item_amount(World& world, Address item, std::int32_t count) {
  return world.object("st.ItemAmount", 0x18, {{0x08, item}, {0x10, count}});
}

// Each amount gets an item of its own: for a count of 3 the guids are 0x1000, 0x1001 and 0x1002,
// with 10 of each.
Addresses goods(World& world, std::size_t count) {
  Addresses amounts;
  while (amounts.size() < count) {
    amounts.push_back(item_amount(world, item(world, 0x1000 + amounts.size()), 10));
  }
  return amounts;
}

Address storage(World& world, const Addresses& amounts, std::string_view class_name) {
  const Address made = world.object(class_name, 0x90);
  fill_storage(world, made, amounts);
  return made;
}

// Replaces the contents. The number of amounts is written apart from the array, so both are set
// together.
void fill_storage(World& world, Address storage, const Addresses& amounts) {
  world.set(storage,
            {{0x78, world.array(amounts)}, {0x88, static_cast<std::int32_t>(amounts.size())}});
}

}  // namespace voidharbor::test
