/*
 * Checks the searches that go through the words of an object, or backwards from an address, for
 * strings, owners and pointers to a class. The tests build small records and make some words
 * unreadable, to pin down the bounds and what is skipped.
 */
#include "memory/slot_searches.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using SlotSearches = WorldTest;

TEST_F(SlotSearches, AnIdentifierIsTakenFromTheIdSlotOrElseTheFirstOf16) {
  const auto find = [&](Fields fields) {
    return find_identifier_string_slot(at(world.record(0x88, fields)));
  };
  const std::string longest(96, 'a');

  EXPECT_EQ(find({{0x00, "early"}, {0x40, "Ore_2"}}), "Ore_2");
  // The text at 0x40 has a space and is no identifier, so the first one that qualifies wins.
  EXPECT_EQ(find({{0x38, "ab"}, {0x40, "iron ore"}, {0x48, "late"}}), "ab");
  // One letter, a dot, a letter outside ASCII and 97 characters are each refused. Offset 0x78 is
  // the 16th slot, the last one searched; 0x80 below is the 17th.
  EXPECT_EQ(
      find({{0x00, "a"}, {0x08, "a.b"}, {0x10, "né"}, {0x18, longest + 'a'}, {0x78, longest}}),
      longest);
  EXPECT_EQ(find({{0x80, "beyond"}}), std::nullopt);
}

TEST_F(SlotSearches, StringSlotsAreListedUpToAnOffsetAndACount) {
  const Address object = world.record(0x28, {{0, "a"}, {8, ""}, {16, "b"}, {24, "c"}, {32, "d"}});
  // The unreadable slot is skipped, as is the empty string at 8, and the search goes on to 24.
  memory.fail_reads(object + 16);

  EXPECT_THAT(scan_string_slots(at(object), 32, 9), ElementsAre("+0:a", "+24:c"));
  EXPECT_THAT(scan_string_slots(at(object), 40, 2), ElementsAre("+0:a", "+24:c"));
  // A slot counts if it starts before the end: 33 takes in the one at 32, while 32 does not.
  EXPECT_THAT(scan_string_slots(at(object), 33, 3), SizeIs(3));
}

TEST_F(SlotSearches, OwnersAreListedNearestFirst) {
  const Address outer = world.object("ui.Outer", 0x40, {{0x20, world.type("ui.Inner")}});
  const std::string inner_line = format("+0xA8 ui.Inner@{}", outer + 0x20);
  const auto owners = [&](std::uint64_t distance, std::size_t max_lines) {
    return backscan_owner_objects(session(), outer + 0xC8, distance, max_lines);
  };

  // The distance is inclusive: `outer` lies exactly 0xC8 back and is lost at 0xC0, while the inner
  // object at 0xA8 remains.
  EXPECT_THAT(owners(0xC8, 9), ElementsAre(inner_line, format("+0xC8 ui.Outer@{}", outer)));
  EXPECT_THAT(owners(0xC0, 9), ElementsAre(inner_line));
  EXPECT_THAT(owners(0xC8, 1), ElementsAre(inner_line));

  memory.reads = 0;
  backscan_owner_objects(session(), Address{0x10}, 0x100, 9);
  // Three reads fit the words at 0x10, 0x08 and 0. Going on for the whole distance would wrap
  // around below zero.
  EXPECT_EQ(memory.reads, 3U) << "the search stops at address 0";
}

TEST_F(SlotSearches, EachObjectOfAClassIsListedAtItsFirstFieldInTheSpan) {
  const Address first = corpo(world, "First");
  const Address second = corpo(world, "Second");
  const Address object = world.record(0x50, {{0x08, item(world, 1)},
                                             {0x10, first},
                                             {0x18, first},
                                             {0x40, second},
                                             {0x48, corpo(world, "Beyond")}});
  memory.fail_reads(object + 0x20);

  const auto fields = find_fields_pointing_to_class(at(object), 0x40, "st.Corpo");
  // The item at 0x08 has another class, and 0x18 repeats the object already found at 0x10. Here
  // the span includes a field that starts exactly at its end, 0x40, unlike the string search.
  ASSERT_THAT(each(fields, &PointerField::offset), ElementsAre(0x10, 0x40));
  EXPECT_EQ(fields[1].target.address(), second);
  EXPECT_THAT(
      each(find_fields_pointing_to_class(at(object), 0x44, "st.Corpo"), &PointerField::offset),
      ElementsAre(0x10, 0x40))
      << "no field lies beyond the span";
}

}  // namespace
}  // namespace voidharbor::test
