// The game's user interface. A span is the last offset at which a field is looked for.
#pragma once

#include "layout/field.h"

namespace voidharbor::layout {

namespace base_ui {
inline constexpr ClassName class_name{"ui.BaseUI"};
inline constexpr Field<Pointer> windows{0x40};  // ArrayObj
}  // namespace base_ui

// It extends the class above.
namespace game_ui {
inline constexpr ClassName class_name{"ui.GameUI"};
inline constexpr std::uint64_t span = 0x180;
}  // namespace game_ui

namespace window {
inline constexpr std::string_view ui_prefix{"ui."};
inline constexpr std::string_view class_prefix{"ui.win."};
inline constexpr ClassName base_class{"ui.Window"};
}  // namespace window

namespace market_window {
inline constexpr ClassName class_name{"ui.win.elt.Marketplace"};
inline constexpr std::uint64_t span = 0x300;
}  // namespace market_window

namespace main_menu {
inline constexpr ClassName class_name{"ui.win.menu.MainMenu"};
inline constexpr Window own_fields{0x260, 0x3C0};
}  // namespace main_menu

}  // namespace voidharbor::layout
