/*
 * Reports whether the anchors can be found in the running game and, if a player is among them,
 * whether its chain of objects holds. verify_offsets locks the session, runs ensure_anchors and
 * only on success lets anchor_lines read session.anchors. Warnings from the search come last,
 * after a failed search too.
 */
#include "anchors/verify_offsets.h"

#include "anchors/anchors.h"
#include "anchors/gamestate_check.h"
#include "anchors/player_chain.h"
#include "text/placeholders.h"

namespace voidharbor {
namespace {

Lines anchor_lines(Session& session) {
  const AnchorSet& anchors = session.anchors;
  const bool valid = validate_gamestate(session, anchors.game_state.value_or(Address{})).valid();
  Lines lines{
      format("GameState={}", or_none(anchors.game_state)),
      format("Game={}", or_none(anchors.game)),
      format("Player={}", or_none(anchors.player)),
      valid ? "GameState validation ok" : "GameState validation failed",
  };
  // Without a player anchor the chain is not tried, and its absence shows only in the Player line
  // above.
  if (anchors.player) {
    const auto chain = verify_player_chain(anchored_player(session));
    add_lines(lines, chain ? *chain : Lines{chain.error()});
  }
  return lines;
}

}  // namespace

VerifyOffsetsResult verify_offsets(SessionSlot& slot) {
  Lines lines{format("admin={}", slot.system().is_admin())};
  const auto locked = slot.lock_or_attach();
  if (!locked) {
    lines.push_back(locked.error());
    return {.ok = false, .lines = lines};
  }

  Session& session = locked->session;
  add_line(lines, "pid={}", session.pid);
  Lines warnings;
  const auto anchored = ensure_anchors(session, warnings);
  add_lines(lines, anchored ? anchor_lines(session) : Lines{anchored.error()});
  add_lines(lines, warnings);
  return {.ok = anchored.has_value(), .lines = lines};
}

}  // namespace voidharbor
