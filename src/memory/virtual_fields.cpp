/*
 * Turns a virtual object into a list of named fields by following its type to the type's
 * description, which holds the field table, the field count and an array of indexes. The names and
 * types come from that shared description, while the values come from the slots inside the object
 * itself; the field's number ties them together.
 */
#include "memory/virtual_fields.h"

#include <utility>

#include "layout/hashlink.h"
#include "text/strings.h"

namespace voidharbor {
namespace {

constexpr std::int32_t max_virtual_fields = 64;

}  // namespace

std::vector<VirtualField> read_virtual_fields(const Object& object) {
  const Object type = object.get(layout::object::type);
  if (type.get(layout::type::kind) != layout::type_kind::virtual_object) return {};

  const Object description = type.get(layout::type::description);
  const Object table = description.get(layout::virtual_description::fields);
  const auto count = description.get(layout::virtual_description::field_count);
  // A negative count gets past this test, but std::cmp_less compares by value, so the loop then
  // runs zero times.
  if (!count || *count > max_virtual_fields) return {};
  const Object indexes = description.get(layout::virtual_description::indexes);
  const Object slots = object.part_at(layout::virtual_object::first_slot.offset);

  std::vector<VirtualField> fields;
  for (std::size_t number = 0; std::cmp_less(number, *count); ++number) {
    const Object record = table.part_at(number * layout::field_record::size);
    auto name = read_utf16_cstring(record.get(layout::field_record::name));
    const Object field_type = record.get(layout::field_record::type);
    // A skipped record still uses up its number, so later fields keep their own slot and index.
    if (!name || name->empty() || !is_printable_ascii(*name) || !field_type) continue;

    // The slot holds the address of the value, not the value, hence the second read at slot 0 of
    // the storage. Field 3 has its slot three words in and its index 12 bytes in.
    const Object storage = slots.slot(number);
    fields.push_back({
        .name = std::move(*name),
        .number = number,
        .field_type = field_type.address(),
        .type_kind = field_type.get(layout::type::kind),
        .type_name = read_hl_type_name(field_type),
        .index = indexes.get(layout::Field<std::int32_t>{number * sizeof(std::int32_t)}),
        .slot_address = slots.address() + number * layout::word_size,
        .slot_content = storage.pointer(),
        .value = storage.slot(0),
    });
  }
  return fields;
}

}  // namespace voidharbor
