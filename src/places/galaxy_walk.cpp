/*
 * Walks from the anchored GameState to its systems, and from each system to its planets. The
 * system list comes with an error text when it cannot be reached, whereas a visitor gets planets
 * one by one and can end the walk.
 */
#include "places/galaxy_walk.h"

#include "anchors/anchors.h"
#include "anchors/gamestate_check.h"
#include "layout/galaxy.h"
#include "layout/game.h"
#include "memory/arrays.h"
#include "memory/lists.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_planets = 5000;

}  // namespace

std::expected<Objects, std::string> read_system_list(Session& session) {
  constexpr auto field = layout::game_state::systems;
  if (!session.anchors.game_state) return std::unexpected("GameState not anchored");
  const Object list = anchored_game_state(session).get(field);
  if (!list) {
    return std::unexpected(format("systems pointer missing at GameState+{}", field.offset));
  }
  return read_array_obj_pointers(list, max_systems);
}

Objects read_planet_list(const Object& system) {
  return read_array_proxy_pointers(system.get(layout::system::planets), max_planets);
}

void walk_planets(const Objects& systems, const std::function<bool(const PlanetInGalaxy&)>& visit) {
  for (const Object& system : systems) {
    const IdAndName names = read_data_id_and_name(system, layout::system::data);
    // Empty planets are skipped after numbering, so they do not shift the index of later ones. The
    // visitor must copy the system's names to keep them, since the reference dies with this pass
    // of the loop.
    for (const auto& [index, planet] : indexed(read_planet_list(system))) {
      if (planet && !visit({planet, index, names})) return;
    }
  }
}

}  // namespace voidharbor
