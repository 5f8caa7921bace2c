/*
 * Dumps the main menu's own fields, then expands each pointer among them. dump_field_window writes
 * a heading for each target, adds the decoded fields if its type is virtual, and lists what its
 * first slots point at. Arrays met on the way are previewed row by row through array_part and
 * describe_row. No function here calls itself, so the depth of the dump is fixed however the
 * objects refer to each other.
 */
#include "diagnostics/menu/field_window.h"

#include "diagnostics/menu/dynamic_fields.h"
#include "diagnostics/menu/realm_list.h"
#include "layout/hashlink.h"
#include "layout/ui.h"
#include "memory/arrays.h"
#include "memory/field_dump.h"
#include "memory/lists.h"
#include "memory/object_texts.h"
#include "memory/slot_searches.h"
#include "text/debug_form.h"

namespace voidharbor {
namespace {

constexpr layout::Window expanded_slots{0, 16 * layout::word_size};
constexpr std::size_t row_text_slots = 8;
constexpr std::size_t max_list_length = 2000;
constexpr std::size_t max_previewed_rows = 13;

// Follows the type pointer even where it does not look like one.
std::optional<std::int32_t> raw_type_kind(const Object& object) {
  return object.get(layout::object::type).unchecked().get(layout::type::kind);
}

std::string word_or_dash(const Object& object, layout::Field<layout::Pointer> field) {
  return or_dash(object.get(field).word());
}

std::string row_field_text(const VirtualField& field) {
  if (!field.value) return format("{}=<none>", field.name);
  if (const auto text = read_printable_string(field.value)) {
    return format("{}={}", field.name, *text);
  }
  return format("{}={}:{}", field.name, field.value.address(), or_dash(field.type_name));
}

std::string describe_row(const Object& row) {
  // An empty row keeps its place in the preview as a bare address.
  if (!row) return format("{}", row.address());
  Lines texts;
  // Tries the row's leading slots as strings whatever its class, so text can show up even where no
  // fields can be decoded.
  for (std::size_t slot = 0; slot < row_text_slots; ++slot) {
    if (const auto text = read_printable_string(row.slot(slot))) texts.push_back(*text);
  }
  Lines fields;
  for (const VirtualField& field : read_dynamic_fields(row)) {
    fields.push_back(row_field_text(field));
  }

  // The id and load are read again through read_realm_entry, which shows whether the realm reader
  // makes sense of the same row.
  const RealmEntry entry = read_realm_entry(row);
  return format("{}:kind={}:id={}:load={}:strings=[{}]:vfields=[{}]", row.address(),
                or_dash(raw_type_kind(row)), debug_form(entry.id), debug_form(entry.load),
                join(texts, "|"), join(fields, "|"));
}

std::string describe_row_preview(const Objects& rows) {
  Lines previews;
  // Only the first 13 rows are described, while arrayLen counts all that were read: 40 rows give
  // arrayLen=40 and 13 descriptions.
  for (const Object& row : first(max_previewed_rows, rows)) previews.push_back(describe_row(row));
  return join(previews, "; ");
}

// Empty unless the object is an array.
std::string array_part(const Object& object) {
  if (!object.is(layout::array_obj::class_name)) return "";
  const Objects rows = read_array_obj_pointers(object, max_list_length);
  return format(" arrayLen={} rowPreview={}", rows.size(), describe_row_preview(rows));
}

std::string virtual_field_line(const VirtualField& field) {
  std::string tail = array_part(field.value);
  // An array preview takes precedence; the string is added only when there is no preview and the
  // text is not empty.
  if (const auto text = read_printable_string(field.value);
      tail.empty() && text && !text->empty()) {
    tail = format(" string={}", *text);
  }
  return format(
      "  field[{}] {} type={} kind={} class={} slot={} storage={} raw={} rawClass={} indexOff={}{}",
      field.number, field.name, field.field_type, debug_form(field.type_kind),
      or_dash(field.type_name), field.slot_address, or_dash(field.slot_content),
      or_dash(field.value.word()), class_or_dash(field.value), debug_form(field.index), tail);
}

std::string virtual_description_line(const Object& description) {
  namespace fields = layout::virtual_description;
  return format(
      "virtual meta fields={} nfields={} dataSize={} indexes={}",
      word_or_dash(description, fields::fields), debug_form(description.get(fields::field_count)),
      debug_form(description.get(fields::data_size)), word_or_dash(description, fields::indexes));
}

Lines virtual_object_lines(const Object& object) {
  const Object type = object.get(layout::object::type);
  // Can happen even though the caller saw a virtual kind, because raw_type_kind follows type
  // pointers that the ordinary read may refuse.
  if (!type) return {"virtual.type=<missing>"};
  const auto kind = type.get(layout::type::kind);
  const Object description = type.get(layout::type::description);
  Lines lines{format("virtual type={} kind={} virt={} cachedValue={} next={}", type.address(),
                     debug_form(kind), or_dash(description.word()),
                     word_or_dash(object, layout::virtual_object::cached_value),
                     word_or_dash(object, layout::virtual_object::next))};
  // The summary line is written before this test, so an unexpected kind is still visible. Past
  // this point the description and the fields can be read as those of a virtual.
  if (kind != layout::type_kind::virtual_object) return lines;

  if (description) lines.push_back(virtual_description_line(description));
  const std::vector<VirtualField> fields = read_virtual_fields(object);
  // Tells a virtual whose fields could not be decoded from one that was never tried.
  if (fields.empty()) lines.push_back("virtual fields=<none decoded>");
  for (const VirtualField& field : fields) lines.push_back(virtual_field_line(field));
  return lines;
}

// Looks one step beyond the object, at the targets of its first 16 slots, and adds a line for each
// one that can be recognised.
void add_slot_lines(const Object& object, Lines& lines) {
  for (const auto& [offset, target] : pointers_in(object, expanded_slots)) {
    const auto class_name = class_name_of(target);
    const auto text = read_printable_string(target);
    // A target with neither a class nor text would only add an address. One of the two is enough,
    // so a string without a known class is kept.
    if (!class_name && !text) continue;
    add_line(lines, "  +0x{:X}={} class={}{}{}", offset, target.address(), or_dash(class_name),
             text ? format(" string={}", *text) : "", array_part(target));
  }
}

}  // namespace

Lines dump_field_window(const Object& menu) {
  constexpr layout::Window window = layout::main_menu::own_fields;
  Lines lines{format("field window +0x{:X}..+0x{:X}", window.start, window.end())};
  add_lines(lines, dump_object_fields(menu, window.start, window.size));

  // Goes over the same window as the dump above, so each offset here can be matched to its line
  // there.
  for (const auto& [offset, target] : pointers_in(menu, window)) {
    const auto kind = raw_type_kind(target);
    add_line(lines, "expand field +0x{:X} ptr={} class={} pointedTypeKind={}", offset,
             target.address(), class_or_dash(target), or_dash(kind));
    // An unreadable kind does not compare equal, so the target is not taken for a virtual. Its
    // slots are listed below in either case.
    if (kind == layout::type_kind::virtual_object) {
      add_lines(lines, virtual_object_lines(target), "  ");
    }
    add_slot_lines(target, lines);
  }
  return lines;
}

}  // namespace voidharbor
