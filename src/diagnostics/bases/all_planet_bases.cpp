/*
 * Walks the planets of the galaxy and writes one line for each that has bases loaded, with the
 * names of those that belong to the player. Ownership is decided by comparing each base's owner
 * with the companies read from the player at the start.
 */
#include "anchors/anchors.h"
#include "diagnostics/bases/reports.h"
#include "diagnostics/bases/surroundings.h"
#include "layout/base.h"
#include "places/galaxy_walk.h"
#include "places/location.h"
#include "places/planet_names.h"
#include "snapshot/bases/base.h"

namespace voidharbor {
namespace {

// A player without a company is taken to own the bases that nobody owns.
Lines names_of_own_bases(const Objects& bases, const PlayerCompanies& companies) {
  Lines names;
  for (const Object& base : bases) {
    const Object owner = base.get(layout::base::owner);
    if (owner ? companies.include(owner) : !companies.corpo) {
      names.push_back(base.get(layout::base::name).value_or("<unnamed>"));
    }
  }
  return names;
}

}  // namespace

Lines all_planet_bases_report(Session& session) {
  const Object player = anchored_player(session);
  if (!player) return {std::string(no_player_line)};
  const auto systems = read_system_list(session);
  // With a GameState anchor the failure is put down to the systems pointer; without one, the
  // reader's own error is given.
  if (!systems) return {session.anchors.game_state ? "systems pointer missing" : systems.error()};

  const PlayerCompanies companies(player);
  const Object current_planet = read_persona_planet(player);
  Lines lines;
  std::size_t owned = 0;
  walk_planets(*systems, [&](const PlanetInGalaxy& found) {
    if (const Objects bases = read_loaded_bases(found.planet); !bases.empty()) {
      const Lines names = names_of_own_bases(bases, companies);
      owned += names.size();
      // A planet with loaded bases gets a line even when none are the player's; the list of names
      // is then left out.
      add_line(lines, "planet {} {}{} -> {} bases loaded, {} yours{}",
               planet_display_name(found.planet, found.system.name, found.index),
               found.planet.address(), found.planet.same_as(current_planet) ? " [CURRENT]" : "",
               bases.size(), names.size(), names.empty() ? "" : ": " + join(names));
    }
    return true;
  });
  // The walk adds exactly one line for each planet with bases, so lines.size() is the number of
  // planets. Any heading added to lines before this point would spoil the count.
  add_line(lines, "--- {} planets have a loaded base array; {} of your bases found across them ---",
           lines.size(), owned);
  return lines;
}

}  // namespace voidharbor
