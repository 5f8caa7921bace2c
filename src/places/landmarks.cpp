/*
 * Picks the landmark entries out of a planet's terrain choices and derives a marker and colours
 * for each. The terrain's list of points of interest supplies only its length, which limits the
 * slots that a choice may claim; the choices are then filtered, sorted by slot and reduced to one
 * for each slot.
 */
#include "places/landmarks.h"

#include <algorithm>
#include <iterator>

#include "layout/galaxy.h"
#include "layout/hashlink.h"
#include "memory/arrays.h"
#include "memory/lists.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_choices = 128;
constexpr std::int32_t max_slot_count = 32;
constexpr std::int32_t landmark_slots = 8;
constexpr std::int32_t colour_count = 5;
constexpr std::int32_t max_choice_file = 9999;

struct Terrain {
  std::string_view name;
  std::string_view marker;
};

// Spelt as the game spells them.
constexpr Terrain terrains[] = {
    {"Canyon", "BalisePOI2"},        {"Craters", "BalisePOI"},           {"Moutains", "BalisePOI1"},
    {"NegativeCrater", "BalisePOI"}, {"Positive_Canyons", "BalisePOI1"},
};

std::optional<LandmarkInfo> read_landmark(const Object& choice, std::int32_t slot_count) {
  namespace fields = layout::terrain_choice;
  if (choice.get(fields::kind) != fields::landmark_kind) return std::nullopt;
  const auto* terrain =
      std::ranges::find(terrains, choice.get(fields::name).value_or(""), &Terrain::name);
  if (terrain == std::end(terrains)) return std::nullopt;
  // A slot that cannot be read counts as slot 0 and does not discard the choice.
  const std::int32_t slot = choice.get(fields::slot).value_or(0);
  // Both limits apply: with 12 points of interest the highest slot is still 7, with 3 it is 2.
  if (slot < 0 || slot >= std::min(slot_count, landmark_slots)) return std::nullopt;

  // The colours run from 1 to 5 and then repeat: slot 4 gets 5, slot 5 gets 1 again, slot 7 gets
  // 3.
  const std::int32_t colour = slot % colour_count + 1;
  return LandmarkInfo{
      .index = slot,
      .slot = colour,
      .choice_id = terrain->name,
      .indicator_id = terrain->marker,
      .color_resource_id = format("ColorPOI{}", colour),
      .background_resource_id = format("BackgroundPOI{}", colour),
      .choice_file = within(choice.get(fields::file), 0, max_choice_file),
  };
}

}  // namespace

Objects read_terrain_choices(const Object& terrain) {
  return read_array_obj_pointers(terrain.get(layout::terrain::choices), max_choices);
}

std::vector<LandmarkInfo> read_planet_landmarks(const Object& planet) {
  const Object terrain = planet.get(layout::planet::terrain);
  const auto slot_count =
      within(terrain.get(layout::terrain::pois).get(layout::array_obj::length), 1, max_slot_count);
  // Without a believable length no slot can be checked, so the choices are not even read.
  if (!slot_count) return {};

  auto landmarks = read_each(read_terrain_choices(terrain), [&](const Object& choice) {
    return read_landmark(choice, *slot_count);
  });
  // The first choice for a slot wins.
  std::ranges::stable_sort(landmarks, {}, &LandmarkInfo::index);
  // std::ranges::unique drops only neighbouring duplicates, which is why the sort comes first, and
  // a stable sort keeps list order within a slot. Slots 3, 1, 3 become 1, 3, 3, and the 3 that was
  // listed earlier stays.
  landmarks.erase(std::ranges::unique(landmarks, {}, &LandmarkInfo::index).begin(),
                  landmarks.end());
  return landmarks;
}

}  // namespace voidharbor
