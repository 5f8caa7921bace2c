/*
 * Gives the star map its JavaScript form, with systems under the galaxy and planets and stations
 * under a system. The resources header is included for the details on a planet, and it brings in
 * the places header, which has the shapes for landmarks and entrances.
 */
#pragma once

#include "js/shape.h"
#include "js/shapes/resources.h"
#include "snapshot/galaxy/galaxy.h"

namespace voidharbor::js {

template <>
inline constexpr auto shape<PlanetRecipeInfo> = Shape{
    Key{"group", &PlanetRecipeInfo::group},
    Key{"pin", &PlanetRecipeInfo::pin},
};

// name and rawName both reach script, as do resourceGroups, confirmedResources and
// resourceDetails, and the choice between them is left to script. The coordinates lie flat as x, y
// and z, unlike the single position key of a base.
template <>
inline constexpr auto shape<PlanetInfo> = Shape{
    Key{"index", &PlanetInfo::index},
    Key{"resourceGroups", &PlanetInfo::resource_groups},
    Key{"confirmedResources", &PlanetInfo::confirmed_resources},
    Key{"resourceDetails", &PlanetInfo::resource_details},
    Key{"poiEntrances", &PlanetInfo::poi_entrances},
    Key{"landmarks", &PlanetInfo::landmarks},
    Key{"isAsteroid", &PlanetInfo::is_asteroid},
    Key{"recipes", &PlanetInfo::recipes},
    Key{"name", &PlanetInfo::name},
    Key{"rawName", &PlanetInfo::raw_name},
    Key{"x", &PlanetInfo::x},
    Key{"y", &PlanetInfo::y},
    Key{"z", &PlanetInfo::z},
    Key{"scale", &PlanetInfo::scale},
    Key{"planetFlags", &PlanetInfo::planet_flags},
    Key{"uid", &PlanetInfo::uid},
};

// One key is still a full Shape, so script reads type from an object and further keys can be added
// beside it.
template <>
inline constexpr auto shape<StationInfo> = Shape{
    Key{"type", &StationInfo::type},
};

template <>
inline constexpr auto shape<StarSystemInfo> = Shape{
    Key{"connections", &StarSystemInfo::connections},
    Key{"planets", &StarSystemInfo::planets},
    Key{"stations", &StarSystemInfo::stations},
    Key{"id", &StarSystemInfo::id},
    Key{"name", &StarSystemInfo::name},
    Key{"designation", &StarSystemInfo::designation},
    Key{"sectorGuid64", &StarSystemInfo::sector_guid64},
    Key{"sectorIndex", &StarSystemInfo::sector_index},
    Key{"x", &StarSystemInfo::x},
    Key{"y", &StarSystemInfo::y},
    Key{"z", &StarSystemInfo::z},
    Key{"starType", &StarSystemInfo::star_type},
    Key{"starSize", &StarSystemInfo::star_size},
    Key{"uid", &StarSystemInfo::uid},
};

// The two counts are members of their own, not lengths measured from systems.
template <>
inline constexpr auto shape<GalaxySnapshot> = Shape{
    Key{"systemCount", &GalaxySnapshot::system_count},
    Key{"planetCount", &GalaxySnapshot::planet_count},
    Key{"systems", &GalaxySnapshot::systems},
    Key{"validation", &GalaxySnapshot::validation},
    Key{"quadrant", &GalaxySnapshot::quadrant},
};

}  // namespace voidharbor::js
