// The game's readable regions, and the orders in which scans visit them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/system.h"

namespace voidharbor {

using Regions = std::vector<MemoryRegion>;

enum class RegionScope { all, private_only };

// Whole-memory scans leave larger regions out.
inline constexpr std::uint64_t max_scanned_region_size = 0xC000'0000;

// Walks the address space afresh. In ascending address order.
Regions list_readable_regions(const Process& process, RegionScope scope);

// The same without the regions that are too large to scan.
Regions list_scannable_regions(const Process& process, RegionScope scope);

// What a whole-memory scan visits, with the regions most likely to hold game objects first.
Regions list_regions_by_scan_priority(const Process& process, RegionScope scope);

// The private regions that reach within `radius` bytes of any of `centres`, each once, in
// ascending address order.
Regions list_private_regions_near(const Process& process, std::span<const Address> centres,
                                  std::uint64_t radius);

std::uint64_t total_size(const Regions& regions);

}  // namespace voidharbor
