/*
 * Describes the result of a whole snapshot as script sees it. SnapshotResult is the root, with
 * status, lifecycle, timings and warnings first, then galaxy, player and session. Two shape
 * headers are enough, since the galaxy and player ones bring in those for company, ships, bases,
 * resources, places and inventory.
 */
#pragma once

#include "js/shape.h"
#include "js/shapes/galaxy.h"
#include "js/shapes/player.h"
#include "snapshot/snapshot.h"

namespace voidharbor::js {

// There is no combined key for readiness, so script has to weigh the flags itself. admin, attached
// and pid are spelled as in AttachResult.
template <>
inline constexpr auto shape<SnapshotStatus> = Shape{
    Key{"admin", &SnapshotStatus::admin},
    Key{"attached", &SnapshotStatus::attached},
    Key{"gameRunning", &SnapshotStatus::game_running},
    Key{"pid", &SnapshotStatus::pid},
    Key{"gameStateAddress", &SnapshotStatus::game_state_address},
    Key{"gameAddress", &SnapshotStatus::game_address},
    Key{"playerAddress", &SnapshotStatus::player_address},
    Key{"lastError", &SnapshotStatus::last_error},
};

template <>
inline constexpr auto shape<LifecycleInfo> = Shape{
    Key{"phase", &LifecycleInfo::phase},
    Key{"validation", &LifecycleInfo::validation},
    Key{"gameStatus", &LifecycleInfo::game_status},
    Key{"gameStatusIndex", &LifecycleInfo::game_status_index},
    Key{"gameDisposed", &LifecycleInfo::game_disposed},
    Key{"reason", &LifecycleInfo::reason},
};

// The unit is part of the key, so a member that changes unit needs a new key. totalMs is stored,
// not summed here: 5, 20 and 100 with a total of 130 pass unaltered.
template <>
inline constexpr auto shape<SnapshotTimings> = Shape{
    Key{"attachMs", &SnapshotTimings::attach_ms},
    Key{"anchorMs", &SnapshotTimings::anchor_ms},
    Key{"readMs", &SnapshotTimings::read_ms},
    Key{"totalMs", &SnapshotTimings::total_ms},
};

// serverId and sid, like regionCode and region, are separate members with no fallback between
// them.
template <>
inline constexpr auto shape<ServerSessionInfo> = Shape{
    Key{"validation", &ServerSessionInfo::validation},
    Key{"serverName", &ServerSessionInfo::server_name},
    Key{"realmId", &ServerSessionInfo::realm_id},
    Key{"regionCode", &ServerSessionInfo::region_code},
    Key{"region", &ServerSessionInfo::region},
    Key{"playMode", &ServerSessionInfo::play_mode},
    Key{"serverId", &ServerSessionInfo::server_id},
    Key{"sid", &ServerSessionInfo::sid},
    Key{"userId", &ServerSessionInfo::user_id},
    Key{"paramsAddress", &ServerSessionInfo::params_address},
    Key{"dataAddress", &ServerSessionInfo::data_address},
};

// An empty std::optional leaves its key out, so script must test for such a key before reading
// into it. If galaxy is optional, the seven keys after it must be too.
template <>
inline constexpr auto shape<SnapshotResult> = Shape{
    Key{"status", &SnapshotResult::status},
    Key{"lifecycle", &SnapshotResult::lifecycle},
    Key{"timings", &SnapshotResult::timings},
    Key{"warnings", &SnapshotResult::warnings},
    Key{"galaxy", &SnapshotResult::galaxy},
    Key{"player", &SnapshotResult::player},
    Key{"session", &SnapshotResult::session},
    Key{"anchorCandidateCount", &SnapshotResult::anchor_candidate_count},
    Key{"anchorRejectSummary", &SnapshotResult::anchor_reject_summary},
    Key{"anchorRejectExamples", &SnapshotResult::anchor_reject_examples},
    Key{"anchorAcceptedCandidate", &SnapshotResult::anchor_accepted_candidate},
    Key{"lifecycleConfirmed", &SnapshotResult::lifecycle_confirmed},
};

}  // namespace voidharbor::js
