// A company, which the game calls a corpo.
#pragma once

#include "layout/field.h"

namespace voidharbor::layout {

namespace corpo {
inline constexpr ClassName class_name{"st.Corpo"};
inline constexpr Field<Pointer> player{0x78};
inline constexpr Field<String> name{0x80};
inline constexpr Field<std::int64_t> credits{0xC0};  // in hundredths
}  // namespace corpo

}  // namespace voidharbor::layout
