#pragma once

#include <optional>

#include "memory/object.h"

namespace voidharbor {

// A time or a duration of the game; absent when it is negative or too large to be one.
inline std::optional<double> read_game_time(const Object& object, layout::Field<double> field) {
  constexpr double limit = 1e12;
  const auto time = object.get(field);
  return time >= 0 && time < limit ? time : std::nullopt;
}

}  // namespace voidharbor
