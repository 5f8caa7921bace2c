/*
 * Describes resource findings for script: single details, and a discovery record that gathers them
 * with entrances and landmarks. The places header is included for those last two, and the galaxy
 * and player headers include this one in turn.
 */
#pragma once

#include "js/shape.h"
#include "js/shapes/places.h"
#include "resources/discovery.h"

namespace voidharbor::js {

// rawSummaryValue goes out beside the other summary keys and is not unpacked here, so a change in
// how they are derived belongs where ResourceDetail is filled.
template <>
inline constexpr auto shape<ResourceDetail> = Shape{
    Key{"source", &ResourceDetail::source},
    Key{"summaryPoiIndexes", &ResourceDetail::summary_poi_indexes},
    Key{"id", &ResourceDetail::id},
    Key{"guid64", &ResourceDetail::guid64},
    Key{"resourceIndex", &ResourceDetail::resource_index},
    Key{"amount", &ResourceDetail::amount},
    Key{"rawSummaryValue", &ResourceDetail::raw_summary_value},
    Key{"summaryCount", &ResourceDetail::summary_count},
    Key{"summaryPackedHigh", &ResourceDetail::summary_packed_high},
    Key{"summaryInNight", &ResourceDetail::summary_in_night},
    Key{"summaryInDay", &ResourceDetail::summary_in_day},
    Key{"summaryOutsidePoi", &ResourceDetail::summary_outside_poi},
    Key{"diagnostic", &ResourceDetail::diagnostic},
};

// summaryResources and summaryResourceDetails are independent lists; nothing here matches their
// entries or lengths.
template <>
inline constexpr auto shape<DiscoverySnapshot> = Shape{
    Key{"commonResources", &DiscoverySnapshot::common_resources},
    Key{"uniqueResources", &DiscoverySnapshot::unique_resources},
    Key{"summaryResources", &DiscoverySnapshot::summary_resources},
    Key{"summaryResourceDetails", &DiscoverySnapshot::summary_resource_details},
    Key{"activeResourceDetails", &DiscoverySnapshot::active_resource_details},
    Key{"poiEntrances", &DiscoverySnapshot::poi_entrances},
    Key{"landmarks", &DiscoverySnapshot::landmarks},
    Key{"validation", &DiscoverySnapshot::validation},
    Key{"planetAddress", &DiscoverySnapshot::planet_address},
    Key{"discoveryAddress", &DiscoverySnapshot::discovery_address},
    Key{"fullyExplored", &DiscoverySnapshot::fully_explored},
};

}  // namespace voidharbor::js
