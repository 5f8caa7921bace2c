// The game's two root objects, and its connection to the server.
#pragma once

#include "layout/field.h"

namespace voidharbor::layout {

namespace game_state {
inline constexpr ClassName class_name{"st.GameState"};
inline constexpr Field<Pointer> quadrant{0x70};
inline constexpr Field<Pointer> systems{0x78};  // ArrayObj
inline constexpr Field<double> time{0x98};
inline constexpr Field<double> game_speed{0xA0};
inline constexpr Field<double> world_time_reference{0xC8};  // in milliseconds since 1970

// Where to look for the clock when a patch has moved it.
inline constexpr Window all_fields{0x08, 0x5F8};
}  // namespace game_state

// What a GameState, a station and a market inherit from the base class of all networked state.
namespace state {
inline constexpr Window inherited_fields{0x08, 0x58};
}

namespace quadrant {
inline constexpr Field<String> name{0x70};
}

namespace game {
inline constexpr ClassName class_name{"Game"};
inline constexpr Field<std::uint32_t> is_disposed{0x28};
inline constexpr Field<Pointer> game_state{0x48};
inline constexpr Field<Pointer> player{0x50};
inline constexpr Field<Pointer> ui{0x60};
inline constexpr Field<Pointer> params{0xE8};
inline constexpr Field<Pointer> status{0x1B0};

// The last offset at which the user interface is looked for.
inline constexpr std::uint64_t span = 0x180;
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
