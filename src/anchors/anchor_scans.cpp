/*
 * Follows a class backwards from its name to its type records, and from those to an instance. What
 * one scan finds becomes the needles of the next: the name's address leads to descriptions, and
 * theirs lead to type records. Hits are checked between the scans, so that words which merely look
 * like references do not lead on.
 */
#include "anchors/anchor_scans.h"

#include <cstdint>
#include <utility>

#include "anchors/class_records.h"
#include "memory/pattern_scan.h"
#include "text/utf16.h"

namespace voidharbor {
namespace {

// `scan` takes the needles, how near to them their references usually lie, and the step's name.
std::vector<Address> follow_names_to_types(Session& session, Needles names, auto scan) {
  const std::vector<Address> descriptions = descriptions_among(
      session, scan(names, name_window, "name refs"), UnreadableSuperClass::refuse);
  return type_records_among(session, scan(descriptions, description_window, "type refs"));
}

}  // namespace

// The result points at `sink`, so the sink must outlive the scan. Subject "Game", step "instances"
// and variant "private" give "anchor:Game instances private".
ScanPhase AnchorScans::phase(std::string_view step) const {
  return {format("anchor:{} {} {}", subject, step, variant), &sink};
}

std::vector<Address> AnchorScans::find_name(layout::ClassName class_name, RegionScope scope,
                                            std::optional<std::size_t> hit_limit) const {
  // The zero at the end of the needle keeps a longer name that merely begins with this one from
  // matching.
  return scan_regions_for_pattern(*session.process,
                                  utf16le_needle_bytes(std::string(class_name) + '\0'), scope,
                                  hit_limit, phase("class name"));
}

std::vector<Address> AnchorScans::find_types_near(Needles names) const {
  return follow_names_to_types(
      session, names, [&](Needles needles, std::uint64_t window, std::string_view step) {
        return scan_near_for_values(*session.process, needles, window, std::nullopt, phase(step));
      });
}

std::vector<Address> AnchorScans::find_types_in(RegionScope scope, Needles names) const {
  return follow_names_to_types(
      session, names, [&](Needles needles, std::uint64_t /*window*/, std::string_view step) {
        return scan_regions_for_values(*session.process, needles, scope, std::nullopt, phase(step));
      });
}

std::optional<ScanHit> scan_for_instances(const Process& process, Needles needles,
                                          RegionScope scope, ScanPhase phase,
                                          const std::function<bool(const ScanHit&)>& test) {
  std::optional<ScanHit> accepted;
  // `test` sees each hit until one passes, so a test that returns false can still gather hits on
  // the way.
  visit_value_hits(process, needles, scope, std::move(phase), [&](const ScanHit& hit) {
    if (test(hit)) accepted = hit;
    return accepted ? Verdict::validated_hit : Verdict::go_on;
  });
  return accepted;
}

}  // namespace voidharbor
