// Where the player's persona is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "memory/object.h"
#include "memory/vectors.h"
#include "text/lines.h"

namespace voidharbor {

struct LocationSnapshot {
  std::string_view mode = "unknown";
  Lines validation;
  std::optional<std::string> label;
  std::optional<std::string> system_id;
  std::optional<std::string> system_name;
  std::optional<Address> system_address;
  std::optional<std::string> planet_name;
  std::optional<std::uint32_t> planet_index;
  std::optional<Address> planet_address;
  std::optional<Address> station_address;
  std::optional<Address> instance_address;
  std::optional<Address> ship_address;
  std::optional<std::int32_t> room;
  std::optional<std::int32_t> constructor_index;
  std::optional<Address> location_address;
  std::optional<Address> persona_address;
  std::optional<LocationPositionSnapshot> position;
  std::optional<LocationPositionSnapshot> forward;
  std::optional<LocationPositionSnapshot> up;
};

// Absent only when the Player is empty or points at no persona.
std::optional<LocationSnapshot> read_persona_location(const Object& player);

// What the Player's persona names as its planet. Its class is not tested.
Object read_persona_planet(const Object& player);

// The system as the reports show it: by its name, else by its id, else as "-".
std::string system_text(const LocationSnapshot& location);

// "location mode= label= system=", to which each report adds what it is about.
std::string location_line_start(const LocationSnapshot& location);

}  // namespace voidharbor
