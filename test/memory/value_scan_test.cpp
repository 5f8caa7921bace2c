/*
 * Checks the scan that looks through memory for aligned words equal to given needles, and the
 * object search built on type addresses. One test compares it with a plain loop over random data;
 * the others plant words at chosen places and check hits, order, limits and progress reports.
 */
#include "memory/value_scan.h"

#include <algorithm>
#include <random>

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

class ValueScan : public WorldTest {
 protected:
  // Returns the place it wrote to, so that a test can plant a word and keep the expected hit in
  // one expression.
  Address plant(Address address, Address value) {
    world.put(address, value);
    return address;
  }
  static Addresses places(const std::vector<ScanHit>& hits) {
    return each(hits, &ScanHit::address);
  }

  const Address a{0xAAAA};
  const Address b{0xBBBB};
  ProgressLog log;
  const ScanPhase phase{"phase", &log.sink};
};

TEST_F(ValueScan, AgreesWithALookAtEveryAlignedWord) {
  // A default-constructed engine has a fixed seed, so a failing round comes back on the next run.
  std::mt19937_64 random;
  const Address base = world.allocate_region(0x1000);

  for (const std::size_t needle_count : {1, 2, 3, 4, 5, 2000}) {
    Addresses needles(needle_count);
    for (Address& needle : needles) needle = {random()};
    // The binary search that computes the expected hits needs sorted needles.
    std::ranges::sort(needles);

    for (int round = 0; round < 100; ++round) {
      // Among noise: needles, and words that differ from one in a single bit.
      for (std::uint64_t offset = 0; offset < 0x200; offset += 8) {
        const std::uint64_t needle = needles[random() % needle_count].value;
        const std::uint64_t kinds[] = {needle, needle ^ std::uint64_t{1} << random() % 64, 0,
                                       random()};
        // The choices 0, 1 and 2 each have one chance in twelve: a needle, a near miss and zero.
        // The other nine give a random word.
        world.put(base + offset, kinds[std::min<std::uint64_t>(random() % 12, 3)]);
      }
      // Base and size are mostly unaligned, and the size may be 0. The end is at most 0x1F + 0x1DF
      // = 0x1FE, so the region stays within the 0x200 bytes filled above.
      const MemoryRegion region{base + random() % 0x20, random() % 0x1E0};

      std::vector<ScanHit> expected;
      for (Address word = base; word + 8 <= region.end(); word = word + 8) {
        // A word counts if it lies wholly inside the region. Alignment goes by the address, not by
        // the region's base, so the loop starts at `base` and skips words that begin too early.
        if (word >= region.base && std::ranges::binary_search(needles, world.word(word))) {
          expected.push_back({word, world.word(word)});
        }
      }
      ASSERT_EQ(scan_local_regions_for_values(process(), needles, {region}, std::nullopt, {}),
                expected)
          << needle_count << " needles, round " << round;
    }
  }
}

TEST_F(ValueScan, OfTheWholeMemoryGoesByPriorityAndReportsAfterEachRegion) {
  const Address shared = plant(world.allocate_region(0x1000), a);
  memory.region_at(shared).type = RegionType::image;
  const Address large = world.allocate_region(0x2000);
  // The second word ends exactly at the end of the region, so a scan that stops one word early
  // would miss it.
  const Addresses in_large{plant(large, b), plant(large + 0x1FF8, a)};
  const Address small = plant(world.allocate_region(0x1000), b);
  // This needle is not aligned to 8 bytes and must not be found.
  plant(small + 0x14, a);

  // The repeated needle counts once, hence "2 needles" in the first report. The small private
  // region comes before the large one, and the image region last, although it was allocated first.
  EXPECT_THAT(places(scan_regions_for_values(process(), Addresses{a, b, a}, RegionScope::all,
                                             std::nullopt, phase)),
              ElementsAre(small, in_large[0], in_large[1], shared));
  EXPECT_THAT(log.counts(), ElementsAre("0/4000 0/3 0 3 regions, 2 needles",  //
                                        "1000/4000 1/3 1 -",                  //
                                        "3000/4000 2/3 3 -",                  //
                                        "4000/4000 3/3 4 -",                  //
                                        "4000/4000 3/3 4 scan complete"));
}

