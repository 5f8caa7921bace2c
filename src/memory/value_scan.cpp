/*
 * Scans regions for words equal to one of a set of needles, and turns the hits into objects. The
 * scans differ in the regions they choose and the order they give them, and all end in walk_words,
 * which shows each hit to a judge that either lets the walk go on or ends it. The object functions
 * then treat hit addresses as object starts, drop repeats and keep those that pass a test.
 */
#include "memory/value_scan.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <unordered_set>
#include <utility>

#include "memory/needle_set.h"

namespace voidharbor {
namespace {

// Not every word that holds a type record begins an object: other types refer to it too.
constexpr std::size_t hits_allowed_per_object = 8;

using Judge = std::function<Verdict(const ScanHit&)>;

void walk_words(const Process& process, Needles wanted, Regions regions,
                format_string<std::size_t, std::size_t> opening, ScanPhase phase,
                const Judge& judge) {
  const NeedleSet needles(wanted);
  // Formatted here because the next statement moves `regions` away, after which its size is lost.
  const std::string opening_detail = format(opening, regions.size(), needles.size());
  const ChunkWalk walk{std::move(regions), 0, std::move(phase), opening_detail};

  walk_chunks(process, walk, [&](const Chunk& chunk, std::uint64_t& hits) {
    // The distance to the first aligned word: a chunk at 0x1003 starts at offset 5, one at 0x1008
    // at offset 0. The negation wraps, but the remainder stays right because 8 divides the
    // unsigned range.
    std::size_t offset = -chunk.address.value % layout::word_size;
    // An offset at or past the chunk's size means that no needle is left. Any other must have a
    // whole word behind it, since the copy below takes eight bytes.
    while ((offset = needles.find_next(chunk.bytes, offset)) < chunk.bytes.size()) {
      ScanHit hit{.address = chunk.address + offset};
      std::memcpy(&hit.value.value, &chunk.bytes[offset], layout::word_size);
      // Counted before the judge is asked, so the hit that ends the walk is included.
      ++hits;
      if (const Verdict verdict = judge(hit); verdict != Verdict::go_on) return verdict;
      offset += layout::word_size;
    }
    return Verdict::go_on;
  });
}

// The judge keeps a reference to `hits`, so that vector must outlive the walk.
Judge collect_into(std::vector<ScanHit>& hits, std::optional<std::size_t> hit_limit) {
  return [&hits, hit_limit](const ScanHit& hit) {
    hits.push_back(hit);
    // An absent limit never equals a size, so the walk then runs to its end. With a limit of 3,
    // the third hit is stored first and then stops the walk.
    return hits.size() == hit_limit ? Verdict::hit_limit_reached : Verdict::go_on;
  };
}

}  // namespace

void visit_value_hits(const Process& process, Needles needles, RegionScope scope, ScanPhase phase,
                      const Judge& judge) {
  // Returns before the regions are listed, which would walk the address space for nothing.
  if (needles.empty()) return;
  walk_words(process, needles, list_regions_by_scan_priority(process, scope),
             "{} regions, {} needles", std::move(phase), judge);
}

std::vector<ScanHit> scan_regions_for_values(const Process& process, Needles needles,
                                             RegionScope scope,
                                             std::optional<std::size_t> hit_limit,
                                             ScanPhase phase) {
  std::vector<ScanHit> hits;
  visit_value_hits(process, needles, scope, std::move(phase), collect_into(hits, hit_limit));
  return hits;
}

std::vector<ScanHit> scan_local_regions_for_values(const Process& process, Needles needles,
                                                   Regions regions,
                                                   std::optional<std::size_t> hit_limit,
                                                   ScanPhase phase) {
  if (needles.empty() || regions.empty()) return {};
  // The regions are walked in the order given, so this sort puts the hits in address order. With a
  // limit, the hits kept are those at the lowest addresses.
  std::ranges::sort(regions, {},
                    [](const MemoryRegion& region) { return std::pair(region.base, region.size); });
  std::vector<ScanHit> hits;
  walk_words(process, needles, std::move(regions), "{} local regions, {} needles", std::move(phase),
             collect_into(hits, hit_limit));
  return hits;
}

std::vector<ScanHit> scan_near_for_values(const Process& process, Needles needles,
                                          std::uint64_t radius,
                                          std::optional<std::size_t> hit_limit, ScanPhase phase) {
  // The needles serve twice, as the words to look for and as the centres around which regions are
  // chosen.
  return scan_local_regions_for_values(process, needles,
                                       list_private_regions_near(process, needles, radius),
                                       hit_limit, std::move(phase));
}

Objects objects_among(Session& session, const std::vector<ScanHit>& hits,
                      const std::function<bool(const Object&)>& passes, std::size_t max_objects) {
  Objects objects;
  std::unordered_set<Address> seen;
  for (const ScanHit& hit : hits) {
    // The cap applies in hit order, before the sort below. The result is therefore the first
    // objects met, not those with the lowest addresses.
    if (objects.size() == max_objects) break;
    const Object object = Object::unchecked(session, hit.address);
    // An address is noted before the test, so a repeated hit is tested once, whether it passed or
    // not.
    if (seen.insert(hit.address).second && passes(object)) objects.push_back(object);
  }
  std::ranges::sort(objects, {}, &Object::address);
  return objects;
}

Objects objects_of_class_among(Session& session, const std::vector<ScanHit>& hits,
                               layout::ClassName class_name, std::size_t max_objects) {
  return objects_among(
      session, hits, [&](const Object& object) { return object.is(class_name); }, max_objects);
}

Objects find_objects_of_class_by_type_scan(Session& session, Needles type_records,
                                           layout::ClassName class_name, Regions regions,
                                           std::size_t max_objects, ScanPhase phase) {
  // The limit bounds hits, not objects: for 10 objects the scan stops after 80 hits. Fewer objects
  // than asked for therefore do not prove that no more exist.
  const auto hits =
      scan_local_regions_for_values(*session.process, type_records, std::move(regions),
                                    max_objects * hits_allowed_per_object, std::move(phase));
  return objects_of_class_among(session, hits, class_name, max_objects);
}

}  // namespace voidharbor
