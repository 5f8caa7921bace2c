/*
 * Locks an anchored session, writes the header lines asked for and appends the report's own lines.
 * A failed lock gives its error alone, without any header.
 */
#include "diagnostics/debug_frame.h"

#include "anchors/anchors.h"
#include "text/placeholders.h"

namespace voidharbor {

Lines run_debug_export(SessionSlot& slot, unsigned header_lines,
                       const std::function<Lines(Session&)>& report) {
  Lines warnings;
  const auto locked = lock_anchored(slot, warnings);
  if (!locked) return {locked.error()};

  Session& session = locked->session;
  const AnchorSet& anchors = session.anchors;
  Lines lines;
  // header_lines is a sum of bits: 19 is 1 + 2 + 16 and gives pid, GameState and warnings.
  if (header_lines & header::pid) add_line(lines, "pid={}", session.pid);
  if (header_lines & header::game_state) {
    add_line(lines, "GameState={}", or_none(anchors.game_state));
  }
  if (header_lines & header::game) add_line(lines, "Game={}", or_none(anchors.game));
  if (header_lines & header::player) add_line(lines, "Player={}", or_none(anchors.player));
  // Unless this bit is set, warnings from the anchor search are dropped.
  if (header_lines & header::warnings) add_lines(lines, warnings);
  add_lines(lines, report(session));
  return lines;
}

}  // namespace voidharbor
