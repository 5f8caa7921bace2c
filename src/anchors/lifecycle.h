// Whether the player is in the game, in the main menu, or somewhere between.
#pragma once

#include <string_view>

#include "memory/object.h"

namespace voidharbor {

namespace phase {
inline constexpr std::string_view in_game = "in-game";
inline constexpr std::string_view main_menu = "main-menu";
inline constexpr std::string_view loading = "loading";
inline constexpr std::string_view connecting = "connecting";
inline constexpr std::string_view disconnected = "disconnected";
inline constexpr std::string_view changing_server = "changing-server";
inline constexpr std::string_view unknown = "unknown";
inline constexpr std::string_view not_running = "not-running";
}  // namespace phase

// Any phase but "in-game" comes with a reason.
LifecycleInfo read_lifecycle(const Object& game);

}  // namespace voidharbor
