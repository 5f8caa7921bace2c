// From the GameState down to every system and planet.
#pragma once

#include <cstdint>
#include <expected>
#include <functional>
#include <string>

#include "memory/names.h"
#include "memory/object.h"

namespace voidharbor {

// The GameState's list of systems, or why there is none.
std::expected<Objects, std::string> read_system_list(Session& session);

Objects read_planet_list(const Object& system);

struct PlanetInGalaxy {
  Object planet;
  std::uint32_t index;  // in its system's list
  const IdAndName& system;
};

// Visits the planets of these systems in order, until `visit` returns false.
void walk_planets(const Objects& systems, const std::function<bool(const PlanetInGalaxy&)>& visit);

}  // namespace voidharbor
