/*
 * Holds the position, location, landmark and entrance shapes, which the base, ship and resource
 * headers get by including this one. The position shape stands first, so it is declared before the
 * records that have a position member.
 */
#pragma once

#include "js/shape.h"
#include "places/entrances.h"
#include "places/landmarks.h"
#include "places/location.h"

namespace voidharbor::js {

template <>
inline constexpr auto shape<LocationPositionSnapshot> = Shape{
    Key{"x", &LocationPositionSnapshot::x},
    Key{"y", &LocationPositionSnapshot::y},
    Key{"z", &LocationPositionSnapshot::z},
};

// The shape does not choose keys by mode. System, planet, station, instance and ship addresses are
// independent members, so script has to read mode and test which keys are there. If position is a
// std::optional, forward and up have to be too.
template <>
inline constexpr auto shape<LocationSnapshot> = Shape{
    Key{"mode", &LocationSnapshot::mode},
    Key{"validation", &LocationSnapshot::validation},
    Key{"label", &LocationSnapshot::label},
    Key{"systemId", &LocationSnapshot::system_id},
    Key{"systemName", &LocationSnapshot::system_name},
    Key{"systemAddress", &LocationSnapshot::system_address},
    Key{"planetName", &LocationSnapshot::planet_name},
    Key{"planetIndex", &LocationSnapshot::planet_index},
    Key{"planetAddress", &LocationSnapshot::planet_address},
    Key{"stationAddress", &LocationSnapshot::station_address},
    Key{"instanceAddress", &LocationSnapshot::instance_address},
    Key{"shipAddress", &LocationSnapshot::ship_address},
    Key{"room", &LocationSnapshot::room},
    Key{"constructorIndex", &LocationSnapshot::constructor_index},
    Key{"locationAddress", &LocationSnapshot::location_address},
    Key{"personaAddress", &LocationSnapshot::persona_address},
    Key{"position", &LocationSnapshot::position},
    Key{"forward", &LocationSnapshot::forward},
    Key{"up", &LocationSnapshot::up},
};

// choiceId and choiceFile are both passed on as stored; neither is looked up from the other here.
template <>
inline constexpr auto shape<LandmarkInfo> = Shape{
    Key{"index", &LandmarkInfo::index},
    Key{"slot", &LandmarkInfo::slot},
    Key{"choiceId", &LandmarkInfo::choice_id},
    Key{"indicatorId", &LandmarkInfo::indicator_id},
    Key{"colorResourceId", &LandmarkInfo::color_resource_id},
    Key{"backgroundResourceId", &LandmarkInfo::background_resource_id},
    Key{"choiceFile", &LandmarkInfo::choice_file},
};

// With two keys to a row, the order is left to right, then down, and that is the order Shape
// checks. An optional ordinal would need instanceId, name, iconKey and position to be optional as
// well.
template <>
inline constexpr auto shape<PoiEntrance> = Shape{
    Key{"category", &PoiEntrance::category}, Key{"kind", &PoiEntrance::kind},
    Key{"source", &PoiEntrance::source},     Key{"instanceGuid64", &PoiEntrance::instance_guid64},
    Key{"ordinal", &PoiEntrance::ordinal},   Key{"instanceId", &PoiEntrance::instance_id},
    Key{"name", &PoiEntrance::name},         Key{"iconKey", &PoiEntrance::icon_key},
    Key{"position", &PoiEntrance::position},
};

}  // namespace voidharbor::js
