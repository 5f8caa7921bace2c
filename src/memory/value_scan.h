// Scans for aligned 8-byte words: the references to objects, texts and type records. With no
// needles, none of them reads or reports anything.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "memory/chunk_walk.h"
#include "memory/object.h"

namespace voidharbor {

struct ScanHit {
  Address address;  // where the word lies
  Address value;    // the needle found there

  bool operator==(const ScanHit&) const = default;
};

using Needles = std::span<const Address>;

// Hands each hit in the whole memory to `judge` as it is met, in scan-priority order, until that
// says to stop.
void visit_value_hits(const Process& process, Needles needles, RegionScope scope, ScanPhase phase,
                      const std::function<Verdict(const ScanHit&)>& judge);

// The hits in the whole memory, in scan-priority order.
std::vector<ScanHit> scan_regions_for_values(const Process& process, Needles needles,
                                             RegionScope scope,
                                             std::optional<std::size_t> hit_limit, ScanPhase phase);

// The hits in these regions, in address order. With no regions, nothing is reported.
std::vector<ScanHit> scan_local_regions_for_values(const Process& process, Needles needles,
                                                   Regions regions,
                                                   std::optional<std::size_t> hit_limit,
                                                   ScanPhase phase);

// The hits in the private regions that reach within `radius` bytes of a needle's own address.
std::vector<ScanHit> scan_near_for_values(const Process& process, Needles needles,
                                          std::uint64_t radius,
                                          std::optional<std::size_t> hit_limit, ScanPhase phase);

// Takes each hit for the first word of an object. Gives the first `max_objects` distinct ones that
// pass, in ascending address order.
Objects objects_among(Session& session, const std::vector<ScanHit>& hits,
                      const std::function<bool(const Object&)>& passes, std::size_t max_objects);

// The same, for the objects of one class.
Objects objects_of_class_among(Session& session, const std::vector<ScanHit>& hits,
                               layout::ClassName class_name, std::size_t max_objects);

// The same for the hits of a scan of `regions` for the class's type records.
Objects find_objects_of_class_by_type_scan(Session& session, Needles type_records,
                                           layout::ClassName class_name, Regions regions,
                                           std::size_t max_objects, ScanPhase phase);

}  // namespace voidharbor
