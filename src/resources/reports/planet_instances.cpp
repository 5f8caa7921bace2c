/*
 * Shows, for planets chosen by name, the instances assigned to the planet and the entrances loaded
 * under its resource manager. The shared name walk calls planet_instance_lines for each match,
 * which builds one list of lines from both parts. The assigned part is read from the planet
 * itself, so it appears even when the manager is missing, while the loaded part needs the manager.
 */
#include "layout/galaxy.h"
#include "layout/known_instances.h"
#include "layout/resources.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "memory/object_texts.h"
#include "places/entrances.h"
#include "resources/reports/reports.h"
#include "resources/reports/texts.h"

namespace voidharbor {
namespace {

// Applies to the assigned and the loaded list separately. The length lines still give the full
// size of the list that was read.
constexpr std::size_t max_shown = 48;
constexpr std::size_t max_guid_candidates = 16;

// A dash stands both for a missing GUID and for one that the table of known instances lacks. The
// raw GUID is printed beside it, which tells the two apart.
std::string instance_text(std::optional<Guid64> guid) {
  return or_dash(guid.and_then(lookup_known_instance).transform([](const KnownInstance& known) {
    return format("{}:{}", known.code_name, known.display_name);
  }));
}

void add_assigned(const Object& planet, Lines& lines) {
  const Object holder = planet.get(layout::planet::instances);
  add_line(lines, "  planet.instances(+{})={}", layout::planet::instances.offset,
           pointer_or_none(holder));
  // The pointer line above is already written, so a missing holder still shows in the report.
  if (!holder) return;

  const std::vector<Guid64> guids = read_assigned_instances(planet);
  add_line(lines, "  planet.instances.class={}", class_or_unknown(holder));
  add_line(lines, "  assignedInstanceGuids.len={}", guids.size());
  for (const auto& [index, guid] : indexed(first(max_shown, guids))) {
    add_line(lines, "    assigned[{}] guid64={} instance={}", index, guid, instance_text(guid));
  }
  // With 50 GUIDs, 48 lines are shown and this one reports 2 more.
  if (guids.size() > max_shown) {
    add_line(lines, "    ... {} more assigned instance GUIDs", guids.size() - max_shown);
  }
}

// Tries every offset of the entrance's own fields as a GUID and keeps those that read as one, each
// with its offset. The cut to 16 comes after the whole scan.
Lines guid_candidates(const Object& entrance) {
  Lines candidates;
  for (const std::uint64_t offset : layout::instance_entrance::own_fields.offsets()) {
    if (const auto guid = entrance.get(layout::Field<Guid64>{offset})) {
      add_line(candidates, "+{}:{}", offset, *guid);
    }
  }
  return first(max_guid_candidates, candidates);
}

std::string entrance_text(const Object& entrance) {
  namespace fields = layout::instance_entrance;
  // Without a usable object there are no fields to read, so just the raw address is printed.
  if (!entrance) return format("scalar={}", entrance.address());

  const auto coordinate = [](std::optional<double> value) {
    return decimals_or_dash(if_finite(value), 6);
  };
  const auto [x, y, z] = read_components(entrance, fields::position);
  // When this field gives a GUID, the candidate list at the end stays empty. The scan of other
  // offsets runs only when it gives none.
  const auto guid = entrance.get(fields::instance);
  return format(
      "addr={} class={} pos=({},{},{}) instanceType@+{}={} instance={} entrance@+{}={} "
      "fallbackGuidCandidates=[{}]",
      entrance.address(), class_or_unknown(entrance), coordinate(x), coordinate(y), coordinate(z),
      fields::instance.offset, or_dash(guid), instance_text(guid), fields::entrance.offset,
      pointer_or_dash(entrance.get(fields::entrance)),
      guid ? "" : join(guid_candidates(entrance), ","));
}

void add_loaded(const Object& manager, Lines& lines) {
  constexpr auto field = layout::resource_manager::entrances;
  const Objects elements = read_loaded_entrances(manager);
  add_line(lines, "  res.instances(+{})={}", field.offset, pointer_or_none(manager.get(field)));
  // The first number counts elements of the entrance class, the second all elements. The loop
  // below lists elements of either kind.
  add_line(lines, "  loadedInstanceEntrances.len={} rawProxyLen={}",
           of_class(elements, layout::instance_entrance::class_name).size(), elements.size());
  for (const auto& [index, element] : indexed(first(max_shown, elements))) {
    add_line(lines, "    loaded[{}] {}", index, entrance_text(element));
  }
}

Lines planet_instance_lines(const Object& planet) {
  Lines lines{"  " + planet_class_line(planet)};
  add_assigned(planet, lines);
  const Object manager = planet.get(layout::planet::resource_manager);
  add_lines(lines, resource_manager_lines(manager));
  if (manager) add_loaded(manager, lines);
  return lines;
}

}  // namespace

Lines planet_instances_report(Session& session, const PlanetQuery& query) {
  return walk_planets_by_name(session, query, NameRule::display_name, planet_instance_lines);
}

}  // namespace voidharbor
