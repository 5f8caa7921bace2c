// The one walk over regions on which every scan is built.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>

#include "memory/progress.h"
#include "memory/regions.h"

namespace voidharbor {

using ByteView = std::span<const std::byte>;

// The bytes that one read delivered. They are overwritten by the next.
struct Chunk {
  Address address;
  ByteView bytes;
  ByteView carry;  // the last bytes before `address`, if they were read and lie in the same region
};

// Whether a scan goes on, and if not, why.
enum class Verdict { go_on, hit_limit_reached, validated_hit };

// Where a scan reports, and under which name. The default reports to nobody.
struct ScanPhase {
  std::string name;
  ProgressSink* sink = nullptr;
};

struct ChunkWalk {
  Regions regions;             // in the order in which they are visited
  std::size_t carry_size = 0;  // one less than the longest pattern that may straddle two chunks
  ScanPhase phase;
  std::string opening_detail;  // of the first report
};

// Looks at one chunk, and adds its hits to the count that the reports show.
using ChunkVisitor = std::function<Verdict(const Chunk&, std::uint64_t& hits)>;

// Reads the regions in chunks of at most 64 MiB, one read each, into one buffer, and visits those
// that can be read. Reports at the start, after each chunk and at the end.
void walk_chunks(const Process& process, const ChunkWalk& walk, const ChunkVisitor& visit);

}  // namespace voidharbor
