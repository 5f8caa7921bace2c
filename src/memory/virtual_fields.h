// Virtual objects: their type lists their fields by name, in place of fixed offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "memory/object.h"

namespace voidharbor {

struct VirtualField {
  std::string name;
  std::size_t number = 0;  // in the type's field table
  Address field_type;
  std::optional<std::int32_t> type_kind;
  std::optional<std::string> type_name;
  std::optional<std::int32_t> index;
  Address slot_address;
  std::optional<Address> slot_content;  // where the value is stored
  Object value;                         // its word is the value as read, pointer or not
};

// In table order, without the fields whose name or type cannot be read. Empty for any other kind
// of object.
std::vector<VirtualField> read_virtual_fields(const Object& object);

}  // namespace voidharbor
