#pragma once

#include <bit>
#include <cmath>
#include <optional>

#include "layout/hashlink.h"
#include "memory/object.h"

namespace voidharbor {

struct SmallFloat {
  double value;
  bool boxed;
};

// The game's data records keep an optional number in a box, and any other in the word itself.
// Absent unless the number is a believable size: not 0, and below 1000 in magnitude.
inline std::optional<SmallFloat> read_small_float_slot(const Object& slot) {
  constexpr double limit = 1000;
  // A pointer whose box is refused is no number either: its bits would read as almost 0.
  const double value =
      slot ? slot.get(layout::box::f64).value_or(0) : std::bit_cast<double>(slot.address().value);
  if (value == 0 || !(std::abs(value) < limit)) return std::nullopt;
  return SmallFloat{.value = value, .boxed = static_cast<bool>(slot)};
}

}  // namespace voidharbor
