// Ships, and the pieces that they are built of.
#pragma once

#include <array>

#include "layout/entity.h"
#include "layout/field.h"

namespace voidharbor::layout {

namespace ship {
inline constexpr ClassName class_name{"ent.Ship"};
using entity::planet;
using entity::position;
inline constexpr Field<Vec3> forward{0x148};
inline constexpr Field<Vec3> up{0x160};
using entity::system;
inline constexpr Field<Pointer> data{0x1F0};
inline constexpr std::array<Field<Pointer>, 2> skill_lists{{{0x210}, {0x218}}};  // array proxies
inline constexpr Field<String> mode{0x248};
inline constexpr Field<Pointer> modules{0x270};
inline constexpr Field<Pointer> storage{0x290};
inline constexpr Field<Pointer> systems{0x298};
}  // namespace ship

namespace ship_modules {
inline constexpr Field<Pointer> list{0x08};  // ArrayObj
}

namespace ship_systems {
inline constexpr Field<Pointer> list{0xA8};  // ArrayObj
}

namespace ship_data {
inline constexpr Field<std::int32_t> version{0x30};
inline constexpr Field<String> name{0x38};
inline constexpr Field<String> kind{0x40};
inline constexpr Field<Pointer> pieces{0x48};  // array proxy
inline constexpr Field<Pointer> decals{0x50};  // array proxy
inline constexpr Field<Pointer> groups{0x58};  // array proxy
}  // namespace ship_data

namespace skill {
inline constexpr ClassName class_name{"st.dat.Skill"};
inline constexpr Field<String> name{0x30};
}  // namespace skill

namespace piece {
inline constexpr ClassName class_name{"st.dat.Piece"};
inline constexpr Field<std::int32_t> id{0x30};
inline constexpr Field<Guid64> guid{0x38};
inline constexpr Field<Pointer> patches{0x40};  // array proxy
inline constexpr Field<std::int32_t> variant{0x48};
inline constexpr Field<Pointer> links{0x50};     // array of i32
inline constexpr Field<Pointer> position{0x58};  // this and the next three are vector objects
inline constexpr Field<Pointer> rotation{0x60};
inline constexpr Field<Pointer> sub_translation{0x68};
inline constexpr Field<Pointer> sub_rotation{0x70};
inline constexpr Field<std::int32_t> options{0x78};
inline constexpr Field<Guid64> module_guid{0x80};
inline constexpr Field<Pointer> module_patches{0x88};  // array proxy
inline constexpr Field<std::int32_t> primary_color{0x90};
inline constexpr Field<std::int32_t> secondary_color{0x94};
inline constexpr Field<Guid64> custom_material_guid{0x98};

enum Option : std::int32_t { flip_x = 1, flip_y = 2, flip_z = 4, horizontal = 8 };
}  // namespace piece

}  // namespace voidharbor::layout
