/*
 * Checks how a planet's resource summary is decoded: the list of ids, the packed words of a map,
 * and the choice between the main map and the nested ones. decode() goes straight to a map, while
 * the tests of ids and nested maps hang their data on home and start from the planet. Ids and map
 * slots are tested at their cap and one above it, where the result is empty instead of cut.
 */
#include "resources/summary.h"

#include "support/fixtures.h"
#include "world/resources.h"

namespace voidharbor::test {
namespace {

class ResourceSummary : public WorldTest {
 protected:
  ResourceDetails decode(const std::vector<SummaryEntry>& entries) {
    return decode_summary_map_entries(at(summary_map(world, entries)));
  }

  // "guid count" of each entry.
  static Lines counts(const ResourceDetails& details) {
    // value() throws on an empty optional, so an entry that lacks its GUID or count fails the
    // test.
    return each(details, [](const ResourceDetail& detail) {
      return format("{} {}", detail.guid64.value(), detail.summary_count.value());
    });
  }

  const Address home = planet(world, "Home");
};

TEST_F(ResourceSummary, IdsKeepTheirOrderAndRepeatsUpToTheCap) {
  const Address iron = world.string("Iron");
  const auto ids_in = [&](const Addresses& cache) {
    world.put(resource_manager(world, home) + 0xE0, world.array(cache));
    return read_summary_resource_ids(at(home));
  };
  // Null and unmapped pointers drop out, but the second iron stays, since repeats are not merged.
  EXPECT_THAT(ids_in({iron, null, world.string("Gold"), unmapped, iron}),
              ElementsAre("Iron", "Gold", "Iron"));
  EXPECT_THAT(ids_in(Addresses(2000, iron)), SizeIs(2000));
  EXPECT_THAT(ids_in(Addresses(2001, iron)), IsEmpty());
}

TEST_F(ResourceSummary, AWordIsUnpackedIntoItsCountAndFlags) {
  // The low half is an unsigned count, so 0xFFFF is 65535. In the high half bit 0 is night, bit 1
  // day, bit 7 outside, and bits 8 to 14 are poi indexes 0 to 6: 0x0502 gives day with indexes 0
  // and 2. Bits 2 to 6, set in 0x7F7C, show in none of these flags.
  const struct {
    std::int32_t word, count, high;
    double amount;
    bool night, day, outside;
    std::vector<std::int32_t> pois;
  } cases[] = {
      {0x0001'0001, 1, 0x0001, 0.008, true, false, false, {}},
      {0x0502'0064, 100, 0x0502, 0.7958, false, true, false, {0, 2}},
      {0x0080'007E, 126, 0x0080, 1.0027, false, false, true, {}},
      {0x7F7C'FFFF, 65535, 0x7F7C, 521.511, false, false, false, {0, 1, 2, 3, 4, 5, 6}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.count);
    const ResourceDetail detail = decode({{0x2A, static_cast<std::uint32_t>(expected.word)}}).at(0);
    EXPECT_EQ(detail.raw_summary_value, expected.word);
    EXPECT_EQ(detail.summary_count, expected.count);
    EXPECT_EQ(detail.summary_packed_high, expected.high);
    // An exact comparison works because the decoder rounds to four decimals: 100 gives 0.7958 and
    // 1 gives 0.008.
    EXPECT_EQ(detail.amount, expected.amount);
    EXPECT_EQ(detail.summary_in_night, expected.night);
    EXPECT_EQ(detail.summary_in_day, expected.day);
    EXPECT_EQ(detail.summary_outside_poi, expected.outside);
    EXPECT_EQ(detail.summary_poi_indexes, expected.pois);
  }
}

TEST_F(ResourceSummary, EntriesWithoutACountAreDroppedAndTheRestKeepTheirSlots) {
  const Address sound = summary_value(world, 7);
  // The first four entries each have one flaw: a low half of 0, a negative word although its low
  // half is 1, an unreadable value, and a GUID of 0. The fifth is kept and names slot 4, its place
  // in the map and not in the result.
  const Address map = world.int64_map({{1, summary_value(world, 0x0001'0000)},
                                       {2, summary_value(world, 0x8000'0001)},
                                       {3, unmapped},
                                       {0, sound},
                                       {5, sound}});
  EXPECT_THAT(each(decode_summary_map_entries(at(map)), &ResourceDetail::diagnostic),
              ElementsAre(format("summaryMap[4] value={}", sound)));
}

TEST_F(ResourceSummary, EntriesAreOrderedByTheTextOfTheirGuids) {
  // As text, 0x1F0 comes before 0x2, and 0xA after 0x9F. The two entries for 0x2A, with counts 3
  // and 8, stay in map order.
  EXPECT_THAT(counts(decode({{0xF000'0000'0000'0000, 1},
                             {0xA, 2},
                             {0x2A, 3},
                             {0x1F0, 4},
                             {0x20, 5},
                             {0x2, 6},
                             {0x9F, 7},
                             {0x2A, 8}})),
              ElementsAre("0x1F0 4", "0x2 6", "0x20 5", "0x2A 3", "0x2A 8", "0x9F 7", "0xA 2",
                          "0xF000000000000000 1"));
}

TEST_F(ResourceSummary, AMapWithTooManySlotsGivesNothing) {
  EXPECT_THAT(decode(std::vector<SummaryEntry>(4096, {1, 1})), SizeIs(4096));
  EXPECT_THAT(decode(std::vector<SummaryEntry>(4097, {1, 1})), IsEmpty());
}

TEST_F(ResourceSummary, TheNestedMapsAreMergedOnlyWhenTheMainOneGivesNothing) {
  const auto nested = [&](const std::vector<SummaryEntry>& entries) {
    return world.record(0xA0, {{0x10, summary_map(world, entries)}});
  };
  const Address holder = set_summary_map(world, home, nested({{0xC, 1}, {0xB, 2}}));
  // The main map goes to +8. The records at +32 and +88 lie just outside the fields searched for
  // nested maps, so 0xE and 0xF must not turn up below, while the record at +80 counts.
  world.set(holder, {{0x08, summary_map(world, {{0x1, 9}})},
                     {0x20, nested({{0xE, 9}})},
                     {0x50, nested({{0xC, 3}, {0xA, 4}})},
                     {0x58, nested({{0xF, 9}})}});
  EXPECT_THAT(counts(read_summary_map_resources(at(home))), ElementsAre("0x1 9"));

  // A main map whose one entry has a count of 0 gives nothing, just like a null one. 0xC occurs in
  // two nested maps, and the 1 from the first record wins over the 3 from +80.
  for (const Address main_map : {summary_map(world, {{0x1, 0}}), null}) {
    world.put(holder + 0x08, main_map);
    EXPECT_THAT(counts(read_summary_map_resources(at(home))),
                ElementsAre("0xA 4", "0xB 2", "0xC 1"));
  }

  // The class of the holder decides: with another one nothing is read, although its maps are still
  // in place.
  world.put(holder, world.type("hxbit.OtherData"));
  EXPECT_THAT(read_summary_map_resources(at(home)), IsEmpty());
}

}  // namespace
}  // namespace voidharbor::test
