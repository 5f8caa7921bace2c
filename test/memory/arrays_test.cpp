/*
 * Checks the readers of object arrays and child slots against simulated process memory. Each test
 * lays out records, may make chosen reads fail or come up short, and compares what a reader
 * returns with what was laid out. A fault outlasts a single call, so clear_faults separates the
 * steps of a test.
 */
#include "memory/arrays.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

class Arrays : public WorldTest {
 protected:
  static Addresses words(const Objects& elements) { return each(elements, &Object::address); }

  const Addresses five{{1}, {2}, {3}, {4}, {5}};
};

TEST_F(Arrays, KeepEveryWordInItsPlace) {
  const Addresses elements{world.string("a"), null, {0x2A}};
  const Address array = world.array(elements);

  for (const Address list : {array, world.proxy_of(array)}) {
    const Objects read = read_array_elements(at(list), 3);
    EXPECT_EQ(words(read), elements);
    // Zero and 0x2A are no plausible pointers, yet their words keep places 1 and 2, so an index
    // still matches the array in memory.
    EXPECT_THAT(each(read, &Object::pointer), ElementsAre(elements[0], std::nullopt, std::nullopt));
    EXPECT_THAT(read_array_elements(at(list), 2), IsEmpty()) << "a long list is refused, not cut";
  }
}

TEST_F(Arrays, AFailedBulkReadIsRetriedByElementButAShortOneIsNot) {
  const Address array = world.array(five);

  memory.fail_reads(world.element_of(array, 3));
  // The fault on element 3 fails the 40-byte bulk read; the single reads then lose only the word
  // 4, and no gap marks its place.
  EXPECT_EQ(words(read_array_obj_pointers(at(array), 5)), (Addresses{{1}, {2}, {3}, {5}}));

  memory.clear_faults();
  // One byte short of 5 * 8 = 40: the result is empty, not the four whole elements.
  memory.shorten_reads(world.element_of(array, 0), 39);
  EXPECT_THAT(read_array_obj_pointers(at(array), 5), IsEmpty());
}

TEST_F(Arrays, TheSlotOfAChildIsRememberedForItsClass) {
  const Address child = world.object("ui.Child", 8);
  const Address in_slot_15 = world.record(0x80, {{15 * 8, child}});
  const Address in_slot_2 = world.record(0x80, {{2 * 8, child}});
  const auto find = [&](Address parent, std::size_t slots) {
    return find_child_by_class(at(parent), "ui.Child", slots).pointer();
  };

  // The order of these calls matters. A count of 14 covers slots 0 to 13, so nothing is found or
  // remembered until the call with 16 reaches slot 15.
  EXPECT_EQ(find(in_slot_15, 14), std::nullopt);
  EXPECT_EQ(find(in_slot_15, 16), child);
  EXPECT_EQ(find(in_slot_15, 14), child) << "the remembered slot lies beyond the count";

  memory.fail_reads(in_slot_2 + 15 * 8);
  EXPECT_EQ(find(in_slot_2, 14), std::nullopt) << "an unreadable remembered slot ends the search";

  memory.clear_faults();
  // With slot 15 readable but without the child, the search goes on to slot 2 and remembers that
  // instead.
  EXPECT_EQ(find(in_slot_2, 14), child);
  EXPECT_EQ(find(in_slot_15, 14), std::nullopt) << "slot 2 has replaced slot 15";
}

TEST_F(Arrays, ANamedListSaysWhyItIsEmptyOrShort) {
  const Address unreadable = world.array(five);
  memory.fail_reads(unreadable + 0x08);
  const Address negative = world.object("hl.types.ArrayObj", 0x18, {{0x08, -1}});

  const struct {
    Address holder;
    std::size_t length;
    Lines warnings;
  } cases[] = {
      {null, 0, {}},
      {world.proxy({{1}, {2}, {3}}), 3, {}},
      {world.proxy(five), 3, {"members count 5 exceeds cap 3; truncating"}},
      {world.record(0x70), 0, {"members APD has no ArrayDyn slot"}},
      {world.proxy_of(null), 0, {"members APD has no ArrayObj slot"}},
      {world.proxy_of(unreadable), 0, {"members ArrayObj length unreadable"}},
      {world.proxy_of(negative), 0, {"members ArrayObj length is negative: -1"}},
  };
  for (const auto& expected : cases) {
    Lines warnings;
    EXPECT_THAT(read_named_array_field(at(expected.holder), 3, "members", warnings),
                SizeIs(expected.length));
    EXPECT_EQ(warnings, expected.warnings);
  }
}

TEST_F(Arrays, ANamedListThatShrinksWhileItIsReadKeepsTheShorterLength) {
  const Address array = world.array(five);
  // The hook changes the length just after it is read, so a reader that relied on the first value
  // would return five elements.
  memory.after_read(array + 0x08, [&] { world.put(array + 0x08, 2); });

  Lines warnings;
  EXPECT_THAT(read_named_array_field(at(world.proxy_of(array)), 8, "members", warnings), SizeIs(2));
}

}  // namespace
}  // namespace voidharbor::test
