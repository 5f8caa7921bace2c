/*
 * Walks the planets, compares each one's name with the query, and lets the caller's function
 * describe those that match. The rule decides which name is both compared and printed.
 */
#include "resources/reports/planet_query.h"

#include "places/galaxy_walk.h"
#include "places/planet_names.h"
#include "resources/reports/texts.h"
#include "text/debug_form.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_matches = 12;

std::optional<std::string> name_by_rule(const PlanetInGalaxy& found, NameRule rule) {
  if (rule == NameRule::display_name) {
    return planet_display_name(found.planet, found.system.name, found.index);
  }
  return stored_or_numbered_name(read_stored_planet_name(found.planet), found.system.name,
                                 found.index);
}

}  // namespace

Lines walk_planets_by_name(Session& session, const PlanetQuery& query, NameRule rule,
                           Lines (*describe)(const Object& planet)) {
  const auto systems = read_system_list(session);
  if (!systems) return {systems.error()};

  Lines lines;
  std::size_t matches = 0;
  walk_planets(*systems, [&](const PlanetInGalaxy& found) {
    const auto name = name_by_rule(found, rule);
    // The needle was trimmed and lowered when the query was built, so only the name is lowered
    // here. A blank query matches every planet that has a name.
    if (name && ascii_lower(*name).contains(query.needle)) {
      add_line(lines, "match[{}] system={}", ++matches, planet_in_galaxy_text(found, *name));
      add_lines(lines, describe(found.planet));
    }
    return matches < max_matches;
  });

  // This line also appears when the twelfth match was the last planet of the walk.
  if (matches == max_matches) add_line(lines, "stopping after {} matches", max_matches);
  if (matches == 0) add_line(lines, "no planet matched query {}", debug_form(query.needle));
  return lines;
}

}  // namespace voidharbor
