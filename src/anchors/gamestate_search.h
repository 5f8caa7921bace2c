// Nothing at a known address points to the GameState, so it is found by the name of its class.
#pragma once

#include <expected>
#include <string>
#include <vector>

#include "memory/progress.h"
#include "memory/session.h"

namespace voidharbor {

// Tries the cheapest scans first. Leaves the anchors alone, but remembers the type records found.
std::expected<Address, std::string> find_gamestate(Session& session, ProgressSink& sink);

// The remembered type records, or else those near the first private copy of the class's name.
std::vector<Address> recover_gamestate_types(Session& session, ProgressSink& sink);

}  // namespace voidharbor
