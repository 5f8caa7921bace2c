// Chooses planets by a part of their name.
#pragma once

#include <string>
#include <string_view>

#include "memory/object.h"
#include "text/lines.h"
#include "text/strings.h"

namespace voidharbor {

struct PlanetQuery {
  explicit PlanetQuery(std::string_view query) : needle(ascii_lower(trim(query))) {}

  std::string needle;
};

// Which name a planet goes by: the stored one even if it is a working name, or the one that a
// player would see.
enum class NameRule { data_name, display_name };

// A match line and the lines of `describe` for each of the first 12 planets that match.
Lines walk_planets_by_name(Session& session, const PlanetQuery& query, NameRule rule,
                           Lines (*describe)(const Object& planet));

}  // namespace voidharbor
