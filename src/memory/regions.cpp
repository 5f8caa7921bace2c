/*
 * Narrows the committed regions of a process step by step: to the readable ones, then to those
 * small enough to scan, then into the order of a whole-memory scan. A separate path keeps the
 * private regions near given addresses. Filtering leaves the remaining regions in their order, so
 * only the priority list needs a sort.
 */
#include "memory/regions.h"

#include <algorithm>
#include <tuple>

namespace voidharbor {
namespace {

constexpr std::uint64_t min_region_size = 0x1000;

// The garbage collector takes its pages from the system in blocks of about this size.
constexpr std::uint64_t min_heap_block_size = 0x4'0000;
constexpr std::uint64_t max_heap_block_size = 0x20'0000;

bool is_writable(const MemoryRegion& region) {
  const std::uint32_t access = region.protection & protection::access_mask;
  return access == protection::read_write || access == protection::write_copy ||
         access == protection::execute_read_write || access == protection::execute_write_copy;
}

bool is_readable(const MemoryRegion& region) {
  // Guard is a modifier that comes on top of an access value such as read-write, so it needs a
  // test of its own.
  if (region.protection & protection::guard) return false;
  const std::uint32_t access = region.protection & protection::access_mask;
  return access == protection::read_only || access == protection::execute_read ||
         is_writable(region);
}

// A lower class is visited sooner. Private regions of heap block size lead, then other private
// ones, mapped ones and images, with writable before read-only in each group. A writable private
// region of 0x10'0000 bytes gives 0, a read-only private one of 0x1000 bytes gives 3.
int scan_class(const MemoryRegion& region) {
  const int read_only = is_writable(region) ? 0 : 1;
  const bool heap_sized = region.size >= min_heap_block_size && region.size <= max_heap_block_size;
  switch (region.type) {
    case RegionType::private_memory: return (heap_sized ? 0 : 2) + read_only;
    case RegionType::mapped: return 4 + read_only;
    case RegionType::image: return 6 + read_only;
  }
  return 6;
}

}  // namespace

Regions list_readable_regions(const Process& process, RegionScope scope) {
  Regions regions = process.committed_regions();
  std::erase_if(regions, [&](const MemoryRegion& region) {
    const bool in_scope = scope == RegionScope::all || region.type == RegionType::private_memory;
    return !in_scope || !is_readable(region) || region.size < min_region_size;
  });
  return regions;
}

Regions list_scannable_regions(const Process& process, RegionScope scope) {
  Regions regions = list_readable_regions(process, scope);
  std::erase_if(regions, [](const auto& region) { return region.size > max_scanned_region_size; });
  return regions;
}

Regions list_regions_by_scan_priority(const Process& process, RegionScope scope) {
  Regions regions = list_scannable_regions(process, scope);
  std::ranges::sort(regions, {}, [](const MemoryRegion& region) {
    // Within a class, smaller regions come first, and the base settles ties so that equal sizes
    // still have a fixed order.
    return std::tuple(scan_class(region), region.size, region.base);
  });
  return regions;
}

Regions list_private_regions_near(const Process& process, std::span<const Address> centres,
                                  std::uint64_t radius) {
  if (centres.empty()) return {};
  std::vector<Address> sorted(centres.begin(), centres.end());
  std::ranges::sort(sorted);

  Regions regions = list_readable_regions(process, RegionScope::private_only);
  std::erase_if(regions, [&](const MemoryRegion& region) {
    // The lowest centre at or above base minus radius decides: if it lies beyond end plus radius,
    // so do all later ones. With a radius of 0x1000, a region from 0x5000 to 0x7000 is kept for a
    // centre from 0x4000 to 0x8000. Saturation keeps these bounds from wrapping around.
    const auto nearest = std::ranges::lower_bound(sorted, saturating_sub(region.base, radius));
    return nearest == sorted.end() || *nearest > saturating_add(region.end(), radius);
  });
  return regions;
}

std::uint64_t total_size(const Regions& regions) {
  std::uint64_t total = 0;
  for (const MemoryRegion& region : regions) total = saturating_add(total, region.size);
  return total;
}

}  // namespace voidharbor
