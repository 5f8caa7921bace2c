/*
 * Checks the resources report, which follows a planet to its resource manager, lists the summary
 * cache, dumps the summary and searches its fields for maps to decode. The tests build these links
 * in memory and compare whole blocks or count lines. The last one needs no memory and hands
 * entries straight to summary_entry_lines().
 */
#include "resources/reports/texts.h"
#include "support/resource_fixture.h"

namespace voidharbor::test {
namespace {

class PlanetResources : public ResourceReportTest {
 protected:
  Lines block() { return block_of(planet_resources_report); }
};

TEST_F(PlanetResources, EndsAtTheFirstLinkThatIsMissing) {
  EXPECT_THAT(block(),
              ElementsAre("  planet.class=ent.Planet", "  Planet+344 resource manager missing"));

  // The manager's address is now present but unmapped, so the report gets past the link and says
  // for each later step what it could not read. The cleared word at +0 is the planet's class.
  world.set(home, {{0, null}, {0x158, unmapped}});
  EXPECT_THAT(block(), ElementsAre("  planet.class=<unknown>", "  resourceManager=0x3FF00000000",
                                   "  resourceManager.class=<unknown>", "  summaryCache unreadable",
                                   "  summary(+136) missing"));
}

TEST_F(PlanetResources, DumpsEveryCandidateAndDecodesEachMapOnce) {
  const Address manager = resource_manager(world, home);
  const Address iron = world.string("IronOre");
  // The low 16 bits of a value are its count, the high half its flags. 0x0002'007E is count 126
  // with high 2, which means day; 0x0080'0001 is count 1 with high 128, which means outside the
  // pois.
  const Address map =
      summary_map(world, {{0x2A, 0x0501'0064}, {0x1F0, 0x0080'0001}, {0x3, 0x0002'007E}});
  const Address empty_map = summary_map(world, {});
  // The map sits at +152, the last word of the holder and of its dump, and still has to be found.
  const Address holder = world.object("Holder", 0xA0, {{0x98, map}});
  const Address no_map = world.record(0xA0);
  // Unlike a snapshot, the report takes a summary of any class.
  const Address summary = world.object(
      "Renamed", 0x80,
      {{32, map}, {40, holder}, {48, 5}, {56, map}, {64, no_map}, {80, empty_map}, {88, map}});
  world.set(manager, {{0x88, summary}, {0xE0, world.array({iron})}});

  // The map is first met through the holder at +40 and decoded there; at +56 it is dumped again
  // without its entries. The empty map gets no heading for entries. Entries are ordered by the
  // text of their GUIDs, so 0x1F0 stands before 0x2A and 0x3.
  const Lines expected{
      "  planet.class=ent.Planet",
      format("  resourceManager={}", manager),
      "  resourceManager.class=PlanetResourceManager",
      "  summaryCache.len=1",
      format("    summary[0] ptr={} id=IronOre", iron),
      format("  summary(+136)={} class=Renamed", summary),
      "  summary fields:",
      dump("    ", summary, 0, 120),

      format("  summary candidate +40={} class=Holder", holder),
      dump("    ", holder, 0, 152),
      format("    Int64Map candidate={}", map),
      "    decoded summary entries:",
      "      guid64=0x1F0 count=1 amount=0.0080 raw=8388609 high=128 night=false day=false "
      "outsidePoi=true poiIndexes=[]",
      "      guid64=0x2A count=100 amount=0.7958 raw=83951716 high=1281 night=true day=false "
      "outsidePoi=false poiIndexes=[0,2]",
      "      guid64=0x3 count=126 amount=1.0027 raw=131198 high=2 night=false day=true "
      "outsidePoi=false poiIndexes=[]",
      dump("      ", map, 0, 88),

      format("  summary candidate +56={} class=haxe.ds.Int64Map", map),
      dump("    ", map, 0, 152),
      format("    Int64Map candidate={}", map),
      dump("      ", map, 0, 88),

      format("  summary candidate +64={} class=<unknown>", no_map),
      dump("    ", no_map, 0, 152),

      format("  summary candidate +80={} class=haxe.ds.Int64Map", empty_map),
      dump("    ", empty_map, 0, 152),
      format("    Int64Map candidate={}", empty_map),
      dump("      ", empty_map, 0, 88),
  };
  EXPECT_EQ(block(), expected);
}

TEST_F(PlanetResources, AMapThatTwoPlanetsShareIsDecodedForBoth) {
  const Address twin = planet(world, "Verdance B");
  const Address map = summary_map(world, {{0x2A, 1}});
  // Decoding a map once is a rule within one planet. Kept across planets, it would leave the
  // second one without its entry.
  for (const Address owner : {home, twin}) set_summary_map(world, owner, map);
  set_planets(world, game.systems[1], {twin});

  EXPECT_THAT(lines_with("guid64=0x2A", block()), SizeIs(2));
}

TEST(SummaryEntryLines, AFieldThatAnEntryLacksPrintsAsDashZeroOrFalse) {
  EXPECT_THAT(
      summary_entry_lines({{.source = "summaryAllCache"},
                           {.source = "summaryAllCache", .guid64 = Guid64{0x2A}, .amount = 1}}),
      ElementsAre("guid64=- count=0 amount=0.0000 raw=0 high=0 night=false day=false "
                  "outsidePoi=false poiIndexes=[]",
                  "guid64=0x2A count=0 amount=1.0000 raw=0 high=0 night=false day=false "
                  "outsidePoi=false poiIndexes=[]"));
}

}  // namespace
}  // namespace voidharbor::test
