// A scan for many strings of bytes at the price of one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "memory/chunk_walk.h"

namespace voidharbor {

struct PatternMatches {
  std::uint64_t count = 0;
  std::vector<Address> samples;  // the first ones found
};

// The matches of each pattern, at any alignment, with one read for each chunk. Every pattern is at
// least 8 bytes long. The regions are visited in the order given, and nothing is reported.
std::vector<PatternMatches> scan_for_patterns(const Process& process,
                                              const std::vector<ByteView>& patterns,
                                              const Regions& regions, std::size_t max_samples);

}  // namespace voidharbor
