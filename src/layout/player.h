// The player, the persona that the player steers, and the player's progress.
#pragma once

#include "layout/entity.h"
#include "layout/field.h"

namespace voidharbor::layout {

namespace player {
// Gives the offsets for the player and the objects that hang from it. The player points to its
// persona, storage and progress, and each of those has a pointer to a player in turn, so the link
// can be followed from either end. Where the persona is comes from a separate enum value, whose
// index has to be read before its parameters.
inline constexpr ClassName class_name{"st.Player"};
inline constexpr Field<String> uid{0x70};
inline constexpr Field<Pointer> profile{0x78};
inline constexpr Field<std::int32_t> level{0x80};
inline constexpr Field<Pointer> ship{0x88};
inline constexpr Field<Pointer> persona{0x90};
// A company can be reached from here or through the profile, which has a company pointer of its
// own at 0x78.
inline constexpr Field<Pointer> corpo{0x98};
inline constexpr Field<Pointer> progress{0xA0};
inline constexpr Field<Pointer> storage{0xD8};
inline constexpr Field<Pointer> fallback_ship{0xE0};
}  // namespace player

namespace profile {
inline constexpr Field<String> name{0x70};
inline constexpr Field<Pointer> corpo{0x78};
}  // namespace profile

namespace persona {
inline constexpr ClassName class_name{"ent.Persona"};
using entity::planet;
using entity::position;
using entity::system;
inline constexpr Field<Pointer> player{0x1F8};
// Holds the address of a persona_location, not the index itself, so it takes a second read to
// learn the kind of place.
inline constexpr Field<Pointer> location{0x200};
}  // namespace persona

// An enum value: the index of its constructor, then that constructor's parameters.
namespace persona_location {
// The type pointer fills the first word, so the index starts at 0x08. It is 4 bytes long, and the
// parameters begin at the next aligned word, 0x10.
inline constexpr Field<std::int32_t> constructor_index{0x08};
inline constexpr Field<Pointer> place{0x10};
inline constexpr Field<std::int32_t> room{0x18};

// The numbers must match the game's constructor order: a raw index of 2 means on_planet. The fixed
// 32-bit type can also hold an index outside 0 to 3, so a switch needs a case for unknown values.
enum Constructor : std::int32_t { in_ship = 0, in_station = 1, on_planet = 2, in_instance = 3 };
}  // namespace persona_location

namespace player_storage {
inline constexpr ClassName class_name{"st.PlayerStorage"};
inline constexpr Field<Pointer> player{0x50};
}  // namespace player_storage

// Its lists are array proxies.
namespace player_progress {
inline constexpr ClassName class_name{"st.PlayerProgress"};
inline constexpr Field<Pointer> player{0x50};
inline constexpr Field<Pointer> known_blueprints{0x98};
inline constexpr Field<Pointer> permits{0xA8};
inline constexpr Field<Pointer> finished_crafts{0xB0};
inline constexpr Field<Pointer> completed_missions{0xB8};
inline constexpr Field<Pointer> static_missions{0xD8};
inline constexpr Field<Pointer> attributes{0xE0};
inline constexpr Field<double> total_bought_value{0xE8};
inline constexpr Field<double> total_sold_value{0xF0};
// A 32-bit integer, unlike the two totals before it, which are doubles. Four such integers fill
// 0xF8 to 0x107, right up to the pointer at 0x108.
inline constexpr Field<std::int32_t> current_sold_value{0xF8};
inline constexpr Field<std::int32_t> current_sold_value_bonus{0xFC};
inline constexpr Field<std::int32_t> last_sold_day{0x100};
inline constexpr Field<std::int32_t> locate_instance_uses{0x104};
inline constexpr Field<Pointer> unlocked_custos{0x108};
inline constexpr Field<std::int32_t> nxt{0x118};
inline constexpr Field<Pointer> science_progress{0x120};
}  // namespace player_progress

namespace player_attribute {
inline constexpr ClassName class_name{"st.PlayerAttribute"};
inline constexpr Field<String> kind{0x30};
inline constexpr Field<std::int32_t> level{0x38};
inline constexpr Field<std::int32_t> exp{0x3C};
}  // namespace player_attribute

}  // namespace voidharbor::layout
