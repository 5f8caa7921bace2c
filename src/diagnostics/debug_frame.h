// Turns a report, which is a function from a Session to lines, into the handler of a debug export.
// A game that cannot be attached to or anchored gives one line that says so.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "memory/session_slot.h"
#include "resources/reports/planet_query.h"
#include "text/lines.h"

namespace voidharbor {

// The lines that may stand before a report, in their order.
namespace header {
enum Line : unsigned { none = 0, pid = 1, game_state = 2, game = 4, player = 8, warnings = 16 };
}

Lines run_debug_export(SessionSlot& slot, unsigned header_lines,
                       const std::function<Lines(Session&)>& report);

// For a report that needs the anchors, and takes these arguments after the Session.
template <auto report, unsigned header_lines, class... Args>
Lines debug_export(SessionSlot& slot, const Args&... args) {
  return run_debug_export(slot, header_lines,
                          [&](Session& session) { return report(session, args...); });
}

// For a report on the planets that match a query.
template <Lines (*report)(Session&, const PlanetQuery&)>
Lines query_export(SessionSlot& slot, const std::string& text) {
  const PlanetQuery query(text);
  if (query.needle.empty()) {
    return run_debug_export(slot, header::none, [](Session&) { return Lines{"query is empty"}; });
  }
  return debug_export<report, header::pid | header::game_state | header::warnings>(slot, query);
}

// For a report that must work in the main menu, where there are no anchors to be found.
template <Lines (*report)(Session&)>
Lines menu_export(SessionSlot& slot, const std::optional<std::string>& process_name) {
  const auto locked = slot.lock_or_attach(image_name_or_default(process_name));
  if (!locked) return {locked.error()};
  refresh_region_table(locked->session);
  Lines lines{format("pid={}", locked->session.pid)};
  add_lines(lines, report(locked->session));
  return lines;
}

}  // namespace voidharbor
