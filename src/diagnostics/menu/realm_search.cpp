/*
 * Follows pointers from an object's slots to arrays, directly or through the fields of virtual
 * objects, and keeps the best candidate found. `follow` and `scan_virtual_for_realm_arrays` call
 * each other on the way, and each step lengthens the path that a candidate will report.
 */
#include "diagnostics/menu/realm_search.h"

#include <utility>

#include "layout/hashlink.h"
#include "memory/virtual_fields.h"

namespace voidharbor {
namespace {

constexpr int max_depth = 64;

}  // namespace

void RealmSearch::scan_slots_for_realm_arrays(const Object& object, const std::string& path,
                                              std::size_t slot_count) {
  for (std::size_t slot = 0; slot < slot_count; ++slot) {
    if (const Object target = object.slot(slot)) follow(target, format("{}.slot{}", path, slot), 0);
  }
}

void RealmSearch::push_realm_candidate(const Object& array, const std::string& path) {
  // The address is noted before the scoring, so an array that was rejected is not scored again
  // either.
  if (!scored_arrays_.insert(array.address()).second) return;
  auto candidate = score_realm_array(array, path);
  if (candidate && (!best_ || is_better_candidate(*candidate, *best_))) {
    best_ = std::move(candidate);
  }
}

// `depth` counts the virtual objects on the way to `target`.
void RealmSearch::follow(const Object& target, const std::string& path, int depth) {
  // Arrays are tested before the depth, so one held by the last virtual object that may be
  // entered, the 64th in a chain, is still scored.
  if (target.is(layout::array_obj::class_name)) {
    push_realm_candidate(target, path);
  } else if (depth < max_depth && type_kind_of(target) == layout::type_kind::virtual_object) {
    scan_virtual_for_realm_arrays(target, format("{}={}", path, target.address()), depth + 1);
  }
}

void RealmSearch::scan_virtual_for_realm_arrays(const Object& object, const std::string& path,
                                                int depth) {
  if (!entered_virtuals_.insert(object.address()).second) return;
  for (const VirtualField& field : read_virtual_fields(object)) {
    follow(field.value, format("{}.virtual.{}", path, field.name), depth);
  }
}

}  // namespace voidharbor
