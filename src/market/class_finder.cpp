/*
 * Works from text to type along pointers in the reverse direction: it finds the class name in
 * memory, then the descriptions that point at the name, then the type records that point at those
 * descriptions. The addresses accepted by one stage are the needles of the next, so the order is
 * fixed. Scan hits are mere equal bytes, and the filters passed to the shared helper decide which
 * of them are real.
 */
#include "market/class_finder.h"

#include <string>

#include "anchors/anchors.h"
#include "anchors/class_records.h"
#include "layout/hashlink.h"
#include "memory/arrays.h"
#include "memory/pattern_scan.h"
#include "text/utf16.h"

namespace voidharbor {
namespace {

// 32 MiB around the known type records.
constexpr std::uint64_t home_window = 0x200'0000;
constexpr std::size_t max_home_names = 16;
constexpr std::size_t max_distant_names = 4;
constexpr std::size_t max_name_references = 256;
constexpr std::size_t max_description_references = 512;

// Class names lie near the type records of the anchors, if those are known.
std::vector<Address> find_names(Session& session, layout::ClassName class_name) {
  // HashLink keeps class names as UTF-16 text, hence the form of the needle.
  const Process& process = *session.process;
  const auto needle = utf16le_needle_bytes(class_name);
  const auto known_types = pointers_among({anchored_game_state(session).get(layout::object::type),
                                           anchored_player(session).get(layout::object::type)});

  const auto names = scan_for_pattern(process, needle,
                                      list_private_regions_near(process, known_types, home_window),
                                      max_home_names, {});
  if (!names.empty()) return names;
  // The search of all private memory accepts 4 names at most, against 16 near the anchors.
  return scan_regions_for_pattern(process, needle, RegionScope::private_only, max_distant_names,
                                  {"trade-class-name"});
}

std::vector<Address> follow_references(const Process& process, Needles needles,
                                       std::uint64_t window, std::size_t hit_limit,
                                       const std::string& phase, auto accept) {
  // The fallback depends on what the filter accepts and not on the raw hits: if ten values match
  // nearby but none is a real description, the wide search still runs.
  const auto nearby =
      accept(scan_near_for_values(process, needles, window, hit_limit, {phase + "-local"}));
  if (!nearby.empty()) return nearby;
  return accept(
      scan_regions_for_values(process, needles, RegionScope::private_only, hit_limit, {phase}));
}

}  // namespace

std::vector<Address> find_type_pointers_by_class_name(Session& session,
                                                      layout::ClassName class_name) {
  const auto descriptions = follow_references(
      *session.process, find_names(session, class_name), name_window, max_name_references,
      "trade-class-name-refs", [&](const std::vector<ScanHit>& hits) {
        // A description is kept even if its super class cannot be read.
        return descriptions_among(session, hits, UnreadableSuperClass::accept);
      });
  return follow_references(
      *session.process, descriptions, description_window, max_description_references,
      "trade-class-type-refs",
      [&](const std::vector<ScanHit>& hits) { return type_records_among(session, hits); });
}

}  // namespace voidharbor
