// The scans of which the searches for GameState and for Game are both made.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "memory/value_scan.h"

namespace voidharbor {

// The scans for one class. Each reports as "anchor:<subject> <step> <variant>".
struct AnchorScans {
  Session& session;
  ProgressSink& sink;
  std::string_view subject;
  std::string variant;

  ScanPhase phase(std::string_view step) const;

  // Where the name lies as a whole text.
  std::vector<Address> find_name(layout::ClassName class_name, RegionScope scope,
                                 std::optional<std::size_t> hit_limit = std::nullopt) const;

  // The type records of the classes that are named at `names`: looked for in the private memory
  // around them, or in all the memory of a scope.
  std::vector<Address> find_types_near(Needles names) const;
  std::vector<Address> find_types_in(RegionScope scope, Needles names) const;
};

// Tests each word that is one of `needles` as it is met, and stops at the first that passes.
std::optional<ScanHit> scan_for_instances(const Process& process, Needles needles,
                                          RegionScope scope, ScanPhase phase,
                                          const std::function<bool(const ScanHit&)>& test);

}  // namespace voidharbor
