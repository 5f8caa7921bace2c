// The game's two root objects, and its connection to the server.
#pragma once

#include "layout/field.h"

namespace voidharbor::layout {

namespace game_state {
inline constexpr ClassName class_name{"st.GameState"};
inline constexpr Field<Pointer> quadrant{0x70};
inline constexpr Field<Pointer> systems{0x78};  // ArrayObj
}  // namespace game_state

namespace quadrant {
inline constexpr Field<String> name{0x70};
}

namespace game {
inline constexpr ClassName class_name{"Game"};
inline constexpr Field<std::uint32_t> is_disposed{0x28};
inline constexpr Field<Pointer> game_state{0x48};
inline constexpr Field<Pointer> player{0x50};
inline constexpr Field<Pointer> params{0xE8};
inline constexpr Field<Pointer> status{0x1B0};
}  // namespace game

namespace game_status {
inline constexpr Field<std::int32_t> index{0x08};
}

namespace game_params {
inline constexpr Field<Pointer> data{0x28};
}

namespace server_data {
inline constexpr Field<String> region_code{0x00};
inline constexpr Field<String> server_id{0x08};
inline constexpr Field<String> realm_id{0x10};
inline constexpr Field<String> sid{0x18};
inline constexpr Field<String> user_id{0x20};
}  // namespace server_data

}  // namespace voidharbor::layout
