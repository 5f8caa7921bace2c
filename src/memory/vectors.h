// Positions, directions and rotations.
#pragma once

#include <optional>
#include <string>

#include "memory/object.h"

namespace voidharbor {

struct LocationPositionSnapshot {
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> z;

  bool operator==(const LocationPositionSnapshot&) const = default;
};

// No coordinate of anything in the galaxy is larger.
inline constexpr double world_position_bound = 1e12;

// Each component as it stands, if it can be read.
LocationPositionSnapshot read_components(const Object& object, layout::Field<layout::Vec3> field);

// All three components or nothing: each must be finite, within ±`bound`, and not so tiny that it
// is more likely a pointer or an integer.
std::optional<LocationPositionSnapshot> read_vec3_f64(const Object& object,
                                                      layout::Field<layout::Vec3> field,
                                                      double bound);

// The same for a vector that is an object of its own, to which `field` points.
std::optional<LocationPositionSnapshot> read_vec3_via_pointer(const Object& object,
                                                              layout::Field<layout::Pointer> field,
                                                              double bound);

std::string debug_form(const LocationPositionSnapshot& vector);

}  // namespace voidharbor
