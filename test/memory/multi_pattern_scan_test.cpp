/*
 * Checks the scan that looks for many patterns in one pass over memory. Its results are compared
 * with a plain search for each pattern, then with hand-placed text where chunks, short reads and
 * regions meet. Each pattern gets a full match count and a capped list of sample addresses.
 */
#include "memory/multi_pattern_scan.h"

#include <algorithm>
#include <random>

#include "support/pattern_fixture.h"

namespace voidharbor::test {
namespace {

class MultiPatternScan : public PatternTest {
 protected:
  std::vector<PatternMatches> scan(const std::vector<std::string>& texts, std::size_t max_samples) {
    std::vector<ByteView> patterns;
    // The views borrow the bytes of texts, which must therefore stay alive until the scan returns.
    for (const std::string& text : texts) patterns.push_back(bytes_of(text));
    return scan_for_patterns(process(), patterns,
                             list_readable_regions(process(), RegionScope::all), max_samples);
  }

  std::vector<Addresses> matches_of(const std::vector<std::string>& texts) {
    return each(scan(texts, 64), &PatternMatches::samples);
  }
};

TEST_F(MultiPatternScan, AgreesWithASearchForEachPatternAlone) {
  // So few byte values that matches, overlaps and patterns that begin alike abound.
  std::mt19937 random;
  const auto random_text = [&](std::size_t size) {
    std::string text(size, '\0');
    for (char& c : text) c = random() % 2 ? 'G' : '\0';
    return text;
  };
  const Address base = world.allocate_region(0x1000);

  for (std::size_t round = 0; round < 60; ++round) {
    const std::string data = random_text(0x1000 - round);
    write(base, data);
    // The data loses a byte each round, so the end of the previous round's longer text is still in
    // memory; the short read keeps it out of the scan.
    memory.shorten_reads(base, data.size());
    // The first 9 and last 8 bytes of the data are sure to match, at its very start and very end.
    std::vector<std::string> patterns{data.substr(0, 9), data.substr(data.size() - 8)};
    while (patterns.size() < round / 2) patterns.push_back(random_text(8 + random() % 5));

    const auto found = scan(patterns, 10);
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      Addresses expected;
      // Stepping on by one byte, not by the pattern's length, also counts overlapping matches.
      for (std::size_t from = 0; (from = data.find(patterns[i], from)) != data.npos; ++from) {
        expected.push_back(base + from);
      }
      ASSERT_EQ(found[i].count, expected.size()) << "round " << round;
      // The count above is the full total; only the samples stop at 10, and they are the lowest
      // addresses.
      expected.resize(std::min<std::size_t>(expected.size(), 10));
      ASSERT_EQ(found[i].samples, expected) << "round " << round;
    }
  }
}

TEST_F(MultiPatternScan, FindsEachMatchAroundTheSeamOfTwoChunksOnceAndReadsEachChunkOnce) {
  const Address seam = world.allocate_region(chunk_size + 0x1000) + chunk_size;
  // The letters a to o lie before the seam and p is the first byte after it. So "hijklmno" ends
  // exactly at the seam, "ijklmnop" crosses it by one byte and "pqrstuvw" starts on it.
  write(seam - 15, "abcdefghijklmnopqrstuvwxyzABCD");

  EXPECT_EQ(matches_of({"abcdefghijklmnop", "opqrstuvwxyzABCD", "abcdefgh", "hijklmno", "ijklmnop",
                        "pqrstuvw"}),
            (std::vector<Addresses>{
                {seam - 15}, {seam - 1}, {seam - 15}, {seam - 8}, {seam - 7}, {seam}}));
  EXPECT_EQ(memory.reads, 2U);
}

TEST_F(MultiPatternScan, JoinsNeitherAShortReadNorARegionToWhatFollows) {
  const Address base = world.allocate_region(chunk_size + 0x1000);
  write(base, "haystack hays");
  // Only "haystack hays" arrives from the first chunk. The "tack" of the next chunk does not
  // follow it directly in memory, so joining the two would invent a match.
  memory.shorten_reads(base, 13);
  write(base + chunk_size, "tack haystack");
  // These are the last four bytes of the region; the "tack" that opens the other region must not
  // complete them.
  write(base + chunk_size + 0xFFC, "hays");
  write(world.allocate_region(0x1000), "tack");

  EXPECT_THAT(matches_of({"haystack"}), ElementsAre(Addresses{base, base + chunk_size + 5}));
}

}  // namespace
}  // namespace voidharbor::test
