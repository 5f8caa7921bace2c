/*
 * Checks the placements report, which prints a planet's raw fields, the choices and pois of its
 * terrain, the placements in its recipe list and the decoded summary. set_lists() hangs the three
 * lists on home, after_planet_fields() builds the opening lines that two tests share, and block()
 * runs the report. Expected lines quote memory as it stands, so they have to be built after the
 * last write to the planet.
 */
#include "support/resource_fixture.h"

namespace voidharbor::test {
namespace {

class PlanetPlacements : public ResourceReportTest {
 protected:
  Lines block() { return block_of(planet_placements_report); }

  // Puts the choices at +56 and the pois at +72 of a new Terrain object and links that from +376
  // of the planet. A second call replaces the terrain, so a test can go through several sets of
  // lists.
  Address set_lists(const Addresses& choices, const Addresses& pois, const Addresses& recipes) {
    const Address terrain =
        world.object("Terrain", 0xC0, {{0x38, world.array(choices)}, {0x48, world.array(pois)}});
    world.put(home + 0x178, terrain);
    set_recipes(world, home, recipes);
    return terrain;
  }

  // Reads the planet at the time of the call. The dump stops at the word at +440, whose eight
  // bytes reach the +448 of the heading.
  Lines after_planet_fields(const Lines& rest) {
    Lines lines{"planet.class=ent.Planet",
                format("planet.inf(+328)={} class=<unknown>", world.word(home + 0x148)),
                "planet fields +320..+448:", dump("  ", home, 320, 440)};
    add_lines(lines, rest);
    return lines;
  }
};

TEST_F(PlanetPlacements, EndsWithoutADataRecordButNotWithoutTerrain) {
  EXPECT_EQ(block(),
            after_planet_fields({"planet.data(+376) missing", "inf.resources(+96) entries=0",
                                 "summaryDecoded=<none>"}));

  set_lists({}, {}, {});
  // Without +376 the report went on to the recipes and the summary, but a null at +328 ends it
  // right after the class, before the dump. The planet is now sought as System 0, and the whole
  // report is compared, match line included.
  world.put(home + 0x148, null);
  EXPECT_THAT(
      planet_placements_report(session(), PlanetQuery("System 0")),
      ElementsAre(StartsWith("match[1] "), "planet.class=ent.Planet", "planet.inf(+328) missing"));
}

TEST_F(PlanetPlacements, ShowsTheTerrainTheRecipesAndTheSummary) {
  // So far up that the lower half of a pointer to them does not pass for a small integer.
  world.start_region(0x10'0000);
  // A choice is scanned below +96, so the text at +88 is found and the one at +96 is not. The
  // upper half of the pointer at +88 is a small integer itself, hence the 512 at +92.
  const Address choice = world.record(0x68, {{0x08, -7}, {0x58, "Canyon"}, {0x60, "beyond"}});
  // Words are sorted by what they plausibly hold: 1.5 and -2 are listed as floats, 3 as an
  // integer. The 4 at +96 lies past the scan.
  const Address poi = world.record(0x68, {{0x00, 1.5f}, {0x08, 3}, {0x5C, -2.f}, {0x60, 4.f}});
  // A placement is scanned up to +128, further than a choice, so the 9 at +124 still counts.
  const Address ores = world.record(0x88, {{0x30, "Ores"}, {0x7C, 9}, {0x80, "beyond"}});
  // Null and unmapped entries of the terrain keep their lines, with empty lists. Among the
  // recipes, 5 is called invalid while the unmapped address gets a normal line.
  const Address terrain = set_lists({choice, null}, {unmapped, poi}, {Address{5}, ores, unmapped});
  set_summary_map(world, home, summary_map(world, {{0x2A, 0x0501'0064}}));

  EXPECT_EQ(
      block(),
      after_planet_fields({
          format("planet.data(+376)={} class=Terrain", terrain),
          dump("  data.", terrain, 0, 184),
          "planet.data.choices(+56) entries=2",
          format("  choice[0] entry={} strings=[+88:Canyon] i32=[+8:-7, +92:512]", choice),
          "  choice[1] entry=0x0 strings=[] i32=[]",
          "planet.data.pois(+72) entries=2",
          "  poi[0] entry=0x3FF00000000 strings=[] i32=[] f32=[]",
          format("  poi[1] entry={} strings=[] i32=[+8:3] f32=[+0:1.500000, +92:-2.000000]", poi),
          "inf.resources(+96) entries=3",
          "  placement[0] <invalid 0x5>",
          format("  placement[1] entry={} class=<unknown> group(+48)=Ores strings=[+48:Ores] "
                 "i32=[+52:512, +124:9]",
                 ores),
          "  placement[2] entry=0x3FF00000000 class=<unknown> group(+48)=- strings=[] i32=[]",
          "summaryDecoded:",
          "  guid64=0x2A count=100 amount=0.7958 raw=83951716 high=1281 night=true day=false "
          "outsidePoi=false poiIndexes=[0,2]",
      }));
}

TEST_F(PlanetPlacements, AnEntryShowsOnlyItsFirstTextsAndNumbers) {
  // Fills a record of 128 bytes with one value. Texts need steps of 8, the size of a pointer;
  // numbers take 4.
  const auto filled_with = [&](const Value& value, std::size_t step) {
    const Address entry = world.record(0x80);
    for (std::size_t offset = 0; offset < 0x80; offset += step) world.put(entry + offset, value);
    return entry;
  };
  const Addresses entries{filled_with("a", 8), filled_with(7, 4), filled_with(0.5f, 4)};
  set_lists(entries, entries, entries);

  const Lines lines = block();
  // The last offset shown reveals the cap. Choices and pois stop after 8 texts (+0 to +56) and 12
  // numbers (+0 to +44), placements after 12 texts (+88) and 16 numbers (+60).
  for (const auto& [entry, last_item] : {std::pair{"choice[0]", "+56:a]"},
                                         {"choice[1]", "+44:7]"},
                                         {"poi[0]", "+56:a]"},
                                         {"poi[1]", "+44:7]"},
                                         {"poi[2]", "+44:0.500000]"},
                                         {"placement[0]", "+88:a]"},
                                         {"placement[1]", "+60:7]"}}) {
    EXPECT_THAT(lines_with(entry, lines), ElementsAre(HasSubstr(last_item)));
  }
}

TEST_F(PlanetPlacements, TheHeadOfALongListIsShownAndALongerOneCountsAsEmpty) {
  // Each list is exactly as long as the report accepts. It shows 32 of the 128 choices and 16 of
  // the 32 pois, but the full 500 placements.
  set_lists(Addresses(128), Addresses(32), Addresses(500));
  EXPECT_THAT(lines_with("entries=", block()),
              ElementsAre(EndsWith("=128"), EndsWith("=32"), EndsWith("=500")));
  EXPECT_THAT(lines_with("choice[", block()), SizeIs(32));
  EXPECT_THAT(lines_with("poi[", block()), SizeIs(16));
  EXPECT_THAT(lines_with("placement[", block()), SizeIs(500));

  // One element more and a list is refused as a whole, not cut to its cap.
  set_lists(Addresses(129), Addresses(33), Addresses(501));
  EXPECT_THAT(lines_with("entries=0", block()), SizeIs(3));
}

TEST_F(PlanetPlacements, AnEntryOfTheTerrainIsReadEvenInARegionYoungerThanTheTable) {
  // Just the entry lies in the low region; the arrays that point to it come from world. The same
  // address is read as a choice and as a poi but refused as a placement.
  World low_world(memory, low_heap);
  const Address entry = low_world.record(0x80, {{0, 7}});
  set_lists({entry}, {entry}, {entry});

  EXPECT_THAT(block(),
              IsSupersetOf({format("  choice[0] entry={} strings=[] i32=[+0:7]", entry),
                            format("  poi[0] entry={} strings=[] i32=[+0:7] f32=[]", entry),
                            format("  placement[0] <invalid {}>", entry)}));
}

}  // namespace
}  // namespace voidharbor::test
