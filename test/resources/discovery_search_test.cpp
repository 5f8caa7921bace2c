/*
 * Checks the memory scan that finds the discovery record of a planet by looking for references to
 * the planet and testing what surrounds them. A hit is remembered in the session for its planet
 * and tested again on later use.
 */
#include "resources/discovery_search.h"

#include "support/fixtures.h"
#include "world/resources.h"

namespace voidharbor::test {
namespace {

class DiscoverySearch : public WorldTest {
 protected:
  std::optional<Address> find() { return find_discovery_record(at(home)).pointer(); }

  const Address home = planet(world, "Home");
};

TEST_F(DiscoverySearch, ARecordIsToldByItsPlanetAndTheClassesOfBothArrays) {
  discovery_record(world, planet(world, "Other"));
  // Both records name home, and each has one array of the wrong class, so either array alone is
  // enough to refuse a record.
  world.put(discovery_record(world, home) + 0x00, world.int_array({}));
  world.put(discovery_record(world, home) + 0x10, world.array({}));
  EXPECT_EQ(find(), std::nullopt);

  // Of two valid records the first one made is returned.
  const Address record = discovery_record(world, home);
  discovery_record(world, home);
  EXPECT_EQ(find(), record) << "a failed search is not remembered";
}

TEST_F(DiscoverySearch, ARecordIsRememberedForItsPlanetUntilItNoLongerHolds) {
  const Address other = planet(world, "Other");
  const Address record = discovery_record(world, home);
  const Address others_record = discovery_record(world, other);
  EXPECT_EQ(find(), record);
  EXPECT_EQ(find_discovery_record(at(other)).pointer(), others_record);

  // No region is walked for the second lookup, so the answer came from the cache.
  memory.region_walks = 0;
  EXPECT_EQ(find(), record);
  EXPECT_EQ(memory.region_walks, 0U);

  // Word 0x08 holds the record's planet. Changing it makes the remembered record fail its test;
  // the entry is dropped and a new scan finds nothing.
  world.put(record + 0x08, other);
  EXPECT_EQ(find(), std::nullopt);
  EXPECT_FALSE(session().discovery_record_cache.contains(home));
}

TEST_F(DiscoverySearch, OnlyPrivateMemoryIsSearched) {
  world.start_region();
  memory.region_at(discovery_record(world, home)).type = RegionType::mapped;
  EXPECT_EQ(find(), std::nullopt);
}

TEST_F(DiscoverySearch, TheSearchGivesUpAfterTwentyThousandReferences) {
  // Made before the array so that it is met first: 1 + 19,999 references use up the limit, and the
  // record's own would be number 20,001. Once this one is null, the record's is number 20,000 and
  // is still examined.
  const Address one_more = world.record(0x40);
  world.array(Addresses(19'999, home));
  const Address record = discovery_record(world, home);

  world.put(one_more, home);
  EXPECT_EQ(find(), std::nullopt);
  world.put(one_more, null);
  EXPECT_EQ(find(), record);
}

}  // namespace
}  // namespace voidharbor::test
