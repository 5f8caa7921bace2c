/*
 * Checks the resource counters of one planet, which apply different tests to the entries of
 * different lists.
 */
#include "resources/reports/counts.h"

#include "support/resource_fixture.h"

namespace voidharbor::test {
namespace {

class ResourceCounts : public ResourceReportTest {
 protected:
  PlanetResourceCounts counts() { return read_planet_resource_counts(at(home)); }
};

TEST_F(ResourceCounts, EachListHasItsOwnRuleForWhatCounts) {
  const Address nodes = set_nodes(world, home, {}, {}).address;
  const Address entrance = instance_entrance(world, dock_horizon, {});
  // One real entrance, three entries that cannot be one and a null. Chunks count if they look like
  // pointers, mapped or not: entrance, unmapped and home make 3. The type list counts by length,
  // 5, and loaded instances count the entrance alone.
  const Addresses mixed{entrance, null, unmapped, home, Address{5}};
  world.set(nodes, {{0x50, world.proxy(mixed)}, {0x58, world.array(mixed)}});
  world.put(resource_manager(world, home) + 0xD0, world.proxy(mixed));
  set_loaded_entrances(world, home, mixed);

  EXPECT_EQ(counts().static_chunks, 3U);
  EXPECT_EQ(counts().dynamic_chunks, 3U);
  EXPECT_EQ(counts().resource_infs, 5U);
  EXPECT_EQ(counts().loaded_instance_count, 1U);
}

TEST_F(ResourceCounts, TheSummaryCacheCountsByItsLengthAloneUpTo2000) {
  for (const auto& [length, count] : {std::pair{2000, 2000U}, {2001, 0U}, {-1, 0U}}) {
    // This record has a length but neither class nor entries, so the length must be enough;
    // outside 0 to 2000 the count is zero.
    world.put(resource_manager(world, home) + 0xE0, world.record(0x18, {{0x08, length}}));
    EXPECT_EQ(counts().summary_cache_count, count) << length;
  }
}

}  // namespace
}  // namespace voidharbor::test