TEST_F(ValueScan, OfGivenRegionsGoesByAddressAndStopsAtItsLimit) {
  const Address base = world.allocate_region(0x1000);
  const Addresses planted{plant(base + 0x08, a), plant(base + 0x100, a), plant(base + 0x108, a)};
  // The two regions at `base` are scanned smaller first, as the byte counts 100 and then 500 show.
  // Overlaps are not merged, so a word is hit once for each region that holds it.
  const Regions overlapping{{base + 0x100, 0x100}, {base, 0x400}, {base, 0x100}};

  // The regions give one hit, then three, then the fifth, which reaches the limit. The word at
  // 0x108 would have been the sixth.
  EXPECT_THAT(places(scan_local_regions_for_values(process(), Addresses{a}, overlapping, 5, phase)),
              ElementsAre(planted[0], planted[0], planted[1], planted[2], planted[1]));
  EXPECT_THAT(log.counts(), ElementsAre("0/600 0/3 0 3 local regions, 1 needles",  //
                                        "100/600 1/3 1 -",                         //
                                        "500/600 2/3 4 -",                         //
                                        "600/600 3/3 5 hit limit reached"));
}

TEST_F(ValueScan, IgnoresAWordThatArrivedInPart) {
  // The first region leaves the missing byte in the buffer.
  const Address whole = plant(world.allocate_region(0x1000) + 8, a);
  const Address cut = plant(world.allocate_region(0x1000), a);
  plant(cut + 8, a);
  // Fifteen bytes hold the first word and seven bytes of the second. A scan that looked past the
  // received length would complete the second with the byte left over and report a false hit.
  memory.shorten_reads(cut, 15);

  EXPECT_THAT(
      places(scan_regions_for_values(process(), Addresses{a}, RegionScope::all, std::nullopt, {})),
      ElementsAre(whole, cut));
}

TEST_F(ValueScan, WithNothingToLookForOrNowhereToLookIsSilent) {
  const MemoryRegion region{world.allocate_region(0x1000), 0x1000};
  // Even the opening report is withheld in these three calls.
  scan_regions_for_values(process(), {}, RegionScope::all, std::nullopt, phase);
  scan_local_regions_for_values(process(), {}, {region}, std::nullopt, phase);
  scan_local_regions_for_values(process(), Addresses{a}, {}, std::nullopt, phase);

  EXPECT_THAT(log.counts(), IsEmpty());
}

TEST_F(ValueScan, FindsEachObjectOfAClassOnceWithinEightHitsForEachOneWanted) {
  const Addresses types{world.type("ent.Ship"), world.type("ent.Drone")};
  const Address base = world.allocate_region(0x1000);
  // Eight words of the other class come before the ships. They use up hits without yielding an
  // object that is wanted.
  for (std::uint64_t offset = 0; offset < 8 * 8; offset += 8) plant(base + offset, types[1]);
  const Addresses ships{plant(base + 0x100, types[0]), plant(base + 0x200, types[0]),
                        plant(base + 0x300, types[0])};
  const auto find = [&](const Regions& regions, std::size_t wanted) {
    return each(
        find_objects_of_class_by_type_scan(session(), types, "ent.Ship", regions, wanted, {}),
        &Object::address);
  };

  // The second region ends right after the second ship, so two ships are hit twice but listed
  // once. With 9 wanted, up to 72 hits are allowed and 13 occur.
  EXPECT_EQ(find({{base, 0x1000}, {base + 0x100, 0x108}}, 9), ships);
  EXPECT_THAT(find({{base, 0x1000}}, 2), ElementsAre(ships[0], ships[1]));
  // One wanted object allows 8 hits, and the drones take them all before the first ship is
  // reached. With two wanted, 16 hits are enough for both.
  EXPECT_THAT(find({{base, 0x1000}}, 1), IsEmpty());
}

}  // namespace
}  // namespace voidharbor::test
