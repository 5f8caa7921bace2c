/*
 * Checks the discovery snapshot of the current planet: the common resources by guid, the unique
 * ones by node index, and whether the planet counts as fully explored. Reading starts from a
 * planet address, finds the planet's record and then follows the arrays in it; a unique resource
 * is resolved further through the manager, its node set, the chunk and the node's words. Where a
 * link is missing, a validation line or a diagnostic says which one.
 */
#include "resources/discovery.h"

#include "support/fixtures.h"
#include "world/resources.h"

namespace voidharbor::test {
namespace {

class Discovery : public WorldTest {
 protected:
  std::optional<DiscoverySnapshot> read_at(std::optional<Address> place) {
    return read_current_planet_discovery(session(), {.planet_address = place});
  }
  DiscoverySnapshot read() { return read_at(home).value(); }

  // "id | diagnostic" of the unique resource at this node.
  std::string resolve(std::int32_t node) {
    // Replaces the record's second array, so each call stands on its own and leaves this node
    // behind for the next read. at(0) throws if the array was refused.
    world.put(record + 0x10, world.int_array({node}));
    const ResourceDetail detail = read().unique_resources.at(0);
    EXPECT_EQ(detail.resource_index, node);
    return format("{} | {}", detail.id.value_or("-"), detail.diagnostic.value_or("-"));
  }

