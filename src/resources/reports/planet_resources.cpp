/*
 * Shows a planet's resource manager, its summary cache, and the summary object with the maps that
 * can be reached from it. Every pointer in the summary's map fields is a candidate: it is dumped
 * raw, then searched for an Int64Map, which is decoded into resource entries. The raw dumps stay
 * beside the decoded entries so that the two can be compared.
 */
#include <set>

#include "layout/galaxy.h"
#include "layout/resources.h"
#include "memory/field_dump.h"
#include "memory/int64_map.h"
#include "memory/object_texts.h"
#include "memory/slot_searches.h"
#include "resources/reports/reports.h"
#include "resources/reports/texts.h"
#include "resources/summary.h"

namespace voidharbor {
namespace {

constexpr std::uint64_t summary_span = 128;
constexpr std::uint64_t candidate_span = 160;
constexpr std::uint64_t map_span = 96;

void add_map(const Object& map, std::set<Address>& decoded_maps, Lines& lines) {
  add_line(lines, "    Int64Map candidate={}", map.address());
  // Two candidates may lead to the same map. Its entries are decoded the first time only, while
  // the raw fields below are dumped each time.
  if (decoded_maps.insert(map.address()).second) {
    const Lines entries = summary_entry_lines(decode_summary_map_entries(map));
    if (!entries.empty()) lines.push_back("    decoded summary entries:");
    add_lines(lines, entries, "      ");
  }
  add_lines(lines, dump_object_fields(map, 0, map_span), "      ");
}

Lines summary_lines(const Object& manager) {
  constexpr auto field = layout::resource_manager::summary;
  const Object summary = manager.get(field);
  if (!summary) return {format("  summary(+{}) missing", field.offset)};

  Lines lines{
      format("  summary(+{})={} class={}", field.offset, summary.address(),
             class_or_unknown(summary)),
      "  summary fields:",
  };
  add_lines(lines, dump_object_fields(summary, 0, summary_span), "    ");

  // Made anew for each summary, so a map is skipped only if this same planet has already shown it.
  std::set<Address> decoded_maps;
  for (const auto& [offset, candidate] :
       pointers_in(summary, layout::resource_summary::map_fields)) {
    add_line(lines, "  summary candidate +{}={} class={}", offset, candidate.address(),
             class_or_unknown(candidate));
    add_lines(lines, dump_object_fields(candidate, 0, candidate_span), "    ");
    // A candidate without a map keeps its class line and field dump.
    if (const Object map = find_int64map(candidate)) add_map(map, decoded_maps, lines);
  }
  return lines;
}

Lines planet_resource_lines(const Object& planet) {
  const Object manager = planet.get(layout::planet::resource_manager);
  Lines lines{"  " + planet_class_line(planet)};
  add_lines(lines, resource_manager_lines(manager));
  if (manager) {
    // The cache lines come without indentation and get it here, while the summary lines already
    // carry their own.
    add_lines(lines, summary_cache_lines(manager), "  ");
    add_lines(lines, summary_lines(manager));
  }
  return lines;
}

}  // namespace

Lines planet_resources_report(Session& session, const PlanetQuery& query) {
  return walk_planets_by_name(session, query, NameRule::data_name, planet_resource_lines);
}

}  // namespace voidharbor
