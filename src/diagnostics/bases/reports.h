// The three reports on bases.
#pragma once

#include "memory/session.h"
#include "text/lines.h"

namespace voidharbor {

// debugFindBases: every way in which a base can be reached from the player's own objects.
Lines find_bases_report(Session& session);

// debugBaseOwners: the bases on the player's planet, and whose they are.
Lines base_owners_report(Session& session);

// debugAllPlanetBases: the planets that have bases loaded, and the player's among them.
Lines all_planet_bases_report(Session& session);

}  // namespace voidharbor
