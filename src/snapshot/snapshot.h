// The exports scanSnapshot, scanLifecycle and scanLocation: the three that notice a game that has
// exited or was started again.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "memory/progress.h"
#include "memory/session_slot.h"
#include "places/location.h"
#include "snapshot/galaxy/galaxy.h"
#include "snapshot/options.h"
#include "snapshot/player.h"
#include "snapshot/server_session.h"

namespace voidharbor {

struct SnapshotStatus {
  bool admin = false;
  bool attached = false;
  bool game_running = false;
  std::optional<std::uint32_t> pid;
  std::optional<Address> game_state_address;
  std::optional<Address> game_address;
  std::optional<Address> player_address;
  std::optional<std::string> last_error;
};

struct SnapshotTimings {
  double attach_ms = 0;
  double anchor_ms = 0;
  double read_ms = 0;
  double total_ms = 0;
};

struct SnapshotResult {
  SnapshotStatus status;
  LifecycleInfo lifecycle;
  SnapshotTimings timings;
  Lines warnings;
  std::optional<GalaxySnapshot> galaxy;
  std::optional<PlayerSnapshot> player;
  std::optional<ServerSessionInfo> session;
  std::optional<std::uint32_t> anchor_candidate_count;
  std::optional<std::string> anchor_reject_summary;
  std::optional<Lines> anchor_reject_examples;
  std::optional<std::string> anchor_accepted_candidate;
  std::optional<bool> lifecycle_confirmed;  // always set; optional so that its key comes last
};

// Whatever goes wrong on the game's side is told in the result, here and in `scan_lifecycle`.
// `progress`, which may be empty, hears of the anchor scans. It is called under the lock.
SnapshotResult scan_snapshot(SessionSlot& slot, const SnapshotOptions& options,
                             const ProgressCallback& progress);

// Never scans, and so is cheap enough to poll.
SnapshotResult scan_lifecycle(SessionSlot& slot, const SnapshotOptions& options);

std::expected<LocationSnapshot, std::string> scan_location(SessionSlot& slot,
                                                           const SnapshotOptions& options);

}  // namespace voidharbor
