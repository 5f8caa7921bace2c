/*
 * Looks for bases along several independent routes and prints what each one yields, so that the
 * routes can be compared. First come the lists of owned bases of the two companies, then a scan of
 * the fields of six root objects, then the lists nested in the planet. The scan and the nested
 * lists feed one DistinctObjects, from which the closing summary is written.
 */
#include "anchors/anchors.h"
#include "diagnostics/bases/reports.h"
#include "diagnostics/bases/surroundings.h"
#include "layout/base.h"
#include "layout/company.h"
#include "layout/player.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "memory/number_arrays.h"
#include "memory/object_texts.h"
#include "snapshot/company/company.h"
#include "text/debug_form.h"

namespace voidharbor {
namespace {

constexpr std::uint64_t root_span = 1023 * layout::word_size;

std::string identity_text(const OwnedBaseInfo& base) {
  return format("{} name={} declared={} resolved={}", base.address, debug_form(base.name),
                base.declared_building_count, base.building_count);
}

std::string place_text(const OwnedBaseInfo& base) {
  // transform leaves an absent planet address absent, so debug_form decides how it is shown.
  const auto planet =
      base.planet_address.transform([](Address address) { return format("{}", address); });
  return format("planet={} pos={}", debug_form(planet), debug_form(base.position));
}

// Reads the same proxy twice, once as pointers to objects and once as GUIDs, so that the count of
// materialized bases can be held against the count of GUIDs. These bases are only printed; they do
// not enter the summary at the end of the report.
void add_owned_bases(const Root& company, Lines& lines) {
  if (!company.object) return;
  const Object proxy = company.object.get(layout::corpo::bases);
  const Objects elements = read_array_proxy_pointers(proxy, max_owned);
  add_line(lines, "[{}] CORPO_OWNED_BASES apd={} materialized={}", company.name,
           or_none(proxy.word()), elements.size());
  for (const OwnedBaseInfo& base : read_each(elements, read_space_base)) {
    add_line(lines, "    mat {} {}", identity_text(base), place_text(base));
  }

  const std::vector<Guid64> guids = read_guid_array_field(proxy, max_owned);
  add_line(lines, "[{}] raw proxy GUIDs ({}): {}", company.name, guids.size(), join(guids));
}

// Each match gets its own line, even for a base already found from another root; only the
// collected list is free of repeats.
void add_direct_bases(const Root& root, DistinctObjects& bases, Lines& lines) {
  for (const PointerField& field :
       find_fields_pointing_to_class(root.object, root_span, layout::base::class_name)) {
    add_line(lines, "[scan {}] ent.SpaceBase @ {}", root.name, field.target.address());
    bases.add(field.target);
  }
}

void add_nested_bases(const Object& planet, DistinctObjects& bases, Lines& lines) {
  // Kept apart from bases on purpose: a base already found by the scan must still get its nested
  // line, but a base in two nested lists gets only one, under the first holder.
  DistinctObjects shown;
  for (const NestedBases& list : find_planet_nested_bases(planet)) {
    for (const Object& base : list.bases) {
      if (!shown.add(base)) continue;
      add_line(lines, "[planet nested] via {} -> base {}", list.holder.target.address(),
               base.address());
      bases.add(base);
    }
  }
}

}  // namespace

Lines find_bases_report(Session& session) {
  const Root player{"player", anchored_player(session)};
  if (!player.object) return {std::string(no_player_line)};

  const PlayerCompanies companies(player.object);
  const Root corpo{"corpo", companies.corpo};
  const Root profile_corpo{"profileCorpo", companies.profile_corpo};
  const Root persona{"persona", player.object.get(layout::player::persona)};
  const Root location{"location", persona.object.get(layout::persona::location)};
  const Root planet{"planet", persona.object.get(layout::persona::planet)};

  Lines pointers;
  // The player is left out because it has a line of its own. A missing root is still printed,
  // through pointer_or_none.
  for (const Root& root : {persona, corpo, profile_corpo, location, planet}) {
    add_line(pointers, "{}={}", root.name, pointer_or_none(root.object));
  }
  Lines lines{format("player={}", player.object.address()), join(pointers, " ")};
  add_owned_bases(corpo, lines);
  add_owned_bases(profile_corpo, lines);

  DistinctObjects bases;
  // The order of the roots sets the order of the summary, since DistinctObjects keeps a base where
  // it was first met.
  for (const Root& root : {player, persona, location, planet, corpo, profile_corpo}) {
    add_direct_bases(root, bases, lines);
  }
  add_nested_bases(planet.object, bases, lines);

  add_line(lines, "--- {} unique ent.SpaceBase entities found ---", bases.list().size());
  for (const OwnedBaseInfo& base : read_each(bases.list(), read_space_base)) {
    // Here buildings is the length of the list that was read, next to the declared and resolved
    // counts from the base's own record.
    add_line(lines, "base {} buildings={} {}", identity_text(base), base.buildings.size(),
             place_text(base));
  }
  return lines;
}

}  // namespace voidharbor
