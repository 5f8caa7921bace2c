#pragma once

#include <expected>
#include <string>

#include "memory/object.h"
#include "text/lines.h"

namespace voidharbor {

// Checks that the Player's company, progress and storage are what they should be and point back to
// it. Gives one line for each of the four objects, or the first fault.
std::expected<Lines, std::string> verify_player_chain(const Object& player);

}  // namespace voidharbor
