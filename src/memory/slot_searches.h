// Searches through the words of an object whose layout is not known. Words that cannot be read
// are passed over.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "memory/object.h"
#include "text/lines.h"

namespace voidharbor {

struct PointerField {
  std::uint64_t offset;
  Object target;
};

// The words of the window that are plausible pointers, in offset order.
std::vector<PointerField> pointers_in(const Object& object, layout::Window window);

// The first object of this class that one of the first `slot_count` words points at.
Object find_slot_of_class(const Object& object, layout::ClassName class_name,
                          std::size_t slot_count);

// The fields up to and including offset `span` that point at an object of this class, each such
// object once, in offset order.
std::vector<PointerField> find_fields_pointing_to_class(const Object& object, std::uint64_t span,
                                                        layout::ClassName class_name);

// The first text among the object's first words that is made of letters, digits and "_".
std::optional<std::string> find_identifier_string_slot(const Object& object);

// "+offset:text" for each word below offset `end` that points at a String.
Lines scan_string_slots(const Object& object, std::uint64_t end, std::size_t max_lines);

// "+distance class@address" for the objects that begin at most `max_distance` bytes before
// `address`, nearest first: the likely owners of the word there.
Lines backscan_owner_objects(Session& session, Address address, std::uint64_t max_distance,
                             std::size_t max_lines);

}  // namespace voidharbor
