// How the reports print a word that should be a pointer, and the class of what it points at.
#pragma once

#include <string>
#include <string_view>

#include "memory/object.h"
#include "text/placeholders.h"

namespace voidharbor {

// An object from which a report starts a search, with the name that its lines give it.
struct Root {
  std::string_view name;
  Object object;
};

inline std::string pointer_or_dash(const Object& object) { return or_dash(object.pointer()); }
inline std::string pointer_or_none(const Object& object) { return or_none(object.pointer()); }
inline std::string class_or_dash(const Object& object) { return or_dash(class_name_of(object)); }
inline std::string class_or_unknown(const Object& object) {
  return or_unknown(class_name_of(object));
}

}  // namespace voidharbor
