// Ships, and the pieces that they are built of.
#pragma once

#include "layout/field.h"

namespace voidharbor::layout {

namespace ship {
inline constexpr Field<Vec3> position{0xB0};
inline constexpr Field<Vec3> forward{0x148};
inline constexpr Field<Vec3> up{0x160};
}  // namespace ship

}  // namespace voidharbor::layout
