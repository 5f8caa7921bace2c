/*
 * Searches memory for one string of bytes. A filter on two bytes proposes offsets, and a full
 * comparison confirms each. For every chunk, `scan_for_pattern` first takes the matches that
 * straddle its start and then those inside it. The two sets cannot overlap, since a straddling
 * match begins in the carry.
 */
#include "memory/pattern_scan.h"

#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

namespace voidharbor {
namespace {

// Tests two of the needle's bytes at 64 places at once. It takes the outermost two that are not 0,
// since a heap is mostly zeros.
class TwoByteFilter {
 public:
  static constexpr std::size_t width = 64;

  // For the needle 00 41 00 42 00 the positions become 1 and 3. A needle of zeros ends with both
  // at 0 and is filtered by one zero byte. The needle must not be empty, or `size() - 1` would
  // wrap around.
  explicit TwoByteFilter(ByteView needle) : last_at_(needle.size() - 1) {
    while (last_at_ > 0 && needle[last_at_] == std::byte{0}) --last_at_;
    while (first_at_ < last_at_ && needle[first_at_] == std::byte{0}) ++first_at_;
    first_ = _mm_set1_epi8(static_cast<char>(needle[first_at_]));
    last_ = _mm_set1_epi8(static_cast<char>(needle[last_at_]));
  }

  // Bit n is set when the needle may begin at `data + n`.
  std::uint64_t candidates(const std::byte* data) const {
    const __m128i a = agree(data), b = agree(data + 16), c = agree(data + 32), d = agree(data + 48);
    // Merging the four results first lets a block without candidates leave after a single mask
    // extraction.
    if (bits(_mm_or_si128(_mm_or_si128(a, b), _mm_or_si128(c, d))) == 0) return 0;
    return bits(a) | bits(b) << 16 | bits(c) << 32 | bits(d) << 48;
  }

 private:
  static __m128i load(const std::byte* data) {
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(data));
  }
  // The 16-bit mask is widened here because `candidates` shifts it by up to 48, too far for an
  // int.
  static std::uint64_t bits(__m128i lanes) { return _mm_movemask_epi8(lanes); }

  // Both loads are shifted by the byte's place in the needle, so lane n speaks for a needle that
  // begins at `data + n`.
  __m128i agree(const std::byte* data) const {
    return _mm_and_si128(_mm_cmpeq_epi8(load(data + first_at_), first_),
                         _mm_cmpeq_epi8(load(data + last_at_), last_));
  }

  std::size_t first_at_ = 0;
  std::size_t last_at_;
  __m128i first_;
  __m128i last_;
};

}  // namespace

std::vector<std::size_t> find_all_needle_offsets(ByteView data, ByteView needle) {
  if (needle.empty() || needle.size() > data.size()) return {};
  // The number of offsets at which the whole needle fits: 100 bytes and a needle of 10 give 91.
  const std::size_t places = data.size() - needle.size() + 1;

  std::vector<std::size_t> offsets;
  const auto compare_at = [&](std::size_t offset) {
    if (std::memcmp(&data[offset], needle.data(), needle.size()) == 0) offsets.push_back(offset);
  };

  const TwoByteFilter filter(needle);
  std::size_t offset = 0;
  // Stopping at `places` also keeps the filter's loads inside `data`, as they reach at most a
  // needle's length past the last place tested. With 91 places, one block covers 0 to 63 and the
  // loop below covers 64 to 90.
  for (; offset + TwoByteFilter::width <= places; offset += TwoByteFilter::width) {
    // Each round clears the lowest set bit, so offsets come out ascending.
    for (std::uint64_t left = filter.candidates(&data[offset]); left != 0; left &= left - 1) {
      compare_at(offset + std::countr_zero(left));
    }
  }
  for (; offset < places; ++offset) compare_at(offset);
  return offsets;
}

std::vector<Address> find_straddling_matches(const Chunk& chunk, ByteView needle) {
  // With less than a needle's length from either side, every match in the seam straddles.
  const ByteView before = chunk.carry.last(std::min(chunk.carry.size(), needle.size() - 1));
  const ByteView after = chunk.bytes.first(std::min(chunk.bytes.size(), needle.size() - 1));
  std::vector<std::byte> seam(before.size() + after.size());
  std::ranges::copy(after, std::ranges::copy(before, seam.begin()).out);

  std::vector<Address> matches;
  for (const std::size_t offset : find_all_needle_offsets(seam, needle)) {
    // The seam begins `before.size()` bytes ahead of the chunk. For a chunk at 0x1000 with 3 bytes
    // before it, seam offset 1 is address 0xFFE.
    matches.push_back(chunk.address - before.size() + offset);
  }
  return matches;
}

std::vector<Address> scan_for_pattern(const Process& process, ByteView needle, Regions regions,
                                      std::optional<std::size_t> hit_limit, ScanPhase phase) {
  // This also keeps `needle.size() - 1` below from wrapping around.
  if (needle.empty()) return {};
  // The regions are counted here because the next line moves them away.
  const std::string opening_detail = format("{} regions", regions.size());
  const ChunkWalk walk{std::move(regions), needle.size() - 1, std::move(phase), opening_detail};

  std::vector<Address> matches;
  walk_chunks(process, walk, [&](const Chunk& chunk, std::uint64_t& hits) {
    std::ranges::copy(find_straddling_matches(chunk, needle), std::back_inserter(matches));
    for (const std::size_t offset : find_all_needle_offsets(chunk.bytes, needle)) {
      matches.push_back(chunk.address + offset);
    }
    const bool full = hit_limit && matches.size() >= *hit_limit;
    // One chunk can overshoot the limit: with a limit of 10, 8 earlier matches and 5 new ones are
    // cut from 13 to 10.
    if (full) matches.resize(*hit_limit);
    hits = matches.size();
    return full ? Verdict::hit_limit_reached : Verdict::go_on;
  });
  return matches;
}

std::vector<Address> scan_regions_for_pattern(const Process& process, ByteView needle,
                                              RegionScope scope,
                                              std::optional<std::size_t> hit_limit,
                                              ScanPhase phase) {
  return scan_for_pattern(process, needle, list_regions_by_scan_priority(process, scope), hit_limit,
                          std::move(phase));
}

}  // namespace voidharbor
