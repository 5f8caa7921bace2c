// Lists of object references. Every element keeps its place, so an element that is 0 or no
// plausible pointer comes as an empty Object. A list that cannot be read is empty.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory/object.h"
#include "text/lines.h"

namespace voidharbor {

// The elements of an ArrayObj, whose class is not tested. An array longer than `cap` is refused
// whole, here and in the next two: such a length is more likely garbage than a long list.
Objects read_array_obj_pointers(const Object& array, std::size_t cap);

// The elements behind an array proxy.
Objects read_array_proxy_pointers(const Object& holder, std::size_t cap);

// The elements of a list that may be of either kind.
Objects read_array_elements(const Object& list, std::size_t cap);

// The length that an ArrayObj states; 0 when that is unreadable, negative or above `cap`.
std::uint32_t read_array_obj_length(const Object& array, std::size_t cap);

std::uint32_t array_proxy_len_at(const Object& object, layout::Field<layout::Pointer> field);

// The elements behind an array proxy, cut to `cap`. Adds at most one warning, which begins with
// `label` and says why the list is empty or short.
Objects read_named_array_field(const Object& holder, std::size_t cap, std::string_view label,
                               Lines& warnings);

// The texts of those elements that read as String objects.
std::vector<std::string> read_strings(const Objects& elements);

// The addresses of the elements that are not empty.
std::vector<Address> pointers_among(const Objects& elements);

Objects of_class(Objects elements, layout::ClassName class_name);

std::optional<std::uint32_t> position_in(const Objects& elements, const Object& wanted);

// The first object of this class that one of the first `slot_count` words of `parent` points at.
// The slot is remembered for the class and tried first next time, whatever the parent.
Object find_child_by_class(const Object& parent, layout::ClassName class_name,
                           std::size_t slot_count);

}  // namespace voidharbor
