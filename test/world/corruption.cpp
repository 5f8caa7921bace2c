/*
 * Damages a finished World word by word, repeatably for a given seed. The constructor surveys the
 * memory once; pick_word() then draws from the words it found, and corrupt() overwrites the word
 * it is given. Both draw from one generator, so the damage depends on the order of calls as well
 * as on the seed.
 */
#include "world/corruption.h"

#include <cstring>
#include <limits>

namespace voidharbor::test {
namespace {

using I32 = std::numeric_limits<std::int32_t>;
using F64 = std::numeric_limits<double>;

// Near the top of the range, adding a field offset wraps around: ~0ULL + 8 is 7.
constexpr Address wild_pointers[] = {
    null, {8}, unmapped, last_user_address, {0x7FFF'FFFF'FFF8}, {~0ULL}, {~0ULL - 7}, {1ULL << 63},
};

// The caps of the readers' lists, and the extremes.
constexpr std::int32_t lengths[] = {
    I32::min(), -1, 0, 1, 64, 128, 512, 2000, 2048, 4096, 5000, 10000, 20000, 200'000, I32::max(),
};

// A NaN fails every ordered comparison, so a test such as x < low || x > high lets it through.
// -3e9 is finite but below the least 32-bit integer.
constexpr double doubles[] = {
    F64::quiet_NaN(),
    -F64::signaling_NaN(),
    F64::infinity(),
    -F64::infinity(),
    F64::max(),
    F64::denorm_min(),
    -0.0,
    -3e9,
};

// Surrogates without their partners: four high ones in a row, then low ones with no high one
// before them.
constexpr std::uint64_t broken_utf16[] = {0xD800'D800'D800'D800, 0x0041'DC00'000A'DFFF};

}  // namespace

// Needs at least one region, and sizes that are multiples of eight, as whole words are read. A
// spared word is never offered for damage, but its pointer is still collected. An address that
// three words hold is collected three times and so drawn three times as often.
Corruptor::Corruptor(World& world, std::uint64_t seed,
                     const std::function<bool(Address)>& is_spared)
    : world_(world), random_(seed) {
  const Address first = world.regions().begin()->first;
  const Address last = world.regions().rbegin()->first + world.regions().rbegin()->second.size();
  for (const auto& [base, bytes] : world.regions()) {
    region_ends_.push_back(base + bytes.size());
    for (std::size_t offset = 0; offset < bytes.size(); offset += 8) {
      Address value;
      std::memcpy(&value.value, &bytes[offset], 8);
      if (value != null && !is_spared(base + offset)) words_.push_back(base + offset);
      if (value >= first && value < last) pointers_.push_back(value);
    }
  }
}

Address Corruptor::pick_word() { return one_of(words_); }

// One draw in each statement: the order of two would be up to the compiler.
void Corruptor::corrupt(Address word) {
  // Ten equal chances: pointers to other objects and lengths have two each, the other kinds one.
  switch (below(10)) {
    case 0: return world_.put(word, one_of(wild_pointers));
    case 1: {
      // From 0 to 31 bytes before the end of a region: with 24 left, three words can be read
      // before it runs out.
      const std::uint64_t bytes_left = below(32);
      return world_.put(word, one_of(region_ends_) - bytes_left);
    }
    // Most likely the object that holds the word, or one that leads to it: a cycle.
    case 2: return world_.put(word, word - 8 * below(16));
    case 3:
    case 4: return world_.put(word, one_of(pointers_));
    case 5:
    case 6: {
      const std::int32_t length = one_of(lengths);
      // Two 32-bit fields can share a word, so the length goes into either half.
      return world_.put(word + 4 * below(2), length);
    }
    case 7: return world_.put(word, one_of(doubles));
    case 8: return world_.put(word, one_of(broken_utf16));
    default: return world_.put(word, Address{random_()});
  }
}

}  // namespace voidharbor::test
