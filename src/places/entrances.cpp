/*
 * Builds a planet's list of instance entrances from two sources. The assigned instances come first
 * and give entries without positions; the loaded entrance objects then fill those entries in, or
 * add new ones, and bring the positions. Both passes share one growing vector, which also supplies
 * the ordinals, so the assigned pass must run before the loaded one.
 */
#include "places/entrances.h"

#include <algorithm>
#include <cmath>

#include "layout/galaxy.h"
#include "layout/known_instances.h"
#include "layout/resources.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "memory/number_arrays.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_instances = 512;
constexpr double entrance_position_limit = 1e10;

constexpr std::string_view assigned_source = "planet.instances";
constexpr std::string_view loaded_source = "planet.res.instances";

constexpr std::string_view station_areas[] = {
    "ShipYard",     "DockStart",     "DockEmpty",          "DockCairn",
    "Laboratory",   "DockJustice",   "DockHorizon",        "DockTerminus",
    "MiningBureau", "DockThreshold", "MarketplaceHorizon", "MarketplaceTerminus",
};

bool is_intelligence_center(const KnownInstance& instance) {
  return instance.code_name.starts_with("IntelligenceCenter") ||
         instance.display_name == "Local Intelligence Center";
}

// The ordinal is the number of earlier entries with the same guid: the first gets 0, the third
// gets 2. The new entry must therefore not be in the list yet.
PoiEntrance make_instance_entrance(Guid64 guid, const std::vector<PoiEntrance>& earlier) {
  PoiEntrance entrance{
      .category = "restricted-area",
      .source = assigned_source,
      .instance_guid64 = guid,
      .ordinal = clamp_to_u32(std::ranges::count(earlier, guid, &PoiEntrance::instance_guid64)),
  };
  const auto known = lookup_known_instance(guid);
  if (known) {
    entrance.instance_id = known->code_name;
    entrance.name = known->display_name;
    if (contains(station_areas, known->code_name)) entrance.category = "station-area";
  }
  // This comes after the category is settled, because the category doubles as the icon. An
  // intelligence center gets its own icon but keeps its category.
  entrance.icon_key =
      known && is_intelligence_center(*known) ? "intelligence-center" : entrance.category;
  return entrance;
}

// Unlike read_vec3_f64, this sets no lower limit on size, so a component of 1e-300 passes. NaN
// fails the comparison and rejects the position.
std::optional<LocationPositionSnapshot> read_entrance_position(const Object& entrance) {
  const auto is_sound = [](std::optional<double> value) {
    return value && std::abs(*value) < entrance_position_limit;
  };
  const auto position = read_components(entrance, layout::instance_entrance::position);
  if (!is_sound(position.x) || !is_sound(position.y) || !is_sound(position.z)) return std::nullopt;
  return position;
}

// The first entry for this instance that has no position yet, or else a new one.
PoiEntrance& entry_to_place(Guid64 guid, std::vector<PoiEntrance>& entrances) {
  // Two assigned entries and three loaded objects for one guid, all with sound positions, give two
  // filled entries and a new one with ordinal 2. An entry whose loaded object had no sound
  // position still counts as unplaced, and the next object with that guid takes it over.
  const auto unplaced = std::ranges::find_if(entrances, [&](const PoiEntrance& entrance) {
    return entrance.instance_guid64 == guid && !entrance.position;
  });
  if (unplaced != entrances.end()) return *unplaced;
  // The reference is good only until the vector next grows, so the caller must finish with it
  // before asking for another entry.
  return entrances.emplace_back(make_instance_entrance(guid, entrances));
}

}  // namespace

std::vector<Guid64> read_assigned_instances(const Object& planet) {
  return read_guid_array_field(planet.get(layout::planet::instances), max_instances);
}

Objects read_loaded_entrances(const Object& resource_manager) {
  return read_array_proxy_pointers(resource_manager.get(layout::resource_manager::entrances),
                                   max_instances);
}

std::vector<PoiEntrance> read_planet_instance_entrances(const Object& planet) {
  std::vector<PoiEntrance> entrances;
  for (const Guid64 guid : read_assigned_instances(planet)) {
    // Unknown guids are dropped here only; a loaded entrance with an unknown guid still gets an
    // entry, without id or name.
    if (lookup_known_instance(guid)) entrances.push_back(make_instance_entrance(guid, entrances));
  }

  for (const Object& loaded : read_loaded_entrances(planet.get(layout::planet::resource_manager))) {
    const auto guid =
        loaded.as(layout::instance_entrance::class_name).get(layout::instance_entrance::instance);
    if (!guid) continue;
    PoiEntrance& entrance = entry_to_place(*guid, entrances);
    // The source changes even when the position turns out unreadable.
    entrance.source = loaded_source;
    entrance.position = read_entrance_position(loaded);
  }
  return entrances;
}

}  // namespace voidharbor
