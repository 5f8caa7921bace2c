// Star systems and their planets.
#pragma once

#include "layout/field.h"

namespace voidharbor::layout {

// What a system or a planet was made from.
namespace data_record {
inline constexpr Field<String> id{0x40};
inline constexpr Field<String> name{0x48};
}  // namespace data_record

namespace system {
inline constexpr ClassName class_name{"ent.System"};
inline constexpr Field<Pointer> data{0x150};
inline constexpr Field<Pointer> planets{0x158};  // array proxy
}  // namespace system

namespace planet {
inline constexpr ClassName class_name{"ent.Planet"};
inline constexpr Field<Pointer> data{0x148};
inline constexpr Field<Pointer> bases{0x168};  // array proxy
}  // namespace planet

}  // namespace voidharbor::layout
