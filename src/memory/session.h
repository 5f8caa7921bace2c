// The attachment to one game process, with all that is remembered between calls.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "memory/pointers.h"
#include "platform/system.h"
#include "text/lines.h"

namespace voidharbor {

inline constexpr std::string_view default_image_name = "Voidharbor.exe";

inline std::string_view image_name_or_default(const std::optional<std::string>& process_name) {
  return process_name ? *process_name : default_image_name;
}

// The objects from which everything else is reached.
struct AnchorSet {
  std::optional<Address> game_state;
  std::optional<Address> game;
  std::optional<Address> player;
  std::optional<Address> marketplace;
};

// How the GameState candidates of the anchor search fared.
struct AnchorDiagnostics {
  Lines examples;
  std::optional<std::string> accepted;
  std::uint64_t candidate_count = 0;
  std::map<std::string, std::uint64_t> rejects;  // by reason
};

struct LifecycleInfo {
  std::string_view phase;
  Lines validation;
  std::optional<std::string_view> game_status;
  std::optional<std::int32_t> game_status_index;
  std::optional<bool> game_disposed;
  std::optional<std::string> reason;
};

struct Session {
  std::unique_ptr<Process> process;
  std::uint32_t pid = 0;
  std::string image_name;  // as the caller spelt it
  RegionTable region_table;

  AnchorSet anchors;
  AnchorDiagnostics anchor_diagnostics;
  std::optional<std::string> last_anchor_error;
  std::optional<LifecycleInfo> lifecycle;

  std::vector<Address> gamestate_type_candidates;
  std::unordered_map<Address, std::string> class_name_cache;         // by type record
  std::map<std::string, std::size_t, std::less<>> class_slot_cache;  // by the child's class
  std::unordered_map<Address, Address> discovery_record_cache;       // by planet
};

// Opens the first process with this image name, whatever its letter case.
std::expected<Session, std::string> attach_to_process(const System& system,
                                                      std::string_view image_name);

void refresh_region_table(Session& session);

}  // namespace voidharbor
