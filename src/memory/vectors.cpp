/*
 * Reads vectors of three doubles out of objects and screens them. The plain read takes each
 * component as it comes; the strict read builds on it and drops the whole vector if one component
 * is implausible. The read through a pointer applies the strict one to the target object at
 * several possible placements.
 */
#include "memory/vectors.h"

#include <cmath>

#include "layout/hashlink.h"
#include "text/debug_form.h"

namespace voidharbor {
namespace {

constexpr double smallest_component = 1e-250;

}  // namespace

LocationPositionSnapshot read_components(const Object& object, layout::Field<layout::Vec3> field) {
  const auto component = [&](std::uint64_t index) {
    return object.get(layout::Field<double>{field.offset + index * sizeof(double)});
  };
  return {.x = component(0), .y = component(1), .z = component(2)};
}

std::optional<LocationPositionSnapshot> read_vec3_f64(const Object& object,
                                                      layout::Field<layout::Vec3> field,
                                                      double bound) {
  // NaN fails the bound comparison, so it needs no test of its own. Exact zero passes, as in the
  // direction (0, 0, 1), while the integer 5 read as a double is about 2.5e-323 and falls below
  // the smallest component.
  const auto is_sound = [&](std::optional<double> value) {
    return value && std::abs(*value) <= bound &&
           (*value == 0 || std::abs(*value) >= smallest_component);
  };
  const LocationPositionSnapshot vector = read_components(object, field);
  if (!is_sound(vector.x) || !is_sound(vector.y) || !is_sound(vector.z)) return std::nullopt;
  return vector;
}

std::optional<LocationPositionSnapshot> read_vec3_via_pointer(const Object& object,
                                                              layout::Field<layout::Pointer> field,
                                                              double bound) {
  const Object holder = object.get(field);
  // The order of the placements matters: the first one that passes wins, even if a later one would
  // pass too.
  for (const auto placement : layout::vector_object::placements) {
    if (const auto vector = read_vec3_f64(holder, placement, bound)) return vector;
  }
  return std::nullopt;
}

std::string debug_form(const LocationPositionSnapshot& vector) {
  return format("LocationPositionSnapshot {{ x: {}, y: {}, z: {} }}", debug_form(vector.x),
                debug_form(vector.y), debug_form(vector.z));
}

}  // namespace voidharbor
