/*
 * Decides when cached anchors may be kept and when they must be found anew. Checks run from the
 * root down: the GameState first, then the Game that must point to it, then the lifecycle read
 * from that Game, and the Player last. ensure_anchors repairs what fails by scanning, while
 * recheck_anchors only drops it. Both work on the anchors and the lifecycle stored in the Session,
 * so the caller needs the Session to itself meanwhile.
 */
#include "anchors/anchors.h"

#include <optional>

#include "anchors/game_search.h"
#include "anchors/gamestate_check.h"
#include "anchors/gamestate_search.h"
#include "anchors/lifecycle.h"
#include "layout/game.h"
#include "layout/player.h"

namespace voidharbor {
namespace {

// The Player and the lifecycle come from the Game, and so go whenever it changes.
void set_roots(Session& session, std::optional<Address> game_state, std::optional<Address> game) {
  session.anchors.game_state = game_state;
  session.anchors.game = game;
  session.anchors.player.reset();
  session.lifecycle.reset();
}

bool has_valid_game_state(Session& session) {
  const auto anchor = session.anchors.game_state;
  return anchor && validate_gamestate(session, *anchor).valid();
}

// The result refers to the Session's own copy, so it lasts only until set_roots resets the
// lifecycle.
const LifecycleInfo& update_lifecycle(Session& session) {
  session.lifecycle = read_lifecycle(anchored_game(session));
  if (session.lifecycle->phase != phase::in_game) session.anchors.player.reset();
  return *session.lifecycle;
}

std::unexpected<std::string> give_up_on_game(Session& session, Lines& warnings) {
  const std::string reason = "active Game bridge anchor unavailable";
  warnings.push_back(reason);
  // This must come before the lifecycle is stored, because set_roots clears it. The GameState goes
  // too, so the next ensure_anchors searches for both again.
  set_roots(session, std::nullopt, std::nullopt);
  session.lifecycle = {.phase = phase::unknown, .validation = {reason}, .reason = reason};
  return std::unexpected(reason);
}

void update_player(Session& session, Lines& warnings) {
  constexpr auto field = layout::game::player;
  const Object player = anchored_game(session).get(field);
  // A null pointer, an unreadable one and an object of another class all leave the anchor empty.
  // That yields a warning below, not a failure.
  session.anchors.player = player.as(layout::player::class_name).pointer();
  if (!player) {
    add_line(warnings, "Game+{} player pointer missing", field.offset);
  } else if (!session.anchors.player) {
    add_line(warnings, "Game+{} did not resolve to {}", field.offset, layout::player::class_name);
  }
}

LifecycleInfo waiting_for(std::string_view anchor) {
  return {
      .phase = phase::unknown,
      .validation = {format("{} anchor unavailable", anchor)},
      .reason = format("Waiting for memory anchors; full scan will locate {}", anchor),
  };
}

}  // namespace

std::expected<void, std::string> ensure_anchors(Session& session, Lines& warnings,
                                                ProgressSink sink) {
  if (!has_valid_game_state(session)) {
    const auto found = find_gamestate(session, sink);
    if (!found) return std::unexpected(found.error());
    // Dropping the Game makes the check below fail, so a Game is always looked for after a new
    // GameState is found.
    set_roots(session, *found, std::nullopt);
  }

  const Address game_state = *session.anchors.game_state;
  if (!is_game_with_player(anchored_game(session), game_state)) {
    const auto found = find_game(session, game_state, sink);
    if (!found) return give_up_on_game(session, warnings);
    // The search may settle on a Game with another GameState than the one asked for, so both roots
    // are replaced together.
    set_roots(session, found->game_state, found->game);
  }

  const LifecycleInfo& lifecycle = update_lifecycle(session);
  // read_lifecycle gives a reason with every phase but in_game, and this dereference relies on
  // that.
  if (lifecycle.phase != phase::in_game) return std::unexpected(*lifecycle.reason);
  update_player(session, warnings);
  return {};
}

std::expected<LockedSession, std::string> lock_anchored(SessionSlot& slot, Lines& warnings) {
  auto locked = slot.lock_or_attach();
  if (!locked) return locked;
  const auto anchored = ensure_anchors(locked->session, warnings);
  if (!anchored) return std::unexpected(format("anchor failed: {}", anchored.error()));
  return locked;
}

LifecycleInfo recheck_anchors(Session& session, Lines& warnings) {
  // This is a reference, so the tests below see what set_roots has just cleared.
  const AnchorSet& anchors = session.anchors;
  if (anchors.game_state && !has_valid_game_state(session)) {
    warnings.push_back("cached GameState anchor is stale; waiting for full scan");
    set_roots(session, std::nullopt, std::nullopt);
  }
  if (!anchors.game_state) return waiting_for("GameState");

  // A Game without a Player is kept here, although ensure_anchors would search again for it:
  // before a Player exists, the lifecycle can still be read.
  if (anchors.game && !is_game_of(anchored_game(session), *anchors.game_state)) {
    warnings.push_back("cached Game anchor is stale; waiting for full scan");
    set_roots(session, anchors.game_state, std::nullopt);
  }
  // The answer of waiting_for is only returned; unlike that of update_lifecycle, it is not stored
  // in the Session.
  if (!anchors.game) return waiting_for("Game");

  return update_lifecycle(session);
}

}  // namespace voidharbor
