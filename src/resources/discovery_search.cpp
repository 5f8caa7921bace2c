/*
 * Finds a planet's discovery record from the pointers that lead to the planet. Each hit of the
 * scan may be the planet field of a record, so the words below it are tried as the record's start,
 * and a candidate must match in its planet and in the classes of both arrays. The session's cache
 * is asked before the scan and is filled only on success.
 */
#include "resources/discovery_search.h"

#include "layout/hashlink.h"
#include "layout/resources.h"
#include "memory/value_scan.h"

namespace voidharbor {
namespace {

constexpr std::uint64_t max_planet_references = 20000;
constexpr std::uint64_t max_distance_to_reference = 40;

bool is_discovery_record(const Object& candidate, Address planet) {
  namespace fields = layout::discovery_record;
  return candidate.get(fields::planet).word() == planet &&
         candidate.get(fields::common_resources).is(layout::array_bytes::guid_class) &&
         candidate.get(fields::unique_resources).is(layout::array_bytes::int_class);
}

Object record_below(Session& session, const ScanHit& reference) {
  // With words of 8 bytes this tries five starts, 8 to 40 bytes below the hit. A record whose
  // planet field lay further in would be missed, so the limit must cover that field's offset.
  for (std::uint64_t distance = layout::word_size; distance <= max_distance_to_reference;
       distance += layout::word_size) {
    const Object candidate(session, saturating_sub(reference.address, distance));
    if (is_discovery_record(candidate, reference.value)) return candidate;
  }
  return {};
}

Object scan_for_record(const Object& planet) {
  Object record;
  std::uint64_t references = 0;
  const Address needles[] = {planet.address()};
  visit_value_hits(planet.process(), needles, RegionScope::private_only, {"discovery:planet refs"},
                   [&](const ScanHit& hit) {
                     record = record_below(planet.session(), hit);
                     if (record) return Verdict::validated_hit;
                     // The 20000th reference without a record ends the scan, and the result is
                     // then empty.
                     return ++references < max_planet_references ? Verdict::go_on
                                                                 : Verdict::hit_limit_reached;
                   });
  return record;
}

}  // namespace

Object find_discovery_record(const Object& planet) {
  if (!planet) return {};
  auto& cache = planet.session().discovery_record_cache;
  if (const auto cached = cache.find(planet.address()); cached != cache.end()) {
    const Object record(planet.session(), cached->second);
    // The game may have reused the memory since, so a remembered address is checked again and
    // dropped if it no longer fits.
    if (is_discovery_record(record, planet.address())) return record;
    cache.erase(cached);
  }

  const Object record = scan_for_record(planet);
  if (record) cache[planet.address()] = record.address();
  return record;
}

}  // namespace voidharbor
