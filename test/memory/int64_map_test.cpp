/*
 * Checks how a map with 64-bit keys is located and how its entries are read. The map points at
 * +0x08 to a table, which the tests alter directly to set a count that disagrees with the contents
 * or to cut one of its arrays short.
 */
#include "memory/int64_map.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using Int64Maps = WorldTest;

TEST_F(Int64Maps, AreFoundAsTheObjectItselfOrInItsFirst20Slots) {
  const Address map = world.int64_map({});
  // 0x98 is slot 19, the last one searched; 0xA0 below is slot 20. The fault in slot 2 must not
  // stop the search.
  const Address holder = world.record(0xA8, {{0x98, map}});
  memory.fail_reads(holder + 0x10);

  EXPECT_EQ(find_int64map(at(map)).pointer(), map);
  EXPECT_EQ(find_int64map(at(holder)).pointer(), map);
  EXPECT_FALSE(find_int64map(at(world.record(0xA8, {{0xA0, map}}))));
}

TEST_F(Int64Maps, KeepTheTruePlacesOfTheSlotsThatHoldAnEntry) {
  const Address value = item(world, 1);
  // Slot 0 has a zero key, slot 2 a key in the pointer range and slot 3 a null value, so only 1
  // and 4 remain. The value in slot 4 needs only to look like a pointer.
  const Address map = world.int64_map(
      {{0, value}, {0xA, value}, {unmapped.value, value}, {0xB, null}, {0xC, unmapped}});
  // The count of 1 does not end the reading early: the entry in slot 4 is still returned.
  world.put(world.word(map + 0x08) + 0x34, 1);

  const auto entries = read_int64map_entries(at(map), 5);
  ASSERT_THAT(each(entries, &Int64MapEntry::slot), ElementsAre(1, 4));
  EXPECT_THAT(each(entries, &Int64MapEntry::key), ElementsAre(Guid64{0xA}, Guid64{0xC}));
  EXPECT_EQ(entries[0].value.address(), value);
}

TEST_F(Int64Maps, AreRefusedWholeWhenTooLargeInconsistentOrCutShort) {
  const Object map = at(world.int64_map({{1, unmapped}, {2, unmapped}}));
  const Address table = world.word(map.address() + 0x08);
  EXPECT_THAT(read_int64map_entries(map, 1), IsEmpty());

  for (const std::uint64_t array_at : {0x10, 0x18}) {
    memory.shorten_reads(world.word(table + array_at), 8);
    EXPECT_THAT(read_int64map_entries(map, 2), IsEmpty());
    memory.clear_faults();
  }
  // Both counts are impossible for a map of two slots, so nothing is returned even though the
  // arrays are intact.
  for (const std::int32_t entry_count : {-1, 3}) {
    world.put(table + 0x34, entry_count);
    EXPECT_THAT(read_int64map_entries(map, 2), IsEmpty());
  }
}

}  // namespace
}  // namespace voidharbor::test
