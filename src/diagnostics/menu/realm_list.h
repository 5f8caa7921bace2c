// The main menu's list of realms has no fixed place and no class of its own, so it is known by its
// contents: many small objects, each with an id and a colour that stands for the realm's load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "memory/object.h"

namespace voidharbor {

struct RealmEntry {
  std::optional<std::string> id;
  std::optional<std::string> load;
  Address object;
};

struct RealmListCandidate {
  std::string path;  // how the array was reached
  std::vector<RealmEntry> entries;
  Address array;
  std::int32_t length = 0;
  std::size_t ids = 0;
  std::size_t loads = 0;
  std::size_t score = 0;
};

// The text of a String object, if all of it is printable ASCII.
std::optional<std::string> read_printable_string(const Object& string);

// The first texts among the element's fields that could be an id and a load.
RealmEntry read_realm_entry(const Object& element);

// Absent for an array that does not look like a list of realms.
std::optional<RealmListCandidate> score_realm_array(const Object& array, const std::string& path);

// The higher score, then the longer list, then the lower address.
bool is_better_candidate(const RealmListCandidate& left, const RealmListCandidate& right);

}  // namespace voidharbor
