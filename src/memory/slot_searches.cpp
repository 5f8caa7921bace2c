/*
 * Looks through an object word by word, for pointers, objects of a class or texts. A word that
 * yields nothing is skipped and the search goes on with the next. One search runs the other way,
 * stepping back from an address to find objects that begin before it.
 */
#include "memory/slot_searches.h"

#include <algorithm>
#include <unordered_set>

#include "layout/galaxy.h"
#include "text/strings.h"

namespace voidharbor {
namespace {

constexpr std::size_t identifier_slots = 16;
constexpr std::size_t min_identifier_length = 2;
constexpr std::size_t max_identifier_length = 96;

// An absent text fails as well, so a read can be passed in unchecked. "iron_ore" passes, "iron
// ore" fails for its space and "x" for its length.
bool is_identifier(const std::optional<std::string>& text) {
  return text && text->size() >= min_identifier_length && text->size() <= max_identifier_length &&
         std::ranges::all_of(
             *text, [](char c) { return is_ascii_letter(c) || is_ascii_digit(c) || c == '_'; });
}

}  // namespace

std::vector<PointerField> pointers_in(const Object& object, layout::Window window) {
  std::vector<PointerField> fields;
  if (!object) return fields;
  for (const std::uint64_t offset : window.offsets()) {
    if (const Object target = object.get(layout::Field<layout::Pointer>{offset})) {
      fields.push_back({offset, target});
    }
  }
  return fields;
}

Object find_slot_of_class(const Object& object, layout::ClassName class_name,
                          std::size_t slot_count) {
  for (std::size_t slot = 0; slot < slot_count; ++slot) {
    if (const Object child = object.slot(slot).as(class_name)) return child;
  }
  // An empty Object stands for no match, and callers can test it like a pointer.
  return {};
}

std::vector<PointerField> find_fields_pointing_to_class(const Object& object, std::uint64_t span,
                                                        layout::ClassName class_name) {
  std::vector<PointerField> fields;
  std::unordered_set<Address> seen;
  // The window's end is exclusive, so the added 1 lets in a word at offset `span` itself.
  for (const PointerField& field : pointers_in(object, {0, span + 1})) {
    // The address is noted before the class is checked, so a target met again is not checked a
    // second time, even if it failed.
    if (seen.insert(field.target.address()).second && field.target.is(class_name)) {
      fields.push_back(field);
    }
  }
  return fields;
}

std::optional<std::string> find_identifier_string_slot(const Object& object) {
  // Most such objects are data records, so the place of their id comes first.
  constexpr auto likeliest = layout::data_record::id;
  if (auto text = object.get(likeliest); is_identifier(text)) return text;

  for (std::size_t slot = 0; slot < identifier_slots; ++slot) {
    // This word was already tried above. An id at offset 16, for example, would make slot 2 the
    // one to pass over.
    if (slot * layout::word_size == likeliest.offset) continue;
    if (auto text = read_hl_string(object.slot(slot)); is_identifier(text)) return text;
  }
  return std::nullopt;
}

Lines scan_string_slots(const Object& object, std::uint64_t end, std::size_t max_lines) {
  Lines lines;
  // The limit counts lines, not words: unreadable and empty texts use up none of it.
  for (std::uint64_t offset = 0; offset < end && lines.size() < max_lines;
       offset += layout::word_size) {
    const auto text = object.get(layout::Field<layout::String>{offset});
    if (text && !text->empty()) add_line(lines, "+{}:{}", offset, *text);
  }
  return lines;
}

Lines backscan_owner_objects(Session& session, Address address, std::uint64_t max_distance,
                             std::size_t max_lines) {
  Lines lines;
  // Capping the distance at the address keeps the subtraction from wrapping below zero: for
  // address 0x10 the last start tried is 0.
  for (std::uint64_t distance = 0; distance <= std::min(max_distance, address.value);
       distance += layout::word_size) {
    // Each start keeps the alignment of `address`, so an object is found only if it begins a whole
    // number of words before it.
    const Address start = address - distance;
    const auto name = class_name_of(Object::unchecked(session, start));
    if (!name) continue;
    add_line(lines, "+0x{:X} {}@{}", distance, *name, start);
    if (lines.size() >= max_lines) break;
  }
  return lines;
}

}  // namespace voidharbor
