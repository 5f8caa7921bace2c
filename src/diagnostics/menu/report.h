#pragma once

#include "memory/session.h"
#include "text/lines.h"

namespace voidharbor {

// debugMenuQuadrants: the realms that the main menu offers or, when they cannot be found, what
// the menu holds in their place.
Lines menu_quadrants_report(Session& session);

}  // namespace voidharbor
