/*
 * Reads regions chunk by chunk into one buffer and hands the chunks to a visitor, whose verdict
 * decides whether the walk goes on. The last bytes of a chunk are copied aside and passed along
 * with the next one, so that a pattern split between two chunks can still be matched. These bytes
 * are dropped at the start of each region, and the counters behind the progress reports run on
 * through all of them.
 */
#include "memory/chunk_walk.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace voidharbor {
namespace {

constexpr std::uint64_t max_chunk_size = 0x400'0000;

// Keeps the buffer as small as the regions allow: a largest region of 4 MiB needs 4 MiB, one of
// 200 MiB only the 64 MiB of a full chunk.
std::size_t largest_chunk_size(const Regions& regions) {
  std::uint64_t largest = 0;
  for (const MemoryRegion& region : regions) largest = std::max(largest, region.size);
  return std::min(largest, max_chunk_size);
}

class ChunkWalker {
 public:
  ChunkWalker(const Process& process, const ChunkWalk& walk, const ChunkVisitor& visit)
      : process_(process),
        walk_(walk),
        visit_(visit),
        buffer_(std::make_unique_for_overwrite<std::byte[]>(largest_chunk_size(walk.regions))),
        counters_{.total_bytes = total_size(walk.regions), .total_regions = walk.regions.size()} {}

  void run() {
    report(walk_.opening_detail);
    for (const MemoryRegion& region : walk_.regions) {
      switch (walk_region(region)) {
        case Verdict::go_on: break;
        case Verdict::hit_limit_reached: return report("hit limit reached");
        case Verdict::validated_hit: return report("validated hit");
      }
    }
    report("scan complete");
  }

 private:
  Verdict walk_region(const MemoryRegion& region) {
    ++counters_.regions_scanned;
    carry_.clear();
    // A region of 150 MiB is visited as chunks of 64, 64 and 22 MiB.
    for (std::uint64_t offset = 0; offset < region.size; offset += max_chunk_size) {
      const Verdict verdict =
          visit_chunk(region.base + offset, std::min(region.size - offset, max_chunk_size));
      // A verdict that ends the walk skips the report for this chunk, since run sends a closing
      // one with the same counters.
      if (verdict != Verdict::go_on) return verdict;
      report(std::nullopt);
    }
    return Verdict::go_on;
  }

  Verdict visit_chunk(Address address, std::size_t size) {
    const ByteView bytes(buffer_.get(), process_.read(address, {buffer_.get(), size}));
    // Counts the bytes asked for, not those delivered, so unreadable memory still moves the
    // progress towards the total.
    counters_.scanned_bytes = saturating_add(counters_.scanned_bytes, size);
    const Verdict verdict =
        bytes.empty() ? Verdict::go_on : visit_({address, bytes, carry_}, counters_.hits);

    // After a short read there is a gap before the next chunk, and no match may bridge it.
    const ByteView tail = bytes.last(bytes.size() == size ? std::min(walk_.carry_size, size) : 0);
    // The carry may change only after the visit, because the visitor's chunk refers to the old
    // bytes.
    carry_.assign(tail.begin(), tail.end());
    return verdict;
  }

  void report(std::optional<std::string> detail) const {
    const auto& [name, sink] = walk_.phase;
    if (sink) sink->report_scan_progress(name, counters_, std::move(detail));
  }

  const Process& process_;
  const ChunkWalk& walk_;
  const ChunkVisitor& visit_;
  std::unique_ptr<std::byte[]> buffer_;
  std::vector<std::byte> carry_;
  ScanCounters counters_;
};

}  // namespace

void walk_chunks(const Process& process, const ChunkWalk& walk, const ChunkVisitor& visit) {
  ChunkWalker(process, walk, visit).run();
}

}  // namespace voidharbor
