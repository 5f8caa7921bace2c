// What the reports on bases start from. No class is tested but that of the bases.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "memory/object.h"
#include "memory/slot_searches.h"

namespace voidharbor {

inline constexpr std::string_view no_player_line = "player not anchored";

struct PlayerCompanies {
  explicit PlayerCompanies(const Object& player);

  bool include(const Object& company) const {
    return company.same_as(corpo) || company.same_as(profile_corpo);
  }

  Object corpo;
  Object profile_corpo;
};

// Objects in the order in which they were first met.
class DistinctObjects {
 public:
  // False for one that was met before.
  bool add(const Object& object);
  const Objects& list() const { return list_; }

 private:
  Objects list_;
  std::unordered_set<Address> seen_;
};

struct NestedBases {
  PointerField holder;
  std::size_t length;  // of the whole list
  Objects bases;
};

// Tries every field of the planet, and well beyond, as a list; gives those that hold a base.
std::vector<NestedBases> find_planet_nested_bases(const Object& planet);

}  // namespace voidharbor
