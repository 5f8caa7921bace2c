/*
 * Decodes the fields of a dynamic object by two routes, since its own table holds hashes and not
 * names. Its virtual views supply fields with their names; its lookup table supplies those whose
 * hash matches a known name. Other objects go straight to read_virtual_fields.
 */
#include "diagnostics/menu/dynamic_fields.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "layout/hashlink.h"
#include "memory/arrays.h"
#include "memory/lists.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_views = 16;
constexpr std::int32_t max_lookup_entries = 128;

constexpr std::string_view KNOWN_DYNAMIC_FIELDS[] = {"id", "load", "zone", "layout", "meta"};

// HashLink's own hash of a field's name.
constexpr std::int32_t field_name_hash(std::string_view name) {
  // Unsigned, so that overflow wraps as the hash needs. The cast to signed must come before the
  // remainder, which can then be negative. For "id" the steps are 105, then 223 * 105 + 100 =
  // 23515, which the remainder leaves as it is.
  std::uint32_t hash = 0;
  for (const char c : name) hash = 223 * hash + c;
  return static_cast<std::int32_t>(hash) % 0x1FFFFF7B;
}

void add_fields_of_views(const Object& object, std::vector<VirtualField>& fields) {
  Objects seen;
  // The views form a linked list in the game's memory, which may be damaged. The walk ends at a
  // view already seen, at anything that is not a virtual object, or after 16 views.
  for (Object view = object.get(layout::dynamic_object::first_virtual);
       seen.size() < max_views && !position_in(seen, view) &&
       type_kind_of(view) == layout::type_kind::virtual_object;
       view = view.get(layout::virtual_object::next)) {
    seen.push_back(view);
    append(fields, read_virtual_fields(view));
  }
}

std::optional<VirtualField> read_lookup_entry(const Object& lookup, std::size_t number,
                                              const Object& values) {
  namespace fields = layout::lookup_entry;
  const Object entry = lookup.part_at(number * fields::size);
  const auto hash = entry.get(fields::hashed_name);
  // Hashes each known name and compares it with the entry's hash. None of the known names hashes
  // to 0, so an unreadable hash matches nothing.
  const auto* name = std::ranges::find(KNOWN_DYNAMIC_FIELDS, hash.value_or(0), field_name_hash);
  if (name == std::end(KNOWN_DYNAMIC_FIELDS)) return std::nullopt;
  const Object type = entry.get(fields::type);
  const auto index = entry.get(fields::field_index);
  if (!type || !index) return std::nullopt;

  // The mask takes the slot number out of the index; the slot lies that many words into values.
  // The result keeps the index unmasked.
  const Object storage = values.part_at((*index & fields::value_slot_mask) * layout::word_size);
  return VirtualField{
      .name = std::string(*name),
      .number = number,
      .field_type = type.address(),
      .type_kind = type.get(layout::type::kind),
      .type_name = read_hl_type_name(type),
      .index = index,
      .slot_address = storage.address(),
      .slot_content = storage.address(),
      .value = storage.slot(0),
  };
}

void add_own_fields(const Object& object, std::vector<VirtualField>& fields) {
  const Object lookup = object.get(layout::dynamic_object::lookup);
  const Object values = object.get(layout::dynamic_object::values);
  // A count outside 1 to 128 is not believed, and the object then gives no fields of its own.
  const auto count = within(object.get(layout::dynamic_object::field_count), 1, max_lookup_entries);
  if (!lookup || !values || !count) return;
  for (std::int32_t number = 0; number < *count; ++number) {
    if (const auto field = read_lookup_entry(lookup, number, values)) fields.push_back(*field);
  }
}

}  // namespace

// Nothing removes repeats: a known field that is also in a view appears twice, first from the
// view.
std::vector<VirtualField> read_dynamic_fields(const Object& object) {
  if (type_kind_of(object) != layout::type_kind::dynamic_object) return read_virtual_fields(object);
  std::vector<VirtualField> fields;
  add_fields_of_views(object, fields);
  add_own_fields(object, fields);
  return fields;
}

}  // namespace voidharbor
