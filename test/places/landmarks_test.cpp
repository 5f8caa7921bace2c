/*
 * Checks how a planet's terrain choices become landmarks, with their order, marker and colours.
 * The tests write a list of choices and a slot count to a planet, read the landmarks back, and
 * vary one condition at a time, such as the name, slot, count or list length.
 */
#include "places/landmarks.h"

#include "support/fixtures.h"
#include "world/galaxy.h"

namespace voidharbor::test {
namespace {

class Landmarks : public WorldTest {
 protected:
  // The terrain is set anew on the same planet, so one test can call this repeatedly with
  // different choices.
  std::vector<LandmarkInfo> read(const std::vector<TerrainChoice>& choices,
                                 std::int32_t slot_count = 8) {
    Addresses made;
    for (const TerrainChoice& choice : choices) made.push_back(terrain_choice(world, choice));
    set_terrain(world, home, made, slot_count);
    return read_planet_landmarks(at(home));
  }

  const Address home = planet(world, "Home");
};

TEST_F(Landmarks, ComeInSlotOrderWithTheMarkerOfTheirTerrainAndTheColourOfTheirSlot) {
  // Canyon and Craters both ask for slot 0, and the earlier one keeps it.
  const auto landmarks = read({{"Positive_Canyons", 7, 9999},
                               {"Canyon", 0, 0},
                               {"Craters", 0, 1},
                               {"NegativeCrater", 5, 10000},
                               {"Moutains", 4, -1},
                               {"Craters", 2, 7}});
  const auto describe = [](const LandmarkInfo& mark) {
    return format("{} {} {} {} {} {}", mark.index, mark.slot, mark.choice_id, mark.indicator_id,
                  mark.color_resource_id, mark.background_resource_id);
  };
  // The second number is the remainder of the index by 5, plus 1: index 4 gives 5, and index 5
  // starts again at 1. It selects the colour and background, while the marker depends on the name.
  EXPECT_THAT(each(landmarks, describe),
              ElementsAre("0 1 Canyon BalisePOI2 ColorPOI1 BackgroundPOI1",
                          "2 3 Craters BalisePOI ColorPOI3 BackgroundPOI3",
                          "4 5 Moutains BalisePOI1 ColorPOI5 BackgroundPOI5",
                          "5 1 NegativeCrater BalisePOI ColorPOI1 BackgroundPOI1",
                          "7 3 Positive_Canyons BalisePOI1 ColorPOI3 BackgroundPOI3"));
  // File numbers from 0 to 9999 are kept. Both -1 and 10000 are read as absent, but the landmark
  // remains.
  EXPECT_THAT(each(landmarks, &LandmarkInfo::choice_file),
              ElementsAre(0, 7, std::nullopt, std::nullopt, 9999));
}

TEST_F(Landmarks, AChoiceThatIsNoLandmarkDoesNotTakeItsSlot) {
  // All five share the default slot, so a refused choice that took it would hide the last one.
  // Names must match exactly, including case and the spelling "Moutains" used above.
  const auto landmarks = read({{.kind = 4}, {"canyon"}, {"Mountains"}, {""}, {"Craters"}});
  EXPECT_THAT(each(landmarks, &LandmarkInfo::choice_id), ElementsAre("Craters"));
}

TEST_F(Landmarks, ThePlanetsSlotCountBoundsTheSlots) {
  const std::pair<std::int32_t, std::vector<std::int32_t>> cases[] = {
      {-1, {}}, {0, {}}, {1, {0}}, {3, {0, 2}}, {32, {0, 2, 3, 7}}, {33, {}},
  };
  for (const auto& [slot_count, slots] : cases) {
    const auto landmarks =
        read({{.slot = -1}, {.slot = 0}, {.slot = 2}, {.slot = 3}, {.slot = 7}, {.slot = 8}},
             slot_count);
    EXPECT_EQ(each(landmarks, &LandmarkInfo::index), slots) << slot_count;
  }
}

TEST_F(Landmarks, AnUnreadableSlotIsTheFirst) {
  const Address choice = terrain_choice(world, {.slot = 6});
  // This word holds the slot. With the read failing, the choice is listed at index 0 instead of 6,
  // and the null before it is passed over.
  memory.fail_reads(choice + 0x48);
  set_terrain(world, home, {null, choice});
  EXPECT_THAT(each(read_planet_landmarks(at(home)), &LandmarkInfo::index), ElementsAre(0));
}

TEST_F(Landmarks, TooManyChoicesGiveNone) {
  // The 128 choices share one slot and so give a single landmark. One more, and the whole list is
  // refused.
  EXPECT_THAT(read(std::vector<TerrainChoice>(128)), SizeIs(1));
  EXPECT_THAT(read(std::vector<TerrainChoice>(129)), IsEmpty());
}

}  // namespace
}  // namespace voidharbor::test
