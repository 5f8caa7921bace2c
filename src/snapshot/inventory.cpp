/*
 * Turns lists of item amounts into rows. Its three entry points form a chain: a storage yields an
 * array and a row limit, the array yields its pointers, and the pointers yield the rows. A fault
 * inside an element becomes a note in its row instead of removing the row, so a row's slot stays
 * equal to the element's place in the list.
 */
#include "snapshot/inventory.h"

#include <algorithm>
#include <ranges>
#include <utility>

#include "layout/items.h"
#include "memory/arrays.h"
#include "memory/names.h"
#include "text/lines.h"
#include "text/placeholders.h"

namespace voidharbor {
namespace {

constexpr std::int32_t max_list_length = 5000;
constexpr std::size_t sampled_elements = 8;

// Keeps whatever could be read even when it adds a note. The base and blueprint guids may be
// absent without one.
void add_item(const Object& item, InventorySlotInfo& row, Lines& notes) {
  if (!item) return notes.push_back("item pointer missing");
  ItemRef ref = describe_item_ref(item);
  if (!ref.class_name) notes.push_back("item class unreadable");
  if (!ref.guid64) notes.push_back("item guid unreadable");

  row.item_address = item.address();
  row.item_class = std::move(ref.class_name);
  row.guid64 = ref.guid64;
  row.base_guid64 = ref.base_guid64;
  row.blueprint_craft_guid64 = ref.blueprint_craft_guid64;
}

InventorySlotInfo read_row(const Object& amount, std::uint32_t slot) {
  namespace fields = layout::item_amount;
  InventorySlotInfo row{.slot = slot, .amount_address = amount.address()};
  if (!amount) {
    row.diagnostic = "ItemAmount pointer is not valid";
    return row;
  }

  Lines notes;
  // Another class is noted, but the fields are read all the same.
  if (const auto name = class_name_of(amount); name != fields::class_name) {
    add_line(notes, "expected {}, got {}", fields::class_name, or_unknown(name));
  }
  const auto count = amount.get(fields::count);
  // An unreadable count also shows as 0; the note, and through it `readable`, tells it from a real
  // 0.
  row.quantity = count.value_or(0);
  if (!count) notes.push_back("count unreadable");
  if (row.quantity < 0) add_line(notes, "negative count {}", row.quantity);
  add_item(amount.get(fields::item), row, notes);

  // Must follow every check, as a single note makes the row unreadable.
  row.readable = notes.empty();
  row.diagnostic = joined_notes(notes);
  return row;
}

}  // namespace

Inventory read_item_amounts(const Objects& elements, std::size_t max_rows) {
  const auto is_amount = [](const Object& each) {
    return each.is(layout::item_amount::class_name);
  };
  // One item amount among the first 8 elements is enough, so a few empty places at the front do no
  // harm. A list whose only amount is its ninth element gives no rows, and neither does an empty
  // list.
  if (std::ranges::none_of(elements | std::views::take(sampled_elements), is_amount)) return {};

  Inventory rows;
  for (std::uint32_t slot = 0; slot < std::min(elements.size(), max_rows); ++slot) {
    rows.push_back(read_row(elements[slot], slot));
  }
  return rows;
}

Inventory read_item_amount_array(const Object& array, std::size_t max_rows) {
  return read_item_amounts(read_array_obj_pointers(array, max_list_length), max_rows);
}

StorageContent read_inventory_items(const Object& storage) {
  const auto count = storage.get(layout::storage::item_count);
  // A stated count of 40 allows 40 rows at most. An unreadable count or one of -3 falls back to
  // 5000, while the caller still receives the count as it was read.
  const std::int32_t max_rows = within(count, 0, max_list_length).value_or(max_list_length);
  return {count, read_item_amount_array(storage.get(layout::storage::content), max_rows)};
}

}  // namespace voidharbor
