/*
 * Checks the choice of a planet's display name in three layers: the numeral for an ordinal, the
 * choice between a raw name and a numbered one, and the name of a planet object read from memory.
 * Indexes count from zero and ordinals from one.
 */
#include "places/planet_names.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using PlanetNames = WorldTest;

TEST_F(PlanetNames, NumeralsAreRomanUpToTwenty) {
  Lines numerals;
  for (std::uint64_t number = 0; number <= 21; ++number) {
    // Zero gives empty text, hence the leading space in the joined result; above twenty plain
    // digits are used.
    numerals.push_back(planet_ordinal_text(number));
  }
  EXPECT_EQ(join(numerals, " "),
            " I II III IV V VI VII VIII IX X XI XII XIII XIV XV XVI XVII XVIII XIX XX 21");
}

TEST_F(PlanetNames, OnlyAWorkingNameGivesWayToTheNumberedOne) {
  // Spaces inside a "Start" name are ignored, but "P_" must stand at the very beginning, and case
  // matters in both.
  for (const char* name : {"P_Desert", "P_", "Start1", " St art 1 2"}) {
    EXPECT_EQ(choose_display_name(name, "Alpha", 2), "Alpha III") << name;
    EXPECT_EQ(choose_display_name(name, std::nullopt, 2), name);
    EXPECT_EQ(choose_display_name(name, "Alpha", std::nullopt), name);
  }
  for (const char* name :
       {"P", " P_1", "p_1", "Start", "Start ", "Start1a", "start3", "New Eden"}) {
    EXPECT_EQ(choose_display_name(name, "Alpha", 2), name);
  }
}

TEST_F(PlanetNames, AnUnnamedPlanetIsADashUnlessItsSystemHasAName) {
  const Object unnamed = at(planet(world, ""));
  // Index 20 is ordinal 21, past the last numeral.
  EXPECT_EQ(planet_display_name(unnamed, "Alpha", 20), "Alpha 21");
  EXPECT_EQ(planet_display_name(unnamed, std::nullopt, 0), "-");
  EXPECT_EQ(planet_display_name(at(planet(world, "Eden")), "Alpha", 0), "Eden");
}

}  // namespace
}  // namespace voidharbor::test
