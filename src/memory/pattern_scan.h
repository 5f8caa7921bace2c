// Scans for a string of bytes.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "memory/chunk_walk.h"

namespace voidharbor {

// Ascending, overlapping occurrences included. None for an empty needle.
std::vector<std::size_t> find_all_needle_offsets(ByteView data, ByteView needle);

// The matches that begin in the chunk's carry and end in its bytes, ascending.
std::vector<Address> find_straddling_matches(const Chunk& chunk, ByteView needle);

// The matches in these regions, in the order visited. A match may straddle two chunks, but never
// two regions or memory that could not be read.
std::vector<Address> scan_for_pattern(const Process& process, ByteView needle, Regions regions,
                                      std::optional<std::size_t> hit_limit, ScanPhase phase);

// The same over the whole memory, in scan-priority order.
std::vector<Address> scan_regions_for_pattern(const Process& process, ByteView needle,
                                              RegionScope scope,
                                              std::optional<std::size_t> hit_limit,
                                              ScanPhase phase);

}  // namespace voidharbor
