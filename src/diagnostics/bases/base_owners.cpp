/*
 * Lists the bases on the planet where the player's persona is and marks those owned by one of the
 * player's two companies. add_base_lists gathers the bases from the planet's nested lists, and
 * add_owners then describes each one. Without a planet the report ends after the company line.
 */
#include "anchors/anchors.h"
#include "diagnostics/bases/reports.h"
#include "diagnostics/bases/surroundings.h"
#include "layout/base.h"
#include "memory/object_texts.h"
#include "places/location.h"
#include "snapshot/bases/base.h"
#include "text/debug_form.h"

namespace voidharbor {
namespace {

// Writes a line for each list but returns each base once: lists of 3 and 2 bases that share one
// give 4 unique bases.
Objects add_base_lists(const Object& planet, Lines& lines) {
  DistinctObjects bases;
  for (const NestedBases& list : find_planet_nested_bases(planet)) {
    add_line(lines, "  planet+{} (proxy {}, len {}) -> {} ent.SpaceBase", list.holder.offset,
             list.holder.target.address(), list.length, list.bases.size());
    for (const Object& base : list.bases) bases.add(base);
  }
  add_line(lines, "{} unique loaded bases on this planet", bases.list().size());
  return bases.list();
}

std::string contents_text(const OwnedBaseInfo& base) {
  std::size_t readable = 0;
  std::int64_t total_quantity = 0;
  for (const InventorySlotInfo& row : base.inventory) {
    // A readable row adds 1. Rows that are not readable still count in invItems and add whatever
    // quantity they carry.
    readable += row.readable;
    total_quantity += row.quantity;
  }
  return format("name={} buildings={} invItems={} readable={} totalQty={}", debug_form(base.name),
                base.buildings.size(), base.inventory.size(), readable, total_quantity);
}

void add_owners(const Objects& bases, const PlayerCompanies& companies, Lines& lines) {
  std::size_t owned = 0;
  for (const Object& base : bases) {
    const Object owner = base.get(layout::base::owner);
    // There is no separate rule here for a base without an owner, as names_of_own_bases has.
    const bool mine = companies.include(owner);
    owned += mine;
    add_line(lines, "base {} mine={} owner={} {}", base.address(), mine, pointer_or_none(owner),
             contents_text(read_space_base(base).value_or(OwnedBaseInfo{})));
  }
  add_line(lines, "--- {} owned by current player ---", owned);
}

}  // namespace

Lines base_owners_report(Session& session) {
  const Object player = anchored_player(session);
  if (!player) return {std::string(no_player_line)};

  const PlayerCompanies companies(player);
  Lines lines{format("userCorpo={} ({}) userProfileCorpo={}", pointer_or_none(companies.corpo),
                     debug_form(class_name_of(companies.corpo)),
                     pointer_or_none(companies.profile_corpo))};
  if (const Object planet = read_persona_planet(player)) {
    add_line(lines, "planet={} class={}", planet.address(), debug_form(class_name_of(planet)));
    // The inner call runs to its end first, so the list lines stand before the base lines.
    add_owners(add_base_lists(planet, lines), companies, lines);
  } else {
    lines.push_back("no planet anchor");
  }
  return lines;
}

}  // namespace voidharbor