  const Address home = planet(world, "Home");
  const Address record = discovery_record(world, home);
};

TEST_F(Discovery, ThereIsNoneAwayFromAPlanet) {
  EXPECT_FALSE(read_at(std::nullopt));
  EXPECT_FALSE(read_at(planet(world, "Rock", "ent.Asteroid")));

  World low_world(memory, low_heap);
  const Address low = planet(low_world, "Low");
  // The new heap must be in the region table first; otherwise the planet could be refused for
  // being unknown memory and not for its low address.
  refresh_region_table(session());
  EXPECT_FALSE(read_at(low)) << "only the fixed pointer range counts here";
}

TEST_F(Discovery, ArraysThatVanishAfterTheSearchAreReported) {
  Lines expected{format("planet={}", home),
                 "summaryCache.resources=0",
                 "summaryMap.resources=0",
                 "activeResourceNode.resources=0",
                 format("discoveryRecord={}", record),
                 "fullyExplored unavailable without discovery and summary data"};
  EXPECT_EQ(read().validation, expected) << "empty arrays are not unreadable";

  // The search needs both arrays to accept the record. Clearing them once this word has been read
  // leaves the record found, with its address reported, but nothing behind it for the later reads.
  memory.after_read(record + 0x10, [&] { world.set(record, {{0x00, null}, {0x10, null}}); });
  // The two complaints come before the closing fullyExplored line, hence the insertion one short
  // of the end.
  expected.insert(expected.end() - 1,
                  {"commonRes array unreadable", "uniqueResIds array unreadable"});
  const DiscoverySnapshot discovery = read();
  EXPECT_EQ(discovery.validation, expected);
  EXPECT_EQ(discovery.discovery_address, record);
}

TEST_F(Discovery, APlanetIsFullyExploredWhenAsManyResourcesAreFoundAsItHas) {
  set_summary_ids(world, home, {"Iron", "Gold", "Ice"});
  EXPECT_EQ(read().fully_explored, std::nullopt);

  // The zero guid is skipped and the order of the rest is kept, so two are discovered against
  // three in the summary.
  world.put(record, world.guid_array({0xB, 0, 0xA}));
  EXPECT_THAT(each(read().common_resources, &ResourceDetail::guid64),
              ElementsAre(Guid64{0xB}, Guid64{0xA}));
  EXPECT_EQ(read().fully_explored, false);
  EXPECT_EQ(read().validation.back(), "fullyExplored inferred by discoveredCount=2 summaryCount=3");

  // Common and unique resources are added up: 2 + 1 reaches the summary's 3.
  world.put(record + 0x10, world.int_array({7}));
  EXPECT_EQ(read().fully_explored, true);

  // Without a summary there is nothing to compare with, so the answer is absent and not true.
  set_summary_ids(world, home, {});
  EXPECT_EQ(read().fully_explored, std::nullopt);
}

TEST_F(Discovery, ARecordsArraysAreRefusedWhenTheyAreTooLong) {
  // One entry over the limit empties the whole list; it is not cut to 2000.
  for (const auto& [length, expected] : {std::pair{2000U, 2000U}, {2001U, 0U}}) {
    world.set(record, {{0x00, world.guid_array(std::vector<std::uint64_t>(length, 0xA))},
                       {0x10, world.int_array(std::vector<std::int32_t>(length))}});
    const DiscoverySnapshot discovery = read();
    EXPECT_THAT(discovery.common_resources, SizeIs(expected));
    EXPECT_THAT(discovery.unique_resources, SizeIs(expected));
  }
}

TEST_F(Discovery, AUniqueResourceSaysWhereTheWayToItsNodeEnded) {
  EXPECT_EQ(resolve(-5), "- | negative resource index -5");
  EXPECT_EQ(resolve(0), "- | PlanetResourceManager missing");
  const Address manager = resource_manager(world, home);
  EXPECT_EQ(resolve(0), "- | PlanetResources pointer missing");

  // Chunks have 128 slots, so 200 nodes fill chunk 0 and 72 slots of chunk 1. Index 199 is slot 71
  // there. Index 200 is slot 72, past the count but inside the chunk, so both an id and a
  // diagnostic appear. Index 300 would need chunk 2.
  const NodeSet set = set_nodes(world, home, {"Iron"}, std::vector<Node>(200));
  EXPECT_EQ(resolve(199), "Iron | -");
  EXPECT_EQ(resolve(200), "Iron | resource index 200 >= resource count 200");
  EXPECT_EQ(resolve(300), "- | resource index 300 >= resource count 200; static chunk 2 missing");

  // A negative count takes the count complaint out of the diagnostics, leaving those about chunks.
  world.put(set.address + 0x60, -1);
  world.put(set.chunks[1] + 0x58, null);
  EXPECT_EQ(resolve(128), "- | static chunk 1 data unreadable");
  world.put(set.address + 0x50, world.array({null}));
  EXPECT_EQ(resolve(0), "- | static chunk 0 missing");
  // Chunk 0 is still missing, but this complaint replaces that one: the type array is looked at
  // before the chunks.
  world.put(manager + 0xD0, null);
  EXPECT_EQ(resolve(0), "- | resourceInfs array unreadable");
}

TEST_F(Discovery, AnyWordOfANodeMayNameItsTypeAndTheSummaryNarrowsThemDown) {
  const NodeSet set = set_nodes(world, home, {"T0", "T1", "T2", "T3", "T4", "T5"}, {{}, {}});
  // The words hold 0 to 5 in order, yet T3 is named first: candidates are taken from +12, +16 and
  // +20, then from +0, +4 and +8.
  world.set(set.nodes[0], {{0, 0}, {4, 1}, {8, 2}, {12, 3}, {16, 4}, {20, 5}});
  // Six is past the six types and the two fives are one candidate, so T5 is certain.
  world.set(set.nodes[1], {{12, 5}, {16, 6}, {20, 5}});
  EXPECT_EQ(resolve(0), "- | ambiguous resource index candidates: T3,T4,T5,T0,T1,T2");
  EXPECT_EQ(resolve(1), "T5 | -");

  // Candidates the summary does not name are dropped. That settles node 0 on T1 and leaves node 1,
  // whose one candidate is T5, with nothing.
  set_summary_ids(world, home, {"T1", "Other"});
  EXPECT_EQ(resolve(0), "T1 | -");
  EXPECT_EQ(resolve(1), "- | resource index 1 could not be resolved");
}

}  // namespace
}  // namespace voidharbor::test
