#include "memory/needle_set.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

#include "layout/field.h"
#include "memory/lists.h"

namespace voidharbor {
namespace {

using layout::word_size;

constexpr std::size_t block_size = 4 * word_size;
constexpr std::size_t max_directly_compared = 4;
constexpr int hash_bits = 18;

std::uint64_t word_at(const std::byte* data) {
  std::uint64_t word;
  std::memcpy(&word, data, sizeof word);
  return word;
}

// Fibonacci hashing: addresses differ in their middle bits, and this spreads those.
std::size_t hash_of(std::uint64_t word) { return word * 0x9E37'79B9'7F4A'7C15 >> (64 - hash_bits); }

// Compares the low halves of a block's four words with those of up to four needles.
class LowHalfFilter {
 public:
  explicit LowHalfFilter(std::span<const Address> needles) {
    for (std::size_t i = 0; i < max_directly_compared; ++i) {
      halves_[i] = _mm_set1_epi32(static_cast<int>(needles[i % needles.size()].value));
    }
  }

  bool may_match(const std::byte* block) const {
    const auto* lanes = reinterpret_cast<const float*>(block);
    const __m128i lows = _mm_castps_si128(
        _mm_shuffle_ps(_mm_loadu_ps(lanes), _mm_loadu_ps(lanes + 4), _MM_SHUFFLE(2, 0, 2, 0)));
    const auto equals = [&](int needle) { return _mm_cmpeq_epi32(lows, halves_[needle]); };
    return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(equals(0), equals(1)),
                                          _mm_or_si128(equals(2), equals(3)))) != 0;
  }

 private:
  __m128i halves_[max_directly_compared];
};

// Asks whether a word of the block has the hash of any needle.
struct HashFilter {
  const std::uint8_t* hash_is_taken;

  bool may_match(const std::byte* block) const {
    const auto taken = [&](int i) {
      return hash_is_taken[hash_of(word_at(block + i * word_size))];
    };
    return (taken(0) | taken(1) | taken(2) | taken(3)) != 0;
  }
};

// The first offset from `offset` on whose block may hold a needle, or at which no whole block is
// left.
std::size_t skip_blocks(const auto filter, std::span<const std::byte> bytes, std::size_t offset) {
  while (offset + block_size <= bytes.size() && !filter.may_match(&bytes[offset])) {
    offset += block_size;
  }
  return offset;
}

}  // namespace

NeedleSet::NeedleSet(std::span<const Address> needles) : sorted_(needles.begin(), needles.end()) {
  sort_and_deduplicate(sorted_);
  if (size() <= max_directly_compared) return;
  hash_is_taken_.resize(std::size_t{1} << hash_bits);
  for (const Address needle : sorted_) hash_is_taken_[hash_of(needle.value)] = 1;
}

bool NeedleSet::contains(std::uint64_t word) const {
  if (!hash_is_taken_.empty() && !hash_is_taken_[hash_of(word)]) return false;
  return Address{word} >= sorted_.front() && Address{word} <= sorted_.back() &&
         std::ranges::binary_search(sorted_, Address{word});
}

std::size_t NeedleSet::find_next(std::span<const std::byte> bytes, std::size_t offset) const {
  while (!sorted_.empty() && offset + word_size <= bytes.size()) {
    offset = hash_is_taken_.empty() ? skip_blocks(LowHalfFilter(sorted_), bytes, offset)
                                    : skip_blocks(HashFilter{hash_is_taken_.data()}, bytes, offset);
    const std::size_t block_end = std::min(offset + block_size, bytes.size());
    for (; offset + word_size <= block_end; offset += word_size) {
      if (contains(word_at(&bytes[offset]))) return offset;
    }
  }
  return bytes.size();
}

}  // namespace voidharbor
