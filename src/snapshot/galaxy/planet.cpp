/*
 * Turns one planet object into a PlanetInfo. read_planet follows the planet to its data record and
 * on to the properties, fills the plain members from these three, and then has add_recipes and
 * add_resources extend the result. The index and the system's name come from the caller, because a
 * planet's name may depend on them.
 */
#include "snapshot/galaxy/planet.h"

#include <utility>

#include "layout/galaxy.h"
#include "memory/lists.h"
#include "places/planet_names.h"
#include "resources/node_table.h"
#include "resources/recipes.h"
#include "resources/summary.h"
#include "snapshot/galaxy/float_slot.h"
#include "text/numbers.h"

namespace voidharbor {
namespace {

// An empty word means the normal scale of 1, and must be tested first, since read_small_float_slot
// treats 0 as no number. A word holding 2.5 gives 2.5; one holding -2 or 1500 gives nothing.
std::optional<double> read_scale(const Object& properties) {
  const Object slot = properties.get(layout::planet_properties::scale);
  if (slot.word() == Address{}) return 1.0;
  const auto scale = read_small_float_slot(slot);
  if (!scale || scale->value < 0) return std::nullopt;
  return round_to_four_decimals(scale->value);
}

void add_recipes(const Object& data, PlanetInfo& info) {
  for (const Object& recipe : read_recipe_list(data)) {
    auto group = recipe.get(layout::recipe::group);
    if (!group) continue;
    // This copy has to come before the next line, which moves the text out of `group`.
    info.resource_groups.push_back(*group);
    info.recipes.push_back({.group = std::move(*group), .pin = recipe.get(layout::recipe::pin)});
  }
  // Only the groups lose their repeats; `recipes` keeps an entry for every recipe that has a
  // group, in the order read.
  sort_and_deduplicate(info.resource_groups);
}

// The detailed map is read only when the summary names at least one resource. The active node is
// looked up either way, so details can exist without any confirmed resource.
void add_resources(const Object& planet, PlanetInfo& info) {
  info.confirmed_resources = read_summary_resource_ids(planet);
  if (!info.confirmed_resources.empty()) info.resource_details = read_summary_map_resources(planet);
  append(info.resource_details, find_active_resource_node(planet));
}

}  // namespace

std::optional<PlanetInfo> read_planet(const Object& planet, std::uint32_t index,
                                      const std::optional<std::string>& system_name) {
  if (!planet) return std::nullopt;
  const Object data = planet.get(layout::planet::data);
  const Object properties = data.get(layout::planet_data::properties);
  const auto raw_name = data.get(layout::data_record::name);
  const auto [x, y, z] = read_components(planet, layout::planet::position);

  PlanetInfo info{
      .index = index,
      .poi_entrances = read_planet_instance_entrances(planet),
      .landmarks = read_planet_landmarks(planet),
      .is_asteroid = planet.is(layout::planet::asteroid_class),
      .name = stored_or_numbered_name(raw_name, system_name, index),
      .raw_name = raw_name,
      .x = x,
      .y = y,
      .z = z,
      .scale = read_scale(properties),
      .planet_flags = properties.get(layout::planet_properties::flags),
      .uid = planet.get(layout::planet::uid),
  };
  add_recipes(data, info);
  add_resources(planet, info);
  return info;
}

}  // namespace voidharbor
