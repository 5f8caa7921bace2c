// The six reports on planet resources.
#pragma once

#include <cstdint>
#include <optional>

#include "memory/session.h"
#include "resources/reports/planet_query.h"
#include "text/lines.h"

namespace voidharbor {

// debugCurrentPlanetResources: the resource manager of the player's planet, word by word.
Lines current_planet_resources_report(Session& session);

// debugCurrentPlanetResourceNodes: the first `limit` nodes of that planet, 64 by default.
Lines current_planet_nodes_report(Session& session, std::optional<std::uint32_t> limit);

// debugGalaxyResourceNodeAvailability: on how many planets each kind of resource state is loaded.
Lines node_availability_report(Session& session);

// debugPlanetResourcesByName: the summary of each planet, and every map that could be its own.
Lines planet_resources_report(Session& session, const PlanetQuery& query);

// debugPlanetResourcePlacementsByName: what each planet's terrain and resources were made from.
Lines planet_placements_report(Session& session, const PlanetQuery& query);

// debugPlanetInstancesByName: each planet's assigned instances and loaded entrances.
Lines planet_instances_report(Session& session, const PlanetQuery& query);

}  // namespace voidharbor
