// What everything that has a place in the galaxy inherits: systems, planets, personas, ships, bases
// and their buildings.
#pragma once

#include "layout/field.h"

namespace voidharbor::layout::entity {

inline constexpr Field<Vec3> position{0xB0};
inline constexpr Field<Pointer> planet{0x130};
inline constexpr Field<Pointer> system{0x198};

}  // namespace voidharbor::layout::entity
