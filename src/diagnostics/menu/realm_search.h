#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <unordered_set>

#include "diagnostics/menu/realm_list.h"

namespace voidharbor {

// Looks for the list of realms, over one call. It scores each array once, under the first path
// that leads to it. It enters each virtual object once and descends only so far, so that neither a
// cycle, a lattice nor a long chain of them can hang the host or overflow its stack.
class RealmSearch {
 public:
  // The arrays in the first words of an object, and in the virtual objects there.
  void scan_slots_for_realm_arrays(const Object& object, const std::string& path,
                                   std::size_t slot_count);

  void push_realm_candidate(const Object& array, const std::string& path);

  const std::optional<RealmListCandidate>& best() const { return best_; }

 private:
  void follow(const Object& target, const std::string& path, int depth);
  void scan_virtual_for_realm_arrays(const Object& object, const std::string& path, int depth);

  std::unordered_set<Address> scored_arrays_;
  std::unordered_set<Address> entered_virtuals_;
  std::optional<RealmListCandidate> best_;
};

}  // namespace voidharbor
