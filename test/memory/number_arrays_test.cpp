/*
 * Checks the readers of integer and guid arrays, whose count and data pointer may lie at several
 * places in the object. The tests cover the choice between those places, the class each reader
 * demands, and the collecting of guids from arrays nested in other objects.
 */
#include "memory/number_arrays.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

class NumberArrays : public WorldTest {
 protected:
  static std::vector<std::uint64_t> values(const std::vector<Guid64>& guids) {
    return each(guids, &Guid64::value);
  }
};

TEST_F(NumberArrays, AreReadWhereverTheirCountAndDataLie) {
  const Address data = world.record(8, {{0, 7}, {4, -1}});
  const std::pair<std::uint64_t, std::uint64_t> placements[] = {
      {0x08, 0x10}, {0x10, 0x08}, {0x10, 0x18}, {0x18, 0x10}, {0x18, 0x20}, {0x20, 0x18}};

  for (const auto& [count_at, data_at] : placements) {
    const Object array =
        at(world.object("hl.types.ArrayBytes_Int", 0x28, {{count_at, 2}, {data_at, data}}));
    EXPECT_THAT(read_array_bytes_int(array, 2), ElementsAre(7, -1)) << count_at << ' ' << data_at;
    // Two elements exceed the limit of 1, so the array is refused, not cut.
    EXPECT_THAT(read_array_bytes_int(array, 1), IsEmpty());
  }
}

TEST_F(NumberArrays, DataThatArrivesInPartSendsTheReaderToTheNextPlacement) {
  const Address array = world.int_array({1, 2});
  // Now the object can be read in two ways: as {1, 2}, or as {9} through +0x18 and +0x20. The
  // first wins while its data is complete.
  world.set(array, {{0x18, 1}, {0x20, world.record(4, {{0, 9}})}});
  EXPECT_THAT(read_array_bytes_int(at(array), 2), ElementsAre(1, 2));

  // Three of the eight data bytes are not enough, so the reader moves on and returns 9.
  memory.shorten_reads(world.word(array + 0x10), 3);
  EXPECT_THAT(read_array_bytes_int(at(array), 2), ElementsAre(9));
}

TEST_F(NumberArrays, MustBeOfTheRightClassAndGuidsLeaveOnlyZerosOut) {
  const Object guids = at(world.guid_array({0, 0x1A2B, 0, unmapped.value}));
  // Unlike a single guid field, an array keeps a value that falls in the pointer range; only zeros
  // are dropped.
  EXPECT_THAT(values(read_array_bytes_i64(guids, 4)), ElementsAre(0x1A2B, unmapped.value));
  EXPECT_THAT(read_array_bytes_int(guids, 4), IsEmpty());
  EXPECT_THAT(read_array_bytes_i64(at(world.int_array({1, 2})), 4), IsEmpty());
}

TEST_F(NumberArrays, GuidsAreGatheredOnceEachFromTwoLevelsOf16Slots) {
  const Address i64_array = world.guid_array({5, 1});
  // Gives the array the other class name that is accepted for guids.
  world.put(i64_array, world.type("hl.types.ArrayBytes_hl_I64"));
  const Address wrapper = world.record(0x80, {{0x08, i64_array}, {0x78, world.guid_array({4})}});
  // 0x80 is slot 16, one past the slots searched, so 99 must not appear.
  const Address holder = world.record(0x88, {{0x08, wrapper}, {0x80, world.guid_array({99})}});
  world.put(holder + 0x78, world.guid_array({1, 2, 2}));

  // Four values come back, so the limit of 3 does not cap the total. The 1 and 2 that occur more
  // than once are listed once, and 4 comes first although its slot follows that of 5 and 1.
  EXPECT_THAT(values(read_guid_array_field(at(holder), 3)), ElementsAre(4, 5, 1, 2));
  EXPECT_THAT(values(read_guid_array_field(at(world.guid_array({3, 3})), 3)), ElementsAre(3));
}

}  // namespace
}  // namespace voidharbor::test
