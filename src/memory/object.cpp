/*
 * Follows typed fields through the game's memory and decodes class names and strings. A failed
 * link yields an empty Object or an absent value, which passes down the chain. Class tests and
 * `class_name_of` share a cache in the Session, filled on first use by `cached_class_name`.
 */
#include "memory/object.h"

#include <string_view>
#include <utility>

#include "layout/hashlink.h"
#include "text/strings.h"
#include "text/utf16.h"

namespace voidharbor {
namespace {

constexpr std::size_t cstring_window_units = 96;
constexpr std::size_t min_class_name_length = 2;
constexpr std::size_t max_class_name_length = 79;
constexpr std::int32_t max_string_units = 2000;

// Points into the Session's cache; null when the object has no class name.
const std::string* cached_class_name(const Object& object) {
  const Object type = object.get(layout::object::type);
  if (!type) return nullptr;

  auto& cache = type.session().class_name_cache;
  // The key is the type record's address, so all instances of a type share one entry. Failures are
  // not stored and are tried again at the next call.
  if (const auto known = cache.find(type.address()); known != cache.end()) return &known->second;

  auto name = read_hl_type_name(type);
  // `front` needs a name that is not empty, which `read_hl_type_name` ensures with its minimum
  // length.
  if (!name || !(name->front() == '_' || is_ascii_letter(name->front()))) return nullptr;
  return &cache.emplace(type.address(), std::move(*name)).first->second;
}

}  // namespace

Object Object::get(layout::Field<layout::Pointer> field) const {
  // A default Object has no Session, so this test must come before `process()` dereferences it.
  if (!present_) return {};
  return {*session_, read_value<Address>(process(), address() + field.offset)};
}

std::optional<std::string> Object::get(layout::Field<layout::String> field) const {
  // The field holds a pointer to a String object, not the characters, so the same offset is read
  // again as a pointer.
  return read_hl_string(get(layout::Field<layout::Pointer>{field.offset}));
}

std::optional<Guid64> Object::get(layout::Field<Guid64> field) const {
  return present_ ? read_guid64(process(), address() + field.offset) : std::nullopt;
}

bool Object::is(layout::ClassName class_name) const {
  const std::string* name = cached_class_name(*this);
  return name && *name == class_name;
}

std::optional<std::string> class_name_of(const Object& object) {
  const std::string* name = cached_class_name(object);
  return name ? std::optional(*name) : std::nullopt;
}

std::optional<std::string> read_hl_type_name(const Object& type) {
  const auto kind = type.get(layout::type::kind);
  // An absent kind equals neither constant, so an unreadable type record is turned away here too.
  if (kind != layout::type_kind::object && kind != layout::type_kind::structure) {
    return std::nullopt;
  }
  // The name's address is followed even if it fails the plausibility test; an unread word still
  // gives an empty Object.
  auto name = read_utf16_cstring(
      type.get(layout::type::description).get(layout::class_description::name).unchecked());
  if (!name || name->size() < min_class_name_length || name->size() > max_class_name_length ||
      !is_printable_ascii(*name)) {
    return std::nullopt;
  }
  return name;
}

std::optional<std::int32_t> type_kind_of(const Object& object) {
  return object.get(layout::object::type).get(layout::type::kind);
}

std::optional<std::string> read_hl_string(const Object& string) {
  const Object data = string.get(layout::string::units);
  if (!data) return std::nullopt;
  // The upper bound keeps a garbage length from asking for a huge read.
  const auto length = within(string.get(layout::string::length), 1, max_string_units);
  if (!length) return std::nullopt;

  const auto units = read_up_to<char16_t>(data.process(), data.address(), *length);
  if (!units) return std::nullopt;
  return decode_utf16({units->data(), units->size()});
}

std::optional<std::string> read_utf16_cstring(const Object& text) {
  // An unchecked Object with address 0 is not empty, so 0 needs its own test.
  if (!text || text.address() == Address{}) return std::nullopt;
  const auto units = read_up_to<char16_t>(text.process(), text.address(), cstring_window_units);
  if (!units) return std::nullopt;
  const std::u16string_view window(units->data(), units->size());
  // Without a 0 unit `find` gives `npos`, and `substr` then takes the whole window.
  return decode_utf16(window.substr(0, window.find(u'\0')));
}

}  // namespace voidharbor
