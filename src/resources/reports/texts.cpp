/*
 * Builds the lines that several resource reports share, so that they read alike. The functions
 * take objects or decoded entries that the caller has already found, and a missing manager or
 * cache becomes a line of its own instead of an empty result.
 */
#include "resources/reports/texts.h"

#include "layout/galaxy.h"
#include "layout/resources.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "memory/object_texts.h"
#include "resources/summary.h"

namespace voidharbor {

// The name is passed in because callers choose it by different rules. Both system fields fall back
// to a dash, but the planet's address is always there to identify it.
std::string planet_in_galaxy_text(const PlanetInGalaxy& found, std::string_view name) {
  return format("{} ({}) planetIndex={} planet={} name={}", or_dash(found.system.name),
                or_dash(found.system.id), found.index, found.planet.address(), name);
}

std::string planet_class_line(const Object& planet) {
  return format("planet.class={}", class_or_unknown(planet));
}

Lines resource_manager_lines(const Object& manager) {
  if (!manager) {
    return {
        format("  Planet+{} resource manager missing", layout::planet::resource_manager.offset)};
  }
  return {
      format("  resourceManager={}", manager.address()),
      format("  resourceManager.class={}", class_or_unknown(manager)),
  };
}

Lines summary_cache_lines(const Object& manager) {
  const Object cache = manager.get(layout::resource_manager::summary_cache);
  if (!cache) return {"summaryCache unreadable"};

  // The length printed below is that of the list read under this limit.
  const Objects ids = read_array_obj_pointers(cache, max_summary_ids);
  Lines lines{format("summaryCache.len={}", ids.size())};
  // An id whose text cannot be read keeps its line with index and pointer, so the lines still add
  // up to the length.
  for (const auto& [index, id] : indexed(ids)) {
    add_line(lines, "  summary[{}] ptr={} id={}", index, id.address(),
             or_unreadable(read_hl_string(id)));
  }
  return lines;
}

Lines summary_entry_lines(const ResourceDetails& entries) {
  Lines lines;
  for (const ResourceDetail& entry : entries) {
    add_line(
        lines,
        "guid64={} count={} amount={} raw={} high={} night={} day={} outsidePoi={} poiIndexes=[{}]",
        or_dash(entry.guid64), entry.summary_count.value_or(0), fixed(entry.amount.value_or(0), 4),
        entry.raw_summary_value.value_or(0), entry.summary_packed_high.value_or(0),
        entry.summary_in_night.value_or(false), entry.summary_in_day.value_or(false),
        entry.summary_outside_poi.value_or(false), join(entry.summary_poi_indexes, ","));
  }
  return lines;
}

}  // namespace voidharbor
