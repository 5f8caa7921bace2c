#pragma once

#include "memory/session.h"
#include "text/lines.h"

namespace voidharbor {

// debugGameClock: the numbers in the GameState that could, by their size, be part of its clock.
Lines game_clock_report(Session& session);

}  // namespace voidharbor
