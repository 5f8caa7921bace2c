/*
 * Fills one snapshot of where the player is, step by step. The persona leads to the system, whose
 * name becomes the first label; the persona's location value then selects the mode and may replace
 * that label with something more exact. The position comes last, since its source depends on the
 * constructor index found before it: the ship when aboard one, otherwise the persona. Along the
 * way the steps add validation lines that tell which sources were used.
 */
#include "places/location.h"

#include "layout/galaxy.h"
#include "layout/player.h"
#include "layout/ship.h"
#include "memory/arrays.h"
#include "memory/names.h"
#include "places/galaxy_walk.h"
#include "places/planet_names.h"
#include "text/placeholders.h"

namespace voidharbor {
namespace {

// Directions are unit vectors.
constexpr double direction_bound = 2;

// Only a position with all three components unreadable counts as absent. One with gaps is kept,
// and no bound is applied, in contrast to the ship's position.
std::optional<LocationPositionSnapshot> read_persona_position(const Object& persona) {
  const LocationPositionSnapshot position = read_components(persona, layout::persona::position);
  if (position == LocationPositionSnapshot{}) return std::nullopt;
  return position;
}

Object ship_pointer_or_fallback(const Object& player) {
  const Object ship = player.get(layout::player::ship);
  return ship ? ship : player.get(layout::player::fallback_ship);
}

// This only reports. A mismatch does not stop the rest of the location from being read.
std::string back_reference_line(const Object& persona, const Object& player) {
  constexpr auto field = layout::persona::player;
  const auto owner = persona.get(field).word();
  if (!owner) return format("Persona+{} backref unreadable", field.offset);
  if (owner == player.address()) return format("Persona+{} backref ok", field.offset);
  return format("Persona+{} backref mismatch: {}", field.offset, *owner);
}

// Must run before add_place, which builds its labels from the system name stored here.
void add_system(const Object& system, LocationSnapshot& location) {
  const IdAndName names = read_data_id_and_name(system, layout::system::data);
  location.system_address = system.pointer();
  location.system_id = names.id;
  location.label = location.system_name = names.name;
  if (names.name) add_line(location.validation, "System={}", *names.name);
}

// An empty planet leaves the snapshot untouched, including its mode and label.
void add_planet(const Object& planet, const Object& system, LocationSnapshot& location) {
  if (!planet) return;
  location.mode = "planet";
  location.planet_address = planet.address();
  // Read afresh with the planet list, so that the name and its index come from the same moment.
  const auto prefix =
      system ? read_data_id_and_name(system, layout::system::data).name : std::nullopt;
  // If the system is empty or does not list this planet, no numbered name can be formed, and the
  // stored name is used even when it is a working name.
  location.planet_index = position_in(read_planet_list(system), planet);
  location.planet_name =
      choose_display_name(read_stored_planet_name(planet), prefix, location.planet_index);
  // A planet without a name leaves the system's name as the label, although the mode already says
  // planet.
  if (!location.planet_name) return;
  location.label = location.planet_name;
  add_line(location.validation, "Planet={}", *location.planet_name);
}

// Without a system name the mode is still set, but the label stays as it was.
void set_mode_in_system(std::string_view mode, std::string_view noun, LocationSnapshot& location) {
  location.mode = mode;
  if (location.system_name) location.label = format("{} in {}", noun, *location.system_name);
}

void add_place(const Object& persona, const Object& system, LocationSnapshot& location) {
  namespace fields = layout::persona_location;
  const Object value = persona.get(layout::persona::location);
  location.location_address = value.pointer();
  location.constructor_index = value.get(fields::constructor_index);

  // A lambda, so that the persona's planet field is read only in the branches that need it.
  const auto own_planet = [&] {
    return persona.get(layout::persona::planet).as(layout::planet::class_name);
  };
  // An unreadable index becomes -1 and is left to the default branch, where the persona's own
  // planet decides. If that is empty too, the mode stays "unknown".
  switch (location.constructor_index.value_or(-1)) {
    case fields::in_ship: set_mode_in_system("ship", "Ship", location); break;
    case fields::in_station:
      set_mode_in_system("station", "Station", location);
      location.station_address = value.get(fields::place).pointer();
      location.room = value.get(fields::room);
      break;
    case fields::in_instance:
      set_mode_in_system("instance", "Instance", location);
      location.instance_address = value.get(fields::place).pointer();
      break;
    case fields::on_planet: {
      // Set here as well as in add_planet, because the constructor index alone proves the mode: it
      // holds even when neither planet can be read.
      location.mode = "planet";
      const Object planet = value.get(fields::place).as(layout::planet::class_name);
      // The planet named by the location value takes precedence over the persona's own planet
      // field.
      add_planet(planet ? planet : own_planet(), system, location);
      break;
    }
    default: add_planet(own_planet(), system, location);
  }
  if (location.constructor_index) {
    add_line(location.validation, "PersonaLocation.constructorIndex={}",
             *location.constructor_index);
  }
}

void add_ship_pose(const Object& ship, const Object& persona, LocationSnapshot& location) {
  location.ship_address = ship.pointer();
  const auto position = read_vec3_f64(ship, layout::ship::position, world_position_bound);
  // The fallback covers the position alone. Forward and up may still come from the ship when its
  // position was rejected.
  location.position = position ? position : read_persona_position(persona);
  // The bound of 2 leaves room for rounding in a unit vector. It applies to each component, not to
  // the length, so (1.5, 1.5, 0) would pass.
  location.forward = read_vec3_f64(ship, layout::ship::forward, direction_bound);
  location.up = read_vec3_f64(ship, layout::ship::up, direction_bound);

  location.validation.push_back(position ? "Position=ship asset" : "Position=persona fallback");
  if (location.forward) location.validation.push_back("Forward=ship rotate");
  if (location.up) location.validation.push_back("Up=ship rotateUp");
}

}  // namespace

std::optional<LocationSnapshot> read_persona_location(const Object& player) {
  const Object persona = player.get(layout::player::persona);
  if (!persona) return std::nullopt;

  LocationSnapshot location{
      .validation = {format("Persona={}", persona.address())},
      .persona_address = persona.address(),
  };
  // With the wrong class, the system, place and constructor index stay unset. The snapshot is
  // still returned, with the persona's address, a line that tells why, and a position if one can
  // be read.
  if (persona.is(layout::persona::class_name)) {
    location.validation.push_back(back_reference_line(persona, player));
    const Object system = persona.get(layout::persona::system).as(layout::system::class_name);
    add_system(system, location);
    add_place(persona, system, location);
  } else {
    add_line(location.validation, "Player+{} is not {}", layout::player::persona.offset,
             layout::persona::class_name);
  }

  // An unset constructor index equals no value, so it takes the persona's position below.
  if (location.constructor_index == layout::persona_location::in_ship) {
    add_ship_pose(ship_pointer_or_fallback(player), persona, location);
  } else {
    location.position = read_persona_position(persona);
  }
  return location;
}

Object read_persona_planet(const Object& player) {
  return player.get(layout::player::persona).get(layout::persona::planet);
}

std::string system_text(const LocationSnapshot& location) {
  // The choice between name and id is made before or_dash, so the dash appears only when both are
  // absent.
  return or_dash(location.system_name ? location.system_name : location.system_id);
}

std::string location_line_start(const LocationSnapshot& location) {
  return format("location mode={} label={} system={}", location.mode, or_dash(location.label),
                system_text(location));
}

}  // namespace voidharbor
