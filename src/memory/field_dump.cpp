/*
 * Prints the fields of an object by trying several readings at each offset and keeping the
 * plausible ones. A full dump gives each offset a line with the raw word, the numbers it could be
 * and what it points at, down to the first elements of an array. The two list functions walk over
 * 4-byte fields instead and collect a limited number of matches. All of them judge numbers by the
 * same two tests, so a reading that is left out may have been implausible as well as unreadable.
 */
#include "memory/field_dump.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "layout/hashlink.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "text/numbers.h"
#include "text/strings.h"

namespace voidharbor {
namespace {

constexpr std::int32_t max_shown_integer = 999'999;
constexpr double min_shown_magnitude = 1e-6;
constexpr double max_shown_f32 = 1e6;
constexpr double max_listed_f32 = 1e8;
constexpr double max_shown_f64 = 1e9;
constexpr std::size_t embedded_array_slots = 16;
constexpr std::size_t max_summarized_length = 2000;
constexpr std::size_t max_shown_elements = 12;

bool looks_like_a_count(std::optional<std::int32_t> value) {
  // An empty optional also compares unequal to 0, so turning away an unreadable value is left to
  // `within`.
  return value != 0 && within(value, -max_shown_integer, max_shown_integer);
}

// Both limits are exclusive and apply to the magnitude, so -2.5 passes and 0 does not. NaN fails
// as well, since its comparisons are false, and infinity fails the upper limit.
bool looks_like_a_measure(std::optional<double> value, double bound) {
  return value && std::abs(*value) > min_shown_magnitude && std::abs(*value) < bound;
}

void add_number_parts(Lines& parts, const Object& object, std::uint64_t offset) {
  // The three reads start at the same offset and overlap, so one word can yield several parts. The
  // limits sort out most accidents: the float 1.0 has the bits 0x3F800000, which as an integer is
  // 1065353216 and far above the limit, so it gets no i32 part.
  const auto i32 = object.get(layout::Field<std::int32_t>{offset});
  const auto f32 = object.get(layout::Field<float>{offset});
  const auto f64 = object.get(layout::Field<double>{offset});
  if (looks_like_a_count(i32)) add_line(parts, "i32={}", *i32);
  if (looks_like_a_measure(f32, max_shown_f32)) add_line(parts, "f32={}", fixed(*f32, 6));
  if (looks_like_a_measure(f64, max_shown_f64)) add_line(parts, "f64={}", fixed(*f64, 6));
}

void add_pointer_parts(Lines& parts, const Object& target) {
  if (const auto text = read_hl_string(target)) add_line(parts, "string={}", *text);
  const auto class_name = class_name_of(target);
  if (!class_name) return;

  add_line(parts, "ptrClass={}", *class_name);
  if (class_name == layout::array_obj::class_name) {
    add_lines(parts, dump_array_summary(target));
  } else if (const Object array =
                 find_child_by_class(target, layout::array_obj::class_name, embedded_array_slots)) {
    add_line(parts, "embeddedArrayObj={}", array.address());
    add_lines(parts, dump_array_summary(array));
  }
}

std::string dump_field(const Object& object, std::uint64_t offset) {
  const Object target = object.get(layout::Field<layout::Pointer>{offset});
  Lines parts{
      format("+{:03}", offset),
      target.word() ? format("raw=0x{:016X}", target.address().value) : "raw=<unreadable>",
  };
  add_number_parts(parts, object, offset);
  add_pointer_parts(parts, target);
  return join(parts, " ");
}

// `text_of` gives no text for a value that is not to be listed.
template <class T>
Lines list_fields(const Object& object, std::uint64_t span, std::size_t max_count, auto text_of) {
  Lines items;
  // The span limits where a field starts, not where it ends: a span of 10 reads the 4-byte fields
  // at 0, 4 and 8. `max_count` limits the matches, so fields without text do not use it up.
  for (std::uint64_t offset = 0; offset < span && items.size() < max_count; offset += sizeof(T)) {
    if (const auto text = text_of(object.get(layout::Field<T>{offset}))) {
      add_line(items, "+{}:{}", offset, *text);
    }
  }
  return items;
}

}  // namespace

Lines dump_object_fields(const Object& object, std::uint64_t start, std::uint64_t span) {
  Lines lines;
  for (const std::uint64_t offset : layout::Window{start, span}.offsets()) {
    lines.push_back(dump_field(object, offset));
  }
  return lines;
}

Lines dump_array_summary(const Object& array) {
  // An array above 2000 elements is refused whole, so arrayLen=0 can mean empty, unreadable or too
  // long.
  Objects elements = read_array_obj_pointers(array, max_summarized_length);
  Lines parts{format("arrayLen={}", elements.size())};
  if (elements.empty()) return parts;
  // The cut comes after arrayLen was written, so that part still gives the full count while the
  // lists below show at most 12 elements.
  elements.resize(std::min(elements.size(), max_shown_elements));

  const Lines texts = read_strings(elements);
  // Elements without a text or a class are left out of these two lists, so their entries need not
  // line up with those of arrayRaw.
  const Lines classes = read_each(elements, class_name_of);
  if (!texts.empty()) add_line(parts, "arrayStrings=[{}]", join(texts));
  if (!classes.empty()) add_line(parts, "arrayClasses=[{}]", join(classes));
  add_line(parts, "arrayRaw=[{}]", join(elements | std::views::transform(&Object::address)));
  return parts;
}

Lines dump_small_i32_fields(const Object& object, std::uint64_t span, std::size_t max_count) {
  return list_fields<std::int32_t>(object, span, max_count, [](std::optional<std::int32_t> value) {
    return looks_like_a_count(value) ? value : std::nullopt;
  });
}

Lines dump_small_f32_fields(const Object& object, std::uint64_t span, std::size_t max_count) {
  return list_fields<float>(object, span, max_count, [](std::optional<double> value) {
    // The limit here is 1e8, against 1e6 in a full dump: 5000000.0 is listed here but gets no f32
    // part there.
    return looks_like_a_measure(value, max_listed_f32) ? fixed(value, 6) : std::nullopt;
  });
}

}  // namespace voidharbor
