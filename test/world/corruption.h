// What a game patch, a race or a freed object does to the memory that the readers see.
#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "world/world.h"

namespace voidharbor::test {

// Overwrites words of a finished world with the values most likely to trip a reader. The same seed
// does the same damage.
class Corruptor {
 public:
  // Leaves the words alone for which `is_spared` holds.
  Corruptor(World& world, std::uint64_t seed, const std::function<bool(Address)>& is_spared);

  // One of the words that held something: the others are mostly padding that nobody reads.
  Address pick_word();

  void corrupt(Address word);

 private:
  std::uint64_t below(std::uint64_t bound) { return random_() % bound; }
  auto one_of(const auto& list) { return list[below(std::size(list))]; }

  World& world_;
  std::mt19937_64 random_;
  Addresses words_;
  Addresses pointers_;  // to the world's own objects
  Addresses region_ends_;
};

}  // namespace voidharbor::test
