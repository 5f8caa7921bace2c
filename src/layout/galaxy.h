// Star systems and their planets.
#pragma once

#include <cstddef>

#include "layout/entity.h"
#include "layout/field.h"

namespace voidharbor::layout {

// What a system or a planet was made from.
namespace data_record {
inline constexpr Field<String> id{0x40};
inline constexpr Field<String> name{0x48};
}  // namespace data_record

namespace system {
inline constexpr ClassName class_name{"ent.System"};
inline constexpr Field<std::uint64_t> uid{0x08};
using entity::position;
inline constexpr Field<Pointer> sector{0x148};
inline constexpr Field<Pointer> data{0x150};
inline constexpr Field<Pointer> planets{0x158};      // array proxy
inline constexpr Field<Pointer> stations{0x160};     // array proxy
inline constexpr Field<Pointer> connections{0x180};  // array proxy of systems
}  // namespace system

namespace system_data {
inline constexpr Field<Pointer> star{0x50};
}

// One of these slots holds the star's type, a text with this word in it. The next holds its size.
namespace star {
inline constexpr std::size_t first_type_slot = 1;
inline constexpr std::size_t last_type_slot = 23;
inline constexpr std::string_view type_marker{"Star"};
}  // namespace star

namespace sector {
inline constexpr Field<Guid64> guid{0x70};
inline constexpr Field<Pointer> systems{0x80};  // array proxy
}  // namespace sector

namespace station {
inline constexpr ClassName class_name{"ent.b.Station"};
inline constexpr Field<String> id{0x138};
inline constexpr Field<Pointer> market_guess{0x210};  // an early guess; only the reports read it
}  // namespace station

namespace planet {
inline constexpr ClassName class_name{"ent.Planet"};
inline constexpr ClassName asteroid_class{"ent.Asteroid"};
inline constexpr Field<std::uint64_t> uid{0x08};
using entity::position;
inline constexpr Field<Pointer> data{0x148};
inline constexpr Field<Pointer> instances{0x150};  // holds arrays of instance GUIDs
inline constexpr Field<Pointer> resource_manager{0x158};
inline constexpr Field<Pointer> bases{0x168};  // array proxy
inline constexpr Field<Pointer> terrain{0x178};

inline constexpr Window own_fields{0x140, 0x80};
}  // namespace planet

namespace planet_data {
inline constexpr Field<Pointer> properties{0x58};
inline constexpr Field<Pointer> recipes{0x60};  // ArrayObj or array proxy
}  // namespace planet_data

namespace planet_properties {
inline constexpr Field<std::int32_t> flags{0x40};
inline constexpr Field<Pointer> scale{0x60};  // 0, a boxed number, or the number itself
}  // namespace planet_properties

// Says where a group of resources is placed on a planet.
namespace recipe {
inline constexpr Field<String> group{0x30};
inline constexpr Field<String> pin{0x40};
}  // namespace recipe

namespace terrain {
inline constexpr Field<Pointer> choices{0x38};  // ArrayObj
inline constexpr Field<Pointer> pois{0x48};  // ArrayObj, as long as the planet has landmark slots
}  // namespace terrain

// What the terrain generator chose for one point of interest.
namespace terrain_choice {
inline constexpr Field<std::int32_t> file{0x38};
inline constexpr Field<std::int32_t> kind{0x3C};
inline constexpr Field<String> name{0x40};
inline constexpr Field<std::int32_t> slot{0x48};
inline constexpr std::int32_t landmark_kind = 5;
}  // namespace terrain_choice

namespace instance {
using entity::planet;
}

namespace instance_entrance {
inline constexpr ClassName class_name{"ent.b.InstanceEntrance"};
using entity::position;
inline constexpr Field<Guid64> instance{0x1B8};
inline constexpr Field<Pointer> entrance{0x1C0};

// Where to look for `instance` when a patch has moved it.
inline constexpr Window own_fields{0x148, 0xB0};
}  // namespace instance_entrance

}  // namespace voidharbor::layout
