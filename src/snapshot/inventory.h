// Lists of items with their quantities, wherever the game keeps one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "memory/object.h"

namespace voidharbor {

struct InventorySlotInfo {
  std::uint32_t slot = 0;
  Address amount_address;
  std::int32_t quantity = 0;
  bool readable = false;
  std::optional<Address> item_address;
  std::optional<std::string> item_class;
  std::optional<Guid64> guid64;
  std::optional<Guid64> base_guid64;
  std::optional<Guid64> blueprint_craft_guid64;
  std::optional<std::string> diagnostic;
};

using Inventory = std::vector<InventorySlotInfo>;

// A row for each of the first `max_rows` elements, with a diagnostic where one is amiss. No rows
// at all when the list does not begin like a list of item amounts.
Inventory read_item_amounts(const Objects& elements, std::size_t max_rows);

// The same for an ArrayObj.
Inventory read_item_amount_array(const Object& array, std::size_t max_rows);

struct StorageContent {
  std::optional<std::int32_t> count;  // as the storage states it; it limits the rows
  Inventory rows;
};

StorageContent read_inventory_items(const Object& storage);

}  // namespace voidharbor
