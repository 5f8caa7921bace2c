/*
 * Checks the search that starts from the slots of an object, scores the arrays it meets and goes
 * down through the fields of virtual objects, keeping the best list and the path to it. One search
 * remembers the arrays it has scored and the objects it has entered, across slots. This memory and
 * a depth limit bound the work on cyclic or very deep data.
 */
#include "diagnostics/menu/realm_search.h"

#include "support/fixtures.h"
#include "world/menu.h"

namespace voidharbor::test {
namespace {

class RealmSearching : public WorldTest {
 protected:
  // The path of the best list behind an object with these slots.
  std::string search(const Addresses& slots) {
    const Address object = world.allocate(8 * slots.size());
    for (std::size_t i = 0; i < slots.size(); ++i) world.put(object + 8 * i, slots[i]);
    // A new search for each call, so that nothing remembered from an earlier call changes the
    // result.
    RealmSearch realms;
    realms.scan_slots_for_realm_arrays(at(object), "menu", slots.size());
    return realms.best() ? realms.best()->path : "not found";
  }

  Address fork(Address left, Address right) {
    return world.virtual_object({{"left", any_type, left}, {"right", any_type, right}});
  }

  Address chain(int length, Address end) {
    for (int i = 0; i < length; ++i) end = wrapped(world, "next", end);
    return end;
  }

  const Address any_type = world.new_type(9, null);
  const Address list = realm_list(world);
};

TEST_F(RealmSearching, KeepsTheBestListUnderTheFirstPathToIt) {
  const Address longer = realm_list(world, {.entries = 6});
  const Address inner = wrapped(world, "realms", longer);
  const Address outer = wrapped(world, "quadrants", inner);

  EXPECT_EQ(search({null, unmapped, list, list}), "menu.slot2");
  // What lies behind slot 1 is searched before slot 2, so the longer list keeps its long path when
  // it is met again directly.
  EXPECT_EQ(search({list, outer, longer, realm_list(world)}),
            format("menu.slot1={}.virtual.quadrants={}.virtual.realms", outer, inner));
}

TEST_F(RealmSearching, EntersOnlyVirtualObjects) {
  const Address instance = world.object("ui.Panel", 0x10, {{0x08, list}});
  const Address dynamic =
      dynamic_object(world, {{meta_hash, any_type, list}}, {wrapped(world, "realms", list)});

  EXPECT_EQ(search({instance, dynamic, fork(instance, dynamic)}), "not found");
}

TEST_F(RealmSearching, ScoresEvenARejectedArrayOnlyOnce) {
  world.put(list + 0x08, 4);
  // The first look finds a length of 4, too short for a list; a second look would find 5 and
  // accept it.
  memory.after_read(list + 0x08, [&] { world.put(list + 0x08, 5); });

  EXPECT_EQ(search({list, list}), "not found");
}

TEST_F(RealmSearching, LeavesACycleAndGoesOn) {
  const Address start = fork(null, list);
  // The word at 0x18 is the address where the left value is stored, so start now reaches itself
  // through left before right is tried.
  world.put(world.word(start + 0x18), fork(start, start));

  EXPECT_EQ(search({start}), format("menu.slot0={}.virtual.right", start));
}

TEST_F(RealmSearching, EntersEachObjectOfALatticeOnce) {
  // 2^15 ways lead to the bottom: few enough that a search of them all fails here and does not
  // hang.
  Address left = null, right = null;
  for (int level = 0; level < 16; ++level) {
    // The pair is built from the old values before either is replaced, so both new objects share
    // the two below them.
    std::tie(left, right) = std::pair(fork(left, right), fork(right, left));
  }
  search({left});
  const std::size_t reads_from_one_slot = std::exchange(memory.reads, 0);
  // Sixteen levels of two make 32 objects, with fewer than 100 reads allowed for each.
  EXPECT_LT(reads_from_one_slot, 32 * 100U);

  Addresses slots(10, left);
  slots.push_back(list);
  EXPECT_EQ(search(slots), "menu.slot10");
  EXPECT_LT(memory.reads, 2 * reads_from_one_slot) << "what was entered is remembered across slots";
}

TEST_F(RealmSearching, Descends64ObjectsDeep) {
  const Address last = wrapped(world, "realms", list);

  // 63 wrappers and last make 64 objects; one wrapper more puts last at depth 65.
  EXPECT_THAT(search({chain(63, last)}), EndsWith(format("={}.virtual.realms", last)));
  EXPECT_EQ(search({chain(64, last)}), "not found");
  EXPECT_EQ(search({chain(64, last), last}), format("menu.slot1={}.virtual.realms", last))
      << "an object that lay too deep can still be entered by a shorter way";
}

}  // namespace
}  // namespace voidharbor::test
