/*
 * Works out the phase of play from two fields of the Game: the flag that says it is disposed, and
 * its status. The two are read separately and then weighed against each other, with the flag
 * having the last word. Each step leaves a line in `validation`, so a phase of unknown can be
 * traced to the field that failed.
 */
#include "anchors/lifecycle.h"

#include <iterator>
#include <string>
#include <utility>

#include "layout/game.h"

namespace voidharbor {
namespace {

// The index read from the game picks the entry, so the entries must keep their places. Two names
// may share a phase, as "Connecting" and "Reconnecting" do.
struct GameStatus {
  std::string_view name;
  std::string_view phase;
};

// In the order of the game's enum.
constexpr GameStatus GAME_STATUS_NAMES[] = {
    {"Connecting", phase::connecting},     {"Reconnecting", phase::connecting},
    {"Initializing", phase::loading},      {"Active", phase::in_game},
    {"Disconnected", phase::disconnected}, {"ChangingServer", phase::changing_server},
};

void read_disposed_flag(const Object& game, LifecycleInfo& info) {
  constexpr auto field = layout::game::is_disposed;
  // A byte above 1 is no boolean, so it is treated like a failed read and leaves `game_disposed`
  // unset.
  if (const auto flag = game.get(field); flag && *flag <= 1) {
    info.game_disposed = *flag == 1;
    add_line(info.validation, "Game+{} isDisposed={}", field.offset, *info.game_disposed);
  } else {
    add_line(info.validation, "Game+{} isDisposed unreadable", field.offset);
  }
}

void read_status(const Object& game, LifecycleInfo& info) {
  constexpr auto field = layout::game::status;
  const Object status = game.get(field);
  if (!status) return add_line(info.validation, "Game+{} status pointer missing", field.offset);
  add_line(info.validation, "Game+{} status={}", field.offset, status.address());

  const auto index = status.get(layout::game_status::index);
  if (!index) return;
  // The raw index is kept even when the table has no entry for it. Indexes 0 to 5 are known; -1 or
  // 6 leaves the phase unknown.
  info.game_status_index = index;
  if (*index < 0 || *index >= std::ssize(GAME_STATUS_NAMES)) {
    return add_line(info.validation, "GameStatus index {} unknown", *index);
  }
  info.game_status = GAME_STATUS_NAMES[*index].name;
  info.phase = GAME_STATUS_NAMES[*index].phase;
  add_line(info.validation, "GameStatus={}", *info.game_status);
}

}  // namespace

LifecycleInfo read_lifecycle(const Object& game) {
  LifecycleInfo info{.phase = phase::unknown, .validation = {format("Game={}", game.address())}};
  read_disposed_flag(game, info);
  read_status(game, info);

  // A disposed Game keeps its last status, so "Active" counts only beside a flag that was read.
  if (info.phase == phase::in_game && !info.game_disposed.has_value()) info.phase = phase::unknown;
  // Index 3 with flag 0 gives in_game and no reason. With flag 1 it gives main_menu, and with an
  // unread flag unknown and "GameStatus is Active".
  if (info.game_disposed == true) {
    info.phase = phase::main_menu;
    info.reason = "Game object is disposed; likely back in main menu";
  } else if (info.phase != phase::in_game) {
    info.reason = format("GameStatus is {}", info.game_status.value_or("unavailable"));
  }
  return info;
}

}  // namespace voidharbor
