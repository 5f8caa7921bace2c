/*
 * Reads lists of object references from the memory of a process. A list is either an ArrayObj or a
 * proxy, whose slots lead to an ArrayDyn and from there to an ArrayObj. Both steps of that descent
 * test the classes of the slots and share a cache of slot numbers kept in the session. The element
 * readers settle on a length first and then fetch the words in bulk, while the remaining helpers
 * filter or search lists that were already read.
 */
#include "memory/arrays.h"

#include <algorithm>
#include <utility>

#include "layout/hashlink.h"
#include "memory/lists.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_counted_elements = 10000;

Objects read_one_by_one(const Object& elements, std::size_t count) {
  Objects readable;
  for (std::size_t i = 0; i < count; ++i) {
    // The test is on the word, not on the element, so a slot that holds 0 is readable and is kept
    // as an empty Object.
    if (const Object element = elements.slot(i); element.word()) readable.push_back(element);
  }
  return readable;
}

Objects read_first_elements(const Object& array, std::size_t count) {
  // The elements do not begin at the address of the backing array but at a fixed offset within it.
  const Object elements =
      array.get(layout::array_obj::backing).part_at(layout::backing_array::first_element.offset);
  if (!elements) return {};

  const auto words = read_up_to<Address>(elements.process(), elements.address(), count);
  // Only a bulk read that gives nothing leads to reading slot by slot. One that delivers fewer
  // words than asked gives an empty list, so a part is not taken for the whole.
  if (!words) return read_one_by_one(elements, count);
  if (words->size() < count) return {};

  Objects objects;
  objects.reserve(count);
  for (const Address word : *words) objects.emplace_back(elements.session(), word);
  return objects;
}

Object find_array_dyn(const Object& holder) {
  return find_child_by_class(holder, layout::array_proxy::array_dyn_class,
                             layout::array_proxy::child_slots);
}

Object find_array_obj(const Object& array_dyn) {
  return find_child_by_class(array_dyn, layout::array_obj::class_name,
                             layout::array_proxy::child_slots);
}

}  // namespace

Objects read_array_obj_pointers(const Object& array, std::size_t cap) {
  const std::uint32_t length = read_array_obj_length(array, cap);
  return length == 0 ? Objects{} : read_first_elements(array, length);
}

Objects read_array_proxy_pointers(const Object& holder, std::size_t cap) {
  return read_array_obj_pointers(find_array_obj(find_array_dyn(holder)), cap);
}

Objects read_array_elements(const Object& list, std::size_t cap) {
  // Whatever is not an ArrayObj is taken for a proxy. If none of its slots leads to an ArrayDyn,
  // the result is empty.
  return list.is(layout::array_obj::class_name) ? read_array_obj_pointers(list, cap)
                                                : read_array_proxy_pointers(list, cap);
}

std::uint32_t read_array_obj_length(const Object& array, std::size_t cap) {
  const std::int32_t length = array.get(layout::array_obj::length).value_or(0);
  // cmp_greater compares the signed length with the unsigned cap by value. With a cap of 128, a
  // length of 128 is kept, while 129 and -1 both become 0.
  return length < 0 || std::cmp_greater(length, cap) ? 0 : length;
}

// Fetches the elements instead of trusting the stated length, so a list whose elements cannot be
// read counts as 0, as does one longer than 10000.
std::uint32_t array_proxy_len_at(const Object& object, layout::Field<layout::Pointer> field) {
  return count_of(read_array_proxy_pointers(object.get(field), max_counted_elements));
}

Objects read_named_array_field(const Object& holder, std::size_t cap, std::string_view label,
                               Lines& warnings) {
  const auto refuse = [&](std::string warning) {
    warnings.push_back(std::move(warning));
    return Objects{};
  };
  // A missing holder gives an empty list without a warning. The warnings below concern a holder
  // that exists but does not lead to a usable array.
  if (!holder) return {};
  const Object array_dyn = find_array_dyn(holder);
  if (!array_dyn) return refuse(format("{} APD has no ArrayDyn slot", label));
  const Object array = find_array_obj(array_dyn);
  if (!array) return refuse(format("{} APD has no ArrayObj slot", label));

  const auto length = array.get(layout::array_obj::length);
  if (!length) return refuse(format("{} ArrayObj length unreadable", label));
  if (*length < 0) return refuse(format("{} ArrayObj length is negative: {}", label, *length));
  if (std::cmp_greater(*length, cap)) {
    add_line(warnings, "{} count {} exceeds cap {}; truncating", label, *length, cap);
  }

  // Read the length again: the game runs on, and may have shortened the array by now.
  const auto length_now = array.get(layout::array_obj::length);
  if (!length_now || *length_now < 0) return {};
  // The smallest of both lengths and the cap wins. With 300 at first, 250 now and a cap of 200,
  // 200 elements are read; had the array shrunk to 150, it would be 150.
  return read_first_elements(array, std::min<std::size_t>(std::min(*length, *length_now), cap));
}

std::vector<std::string> read_strings(const Objects& elements) {
  return read_each(elements, read_hl_string);
}

std::vector<Address> pointers_among(const Objects& elements) {
  return read_each(elements, [](const Object& element) { return element.pointer(); });
}

// Works on its own copy of the list. Removal moves later elements up, so a position in the result
// no longer tells the slot in the array.
Objects of_class(Objects elements, layout::ClassName class_name) {
  std::erase_if(elements, [&](const Object& element) { return !element.is(class_name); });
  return elements;
}

std::optional<std::uint32_t> position_in(const Objects& elements, const Object& wanted) {
  const auto found = std::ranges::find(elements, wanted.address(), &Object::address);
  if (found == elements.end()) return std::nullopt;
  return found - elements.begin();
}

Object find_child_by_class(const Object& parent, layout::ClassName class_name,
                           std::size_t slot_count) {
  if (!parent) return {};
  auto& cache = parent.session().class_slot_cache;

  if (const auto remembered = cache.find(class_name); remembered != cache.end()) {
    const Object child = parent.slot(remembered->second);
    // A remembered slot that is readable but holds another class falls through to the full search,
    // which replaces the entry if it finds a match elsewhere. An unreadable one ends the search
    // here.
    if (!child.word() || child.is(class_name)) return child;
  }
  for (std::size_t slot = 0; slot < slot_count; ++slot) {
    const Object child = parent.slot(slot);
    // Only an unreadable slot stops the loop. A slot that holds 0 is readable and is merely passed
    // over.
    if (!child.word()) break;
    if (child.is(class_name)) {
      cache.insert_or_assign(std::string(class_name), slot);
      return child;
    }
  }
  return {};
}

}  // namespace voidharbor
