// The exports scanSnapshot and scanLifecycle. Whatever goes wrong on the game's side is told in
// their result.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "memory/progress.h"
#include "memory/session_slot.h"
#include "snapshot/options.h"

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
  std::optional<std::uint32_t> anchor_candidate_count;
  std::optional<std::string> anchor_reject_summary;
  std::optional<Lines> anchor_reject_examples;
  std::optional<std::string> anchor_accepted_candidate;
  std::optional<bool> lifecycle_confirmed;  // always set; optional so that its key comes last
};

// `progress`, which may be empty, hears of the anchor scans. It is called under the lock.
SnapshotResult scan_snapshot(SessionSlot& slot, const SnapshotOptions& options,
                             const ProgressCallback& progress);

// Never scans, and so is cheap enough to poll.
SnapshotResult scan_lifecycle(SessionSlot& slot, const SnapshotOptions& options);

}  // namespace voidharbor
