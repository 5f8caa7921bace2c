/*
 * Checks the search for one byte pattern, first within a buffer and then over the memory regions
 * of a process. The buffer search is compared with a byte-by-byte check on random data. The region
 * tests place text at chunk seams, region ends and short reads, and also follow the progress
 * reports, whose byte figures are in hexadecimal.
 */
#include "memory/pattern_scan.h"

#include <algorithm>
#include <random>

#include "support/pattern_fixture.h"

namespace voidharbor::test {
namespace {

TEST(NeedleSearch, AgreesWithAComparisonAtEveryOffset) {
  // So few byte values that matches, overlaps and near misses abound.
  std::mt19937 random;
  const auto random_bytes = [&](std::size_t size) {
    constexpr std::uint8_t values[] = {0, 0, 'G', 0xFF};
    std::vector<std::byte> bytes(size);
    for (std::byte& byte : bytes) byte = std::byte{values[random() % 4]};
    return bytes;
  };

  for (int round = 0; round < 3000; ++round) {
    // Odd rounds use needles of 1 to 4 bytes, even rounds up to 80. The data may be shorter than
    // the needle, and then no match is expected.
    const auto needle = random_bytes(1 + random() % (round % 2 ? 4 : 80));
    auto data = random_bytes(random() % 300);
    if (needle.size() <= data.size()) {
      // A planted copy ensures a match even for long needles, which random data would hardly ever
      // contain.
      std::ranges::copy(needle, data.begin() + random() % (data.size() - needle.size() + 1));
    }

    std::vector<std::size_t> expected;
    // The sum avoids subtracting the needle's size from a smaller data size, which would wrap
    // around to a huge unsigned number.
    for (std::size_t offset = 0; offset + needle.size() <= data.size(); ++offset) {
      if (std::equal(needle.begin(), needle.end(), &data[offset])) expected.push_back(offset);
    }
    ASSERT_EQ(find_all_needle_offsets(data, needle), expected) << "round " << round;
  }
}

class PatternScan : public PatternTest {
 protected:
  Addresses scan(std::string_view needle, std::optional<std::size_t> hit_limit = std::nullopt,
                 RegionScope scope = RegionScope::all) {
    // Drops the reports of the previous scan, so that a test can scan twice and check each run by
    // itself.
    log.reports.clear();
    return scan_regions_for_pattern(process(), bytes_of(needle), scope, hit_limit,
                                    {"phase", &log.sink});
  }

  ProgressLog log;
};

TEST_F(PatternScan, VisitsTheRegionsByPriorityAndReportsAfterEach) {
  const Address shared = write(world.allocate_region(0x1000), "needle");
  memory.region_at(shared).type = RegionType::mapped;
  const Address large = world.allocate_region(0x3000);
  // The second copy fills the last six bytes of the region, from 0x2FFA up to 0x3000.
  const Addresses in_large{write(large + 1, "needle"), write(large + 0x2FFA, "needle")};
  const Address failing = write(world.allocate_region(0x2000), "needle");
  // Only the last byte fails, yet the needle at the start of this region is lost as well, because
  // the region is read in one piece.
  memory.fail_reads(failing + 0x1FFF);
  const Address small = write(world.allocate_region(0x1000), "needle");

  // Private regions come first, from small to large, and the mapped one last, although it was
  // allocated first. The failing region still counts as visited: 0x1000 + 0x2000 gives the 3000 in
  // the third report, with no new hit.
  EXPECT_THAT(scan("needle"), ElementsAre(small, in_large[0], in_large[1], shared));
  EXPECT_THAT(log.counts(), ElementsAre("0/7000 0/4 0 4 regions",  //
                                        "1000/7000 1/4 1 -",       //
                                        "3000/7000 2/4 1 -",       //
                                        "6000/7000 3/4 3 -",       //
                                        "7000/7000 4/4 4 -",       //
                                        "7000/7000 4/4 4 scan complete"));
  EXPECT_EQ(memory.reads, 4U);

  // Without the mapped region the total falls to 0x6000. The limit is met at the first of the two
  // matches in the large region, so the second is not returned.
  EXPECT_THAT(scan("needle", 2, RegionScope::private_only), ElementsAre(small, in_large[0]));
  EXPECT_THAT(log.counts(), ElementsAre("0/6000 0/3 0 3 regions",  //
                                        "1000/6000 1/3 1 -",       //
                                        "3000/6000 2/3 1 -",       //
                                        "6000/6000 3/3 2 hit limit reached"));
}

TEST_F(PatternScan, NeverTouchesGuardOrNoAccessPages) {
  // 0x104 is the Windows guard flag 0x100 on a read-write page, and 0x01 is no access.
  for (const std::uint32_t protection : {0x104, 0x01}) {
    memory.region_at(write(world.allocate_region(0x1000), "needle")).protection = protection;
  }

  EXPECT_THAT(scan("needle"), IsEmpty());
  EXPECT_EQ(memory.reads, 0U);
  EXPECT_THAT(log.counts(), ElementsAre("0/0 0/0 0 0 regions", "0/0 0/0 0 scan complete"));
}

TEST_F(PatternScan, FindsEachMatchAroundTheSeamOfTwoChunksOnce) {
  const Address seam = world.allocate_region(chunk_size + 0x10'0000) + chunk_size;
  // The six letters run from seam - 3 to seam + 2. The first match ends at the seam and is the one
  // hit in the report after the first chunk; two more cross the seam, and the last starts on it.
  write(seam - 3, "aaaaaa");

  EXPECT_THAT(scan("aaa"), ElementsAre(seam - 3, seam - 2, seam - 1, seam));
  EXPECT_THAT(log.counts(), ElementsAre("0/4100000 0/1 0 1 regions",  //
                                        "4000000/4100000 1/1 1 -",    //
                                        "4100000/4100000 1/1 4 -",    //
                                        "4100000/4100000 1/1 4 scan complete"));
}

TEST_F(PatternScan, DoesNotJoinTheEndOfAShortReadToTheNextChunk) {
  const Address base = world.allocate_region(chunk_size + 0x1000);
  write(base, "needle nee");
  write(base + chunk_size, "dle needle");
  // Exactly "needle nee" arrives. The "dle" that opens the next chunk is not adjacent to it in
  // memory, so only the two complete needles count.
  memory.shorten_reads(base, 10);

  EXPECT_THAT(scan("needle"), ElementsAre(base, base + chunk_size + 4));
}

TEST_F(PatternScan, DoesNotJoinTwoRegions) {
  // Mapped by hand so that the regions touch: "nee" ends one and "dle" begins the next. Even
  // without a gap in the addresses, a match may not span two regions.
  std::ranges::copy(bytes_of("nee"), memory.map(high_heap, 0x1000).last(3).begin());
  std::ranges::copy(bytes_of("dle"), memory.map(high_heap + 0x1000, 0x1000).begin());

  EXPECT_THAT(scan("needle"), IsEmpty());
}

TEST_F(PatternScan, DoesNotSeeWhatAnEarlierReadLeftInTheBuffer) {
  const Address match = write(world.allocate_region(0x1000) + 0x100, "needle");
  memory.shorten_reads(world.allocate_region(0x1000), 0x103);

  EXPECT_THAT(scan("needle"), ElementsAre(match));
}

}  // namespace
}  // namespace voidharbor::test
