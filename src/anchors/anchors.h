// Keeps the GameState, Game and Player anchors of a Session true to the running game.
#pragma once

#include <expected>
#include <string>

#include "memory/object.h"
#include "memory/progress.h"
#include "memory/session_slot.h"
#include "text/lines.h"

namespace voidharbor {

// Checks the cached anchors, scans for those that fail, and stores the lifecycle. Succeeds only in
// the phase "in-game"; then all anchors are set, or a warning says why the Player is not.
// When no GameState is found, the old anchors and lifecycle stay.
std::expected<void, std::string> ensure_anchors(Session& session, Lines& warnings,
                                                ProgressSink sink = {});

// For the exports that take the stored Session as it is: locks it, or attaches if there is none,
// and ensures its anchors.
std::expected<LockedSession, std::string> lock_anchored(SessionSlot& slot, Lines& warnings);

// Checks the cached anchors and drops those that fail, but never scans.
LifecycleInfo recheck_anchors(Session& session, Lines& warnings);

// Each is empty when its anchor is not set.
inline Object anchored_game_state(Session& session) {
  return Object::unchecked(session, session.anchors.game_state);
}
inline Object anchored_game(Session& session) {
  return Object::unchecked(session, session.anchors.game);
}
inline Object anchored_player(Session& session) {
  return Object::unchecked(session, session.anchors.player);
}

}  // namespace voidharbor
