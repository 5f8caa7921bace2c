/*
 * Checks which memory regions are listed for a scan, in what order, and which lie near given
 * addresses. The tests add regions to the fixture's memory, keep the returned bases, and compare
 * them with the bases of a listing.
 */
#include "memory/regions.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using enum RegionType;

class RegionLists : public WorldTest {
 protected:
  // Each region lies 4 GiB above the one before.
  Address add(std::uint64_t size, std::uint32_t protection = 0x04,
              RegionType type = private_memory) {
    // The step comes before the listing, so bases rise in the order of the calls. The gaps keep
    // regions apart, since the largest size used here is below 4 GiB.
    top_ = top_ + 0x1'0000'0000;
    memory.list_only({top_, size, protection, type});
    return top_;
  }
  static Addresses bases(const Regions& regions) { return each(regions, &MemoryRegion::base); }

 private:
  Address top_ = high_heap;
};

TEST_F(RegionLists, HoldOnlyWhatCanBeRead) {
  Addresses readable;
  // The further bit in 0x204 must not hide a readable region, whereas the one in 0x104 below does.
  for (const std::uint32_t protection : {0x02, 0x04, 0x08, 0x20, 0x40, 0x80, 0x204}) {
    readable.push_back(add(0x1000, protection));
  }
  // No access, execute only, two kinds of access at once, and a guard page.
  for (const std::uint32_t protection : {0x00, 0x01, 0x10, 0x06, 0x104}) add(0x1000, protection);
  // One byte less than the 0x1000 of the other regions is enough to be left out, although the
  // protection is fine.
  add(0xFFF);
  const Addresses shared{add(0x1000, 0x04, mapped), add(0x1000, 0x04, image)};

  EXPECT_EQ(bases(list_readable_regions(process(), RegionScope::private_only)), readable);
  readable.insert(readable.end(), shared.begin(), shared.end());
  EXPECT_EQ(bases(list_readable_regions(process(), RegionScope::all)), readable);
}

TEST_F(RegionLists, ScansBeginWithWhatLooksLikeTheHeapAndSkipWhatIsHuge) {
  // This is 0x1000 above the size of `largest`, which is still listed, and so it is missing from
  // the expected order.
  add(0xC000'1000);
  const Address code = add(0x1000, 0x20, image);
  const Address of_unknown_type = add(0x2000, 0x02, RegionType{0});
  const Address globals = add(0x1000, 0x08, image);
  const Address file = add(0x1000, 0x02, mapped);
  const Address shared = add(0x4'0000, 0x04, mapped);
  const Address constants = add(0x1000, 0x02);
  const Address largest = add(0xC000'0000);
  // This size and the next lie 0x1000 outside the range from 0x4'0000 to 0x20'0000. Both therefore
  // come after `sealed_heap`, which is within the range but cannot be written.
  const Address over_heap_size = add(0x20'1000);
  const Address under_heap_size = add(0x3'F000);
  const Address sealed_heap = add(0x4'0000, 0x02);
  const Address large_heap = add(0x20'0000, 0x40);
  const Address heap = add(0x4'0000);
  const Address higher_heap = add(0x4'0000, 0x80);

  // The expected order is the reverse of the order of adding, so a listing by address would fail.
  // The exception is the pair added last: the two have the same size, and the lower address goes
  // first.
  EXPECT_THAT(
      bases(list_regions_by_scan_priority(process(), RegionScope::all)),
      ElementsAre(heap, higher_heap, large_heap, sealed_heap, under_heap_size, over_heap_size,
                  largest, constants, shared, file, globals, of_unknown_type, code));
}

TEST_F(RegionLists, AWindowTakesEachPrivateRegionThatItTouchesOnce) {
  const Address first = add(0x1000);
  const Address second = add(0x1000);
  const Address shared = add(0x1000, 0x04, mapped);
  const auto near = [&](const Addresses& centres, std::uint64_t radius = 0x100) {
    return bases(list_private_regions_near(process(), centres, radius));
  };

  // Touching is enough: the first window starts exactly at the end of `second`, 0x1000 above its
  // base, and the other ends at the base of `first`. One byte further out, both miss. The result
  // follows the addresses, not the centres.
  EXPECT_THAT(near({second + 0x1100, first - 0x100}), ElementsAre(first, second));
  EXPECT_THAT(near({second + 0x1101, first - 0x101, shared}), IsEmpty());
  EXPECT_THAT(near({first, first + 8}), ElementsAre(first));
  EXPECT_THAT(near({first}, UINT64_MAX), ElementsAre(first, second)) << "the bounds saturate";
}

}  // namespace
}  // namespace voidharbor::test
