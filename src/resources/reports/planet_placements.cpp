/*
 * Prints what a planet's terrain and resources were made from, for planets chosen by name. Each
 * match starts with the planet's class and its data record, and stops there if that record is
 * missing. Otherwise a raw dump of the planet's own fields follows, then the terrain with its
 * choices and pois, the recipes from the data record, and last the decoded summary map. The add_
 * functions append to one shared list, so the order of the calls is the order of the report.
 */
#include "layout/galaxy.h"
#include "memory/arrays.h"
#include "memory/field_dump.h"
#include "memory/lists.h"
#include "memory/object_texts.h"
#include "memory/slot_searches.h"
#include "places/landmarks.h"
#include "resources/recipes.h"
#include "resources/reports/reports.h"
#include "resources/reports/texts.h"
#include "resources/summary.h"

namespace voidharbor {
namespace {

constexpr std::uint64_t terrain_span = 192;
constexpr std::size_t max_shown_choices = 32;
// This is the limit for reading and the next one the limit for showing. With 20 pois read, the
// heading says entries=20 and 16 lines follow.
constexpr std::size_t max_pois = 32;
constexpr std::size_t max_shown_pois = 16;

// How much of a list's entry is shown.
struct Preview {
  std::uint64_t span;
  std::size_t max_texts;
  std::size_t max_numbers;
};
constexpr Preview terrain_preview{96, 8, 12};
constexpr Preview recipe_preview{128, 12, 16};

// Strings and small integers are looked for over the same span, so this is a search for readable
// values and not a decoded layout.
std::string preview_text(const Object& entry, Preview preview) {
  return format("strings=[{}] i32=[{}]",
                join(scan_string_slots(entry, preview.span, preview.max_texts)),
                join(dump_small_i32_fields(entry, preview.span, preview.max_numbers)));
}

// The field is a template parameter because the callers pass fields of different types, and only
// the offset is used here. A missing target still shows the offset that was tried.
std::string field_line(std::string_view name, auto field, const Object& target) {
  if (!target) return format("planet.{}(+{}) missing", name, field.offset);
  return format("planet.{}(+{})={} class={}", name, field.offset, target.address(),
                class_or_unknown(target));
}

void add_choices(const Object& terrain, Lines& lines) {
  const Objects choices = read_terrain_choices(terrain);
  add_line(lines, "planet.data.choices(+{}) entries={}", layout::terrain::choices.offset,
           choices.size());
  for (const auto& [index, choice] : indexed(first(max_shown_choices, choices))) {
    add_line(lines, "  choice[{}] entry={} {}", index, choice.address(),
             preview_text(choice.unchecked(), terrain_preview));
  }
}

void add_pois(const Object& terrain, Lines& lines) {
  const Objects pois = read_array_obj_pointers(terrain.get(layout::terrain::pois), max_pois);
  add_line(lines, "planet.data.pois(+{}) entries={}", layout::terrain::pois.offset, pois.size());
  for (const auto& [index, element] : indexed(first(max_shown_pois, pois))) {
    const Object poi = element.unchecked();
    add_line(lines, "  poi[{}] entry={} {} f32=[{}]", index, poi.address(),
             preview_text(poi, terrain_preview),
             join(dump_small_f32_fields(poi, terrain_preview.span, terrain_preview.max_numbers)));
  }
}

void add_terrain(const Object& planet, Lines& lines) {
  const Object terrain = planet.get(layout::planet::terrain);
  lines.push_back(field_line("data", layout::planet::terrain, terrain));
  // Choices and pois hang off the terrain, so without it the line saying it is missing is all that
  // this part adds.
  if (!terrain) return;
  add_lines(lines, dump_object_fields(terrain, 0, terrain_span), "  data.");
  add_choices(terrain, lines);
  add_pois(terrain, lines);
}

std::string recipe_text(const Object& recipe) {
  // The address is kept in the text so that a bad element can still be located, and its place in
  // the list is not lost.
  if (!recipe) return format("<invalid {}>", recipe.address());
  return format("entry={} class={} group(+{})={} {}", recipe.address(), class_or_unknown(recipe),
                layout::recipe::group.offset, or_dash(recipe.get(layout::recipe::group)),
                preview_text(recipe, recipe_preview));
}

void add_recipes(const Object& data, Lines& lines) {
  const Objects recipes = read_recipe_list(data);
  add_line(lines, "inf.resources(+{}) entries={}", layout::planet_data::recipes.offset,
           recipes.size());
  // Every recipe that was read is shown, unlike choices and pois, which are cut to a maximum.
  for (const auto& [index, recipe] : indexed(recipes)) {
    add_line(lines, "  placement[{}] {}", index, recipe_text(recipe));
  }
}

// The lines use the game's own names: "inf" for the data record, and "data" for the terrain.
Lines planet_placement_lines(const Object& planet) {
  const Object data = planet.get(layout::planet::data);
  Lines lines{planet_class_line(planet), field_line("inf", layout::planet::data, data)};
  // This also leaves out the terrain and the summary, although both are reached from the planet
  // and not from this record.
  if (!data) return lines;

  constexpr layout::Window window = layout::planet::own_fields;
  add_line(lines, "planet fields +{}..+{}:", window.start, window.end());
  // The dump takes a start and a size, while the heading above prints the start and the end.
  add_lines(lines, dump_object_fields(planet, window.start, window.size), "  ");
  add_terrain(planet, lines);
  add_recipes(data, lines);

  // These entries come through the planet's resource manager, so they can be empty even when
  // recipes were listed.
  const Lines entries = summary_entry_lines(read_summary_map_resources(planet));
  lines.push_back(entries.empty() ? "summaryDecoded=<none>" : "summaryDecoded:");
  add_lines(lines, entries, "  ");
  return lines;
}

}  // namespace

Lines planet_placements_report(Session& session, const PlanetQuery& query) {
  return walk_planets_by_name(session, query, NameRule::display_name, planet_placement_lines);
}

}  // namespace voidharbor
