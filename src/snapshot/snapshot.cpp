/*
 * Runs the three scans against a session that is shared behind a lock. Each scan first makes sure
 * that the slot has a live session, then locks it, and works on its anchors while the lock is
 * held. The snapshot and lifecycle scans share with_live_session, which turns a failed attach or
 * lock into a "not running" result and adds timings. The location scan returns its failures as
 * errors instead.
 */
#include "snapshot/snapshot.h"

#include <utility>

#include "anchors/anchors.h"
#include "anchors/lifecycle.h"
#include "memory/lists.h"
#include "platform/stopwatch.h"

namespace voidharbor {
namespace {

// Status keeps its defaults apart from the error, so attached and game_running are false and pid
// and addresses are absent.
SnapshotResult snapshot_not_running(const std::string& reason) {
  return {
      .status = {.last_error = reason},
      .lifecycle = {.phase = phase::not_running, .reason = reason},
      .lifecycle_confirmed = false,
  };
}

SnapshotStatus build_snapshot_status(const Session& session) {
  return {
      .attached = true,
      .game_running = true,
      .pid = session.pid,
      .game_state_address = session.anchors.game_state,
      .game_address = session.anchors.game,
      .player_address = session.anchors.player,
      .last_error = session.last_anchor_error,
  };
}

// `read` is given the time since the lock was asked for: scanLifecycle counts the wait as reading.
SnapshotResult read_under_lock(SessionSlot& slot, auto read) {
  const Stopwatch since_asked;
  // Holds the lock until this function returns; the session reference below must not outlive it.
  const auto locked = slot.lock();
  if (!locked) return snapshot_not_running(locked.error());

  Session& session = locked->session;
  SnapshotResult result = read(session, since_asked);
  // Built after the reading, which may have changed the anchors and the last error. It replaces
  // the whole status, so anything `read` put there is lost.
  result.status = build_snapshot_status(session);
  result.lifecycle_confirmed = session.lifecycle && session.anchors.game;
  return result;
}

// What scanSnapshot and scanLifecycle both do around their own reading.
SnapshotResult with_live_session(SessionSlot& slot, const SnapshotOptions& options, auto read) {
  const Stopwatch whole_call;
  const bool admin = slot.system().is_admin();

  const Stopwatch attaching;
  const auto live = slot.ensure_live(options.image_name());
  const double attach_ms = attaching.milliseconds();

  SnapshotResult result = live ? read_under_lock(slot, read) : snapshot_not_running(live.error());
  // Set here because both branches above deliver a fresh status without it.
  result.status.admin = admin;
  result.timings.attach_ms = attach_ms;
  result.timings.total_ms = whole_call.milliseconds();
  return result;
}

void add_anchor_diagnostics(const AnchorDiagnostics& diagnostics, SnapshotResult& result) {
  Lines rejects;
  // A reason that was met three times becomes "reason (3)".
  for (const auto& [reason, count] : diagnostics.rejects)
    add_line(rejects, "{} ({})", reason, count);

  // A count of zero is left absent, as when the cached anchors held and no scan was needed.
  if (diagnostics.candidate_count > 0) {
    result.anchor_candidate_count = clamp_to_u32(diagnostics.candidate_count);
  }
  result.anchor_reject_summary = joined_notes(rejects);
  if (!diagnostics.examples.empty()) result.anchor_reject_examples = diagnostics.examples;
  result.anchor_accepted_candidate = diagnostics.accepted;
}

// A part that cannot be read costs a warning, and leaves the others alone.
template <class Part>
std::optional<Part> part_or_warning(std::expected<Part, std::string> read, std::string_view name,
                                    Lines& warnings) {
  if (read) return std::move(*read);
  add_line(warnings, "{} read failed: {}", name, read.error());
  return std::nullopt;
}

// The galaxy is read even without a player. A missing player object leaves the player absent and
// adds no warning here, while a failed read of one does.
void read_parts(Session& session, SnapshotResult& result) {
  result.galaxy = part_or_warning(read_galaxy_systems(session), "galaxy", result.warnings);
  if (const Object player = anchored_player(session)) {
    result.player = part_or_warning(read_player_snapshot(player), "player", result.warnings);
  }
  result.session = read_server_session(session);
}

SnapshotResult take_snapshot(Session& session, const ProgressCallback& progress) {
  SnapshotResult result;

  const Stopwatch anchoring;
  refresh_region_table(session);
  // Cleared first, or a call that needs no scan would report the candidates of an earlier one.
  session.anchor_diagnostics = {};
  const auto anchored = ensure_anchors(session, result.warnings, ProgressSink(progress));
  // Written on success too, which wipes the error of an earlier call.
  session.last_anchor_error = anchored ? std::nullopt : std::optional(anchored.error());
  result.timings.anchor_ms = anchoring.milliseconds();

  // Without a known lifecycle the phase is unknown, and the anchor error, if there is one, serves
  // as the reason.
  result.lifecycle = session.lifecycle.value_or(
      LifecycleInfo{.phase = phase::unknown, .reason = session.last_anchor_error});
  add_anchor_diagnostics(session.anchor_diagnostics, result);

  const Stopwatch reading;
  if (anchored) read_parts(session, result);
  result.timings.read_ms = reading.milliseconds();
  return result;
}

// The stopwatch was started before the lock was requested, so read_ms covers the wait, the region
// refresh and the recheck. anchor_ms stays 0.
SnapshotResult take_lifecycle(Session& session, const Stopwatch& reading) {
  refresh_region_table(session);
  SnapshotResult result;
  result.lifecycle = recheck_anchors(session, result.warnings);
  result.timings.read_ms = reading.milliseconds();
  return result;
}

}  // namespace

SnapshotResult scan_snapshot(SessionSlot& slot, const SnapshotOptions& options,
                             const ProgressCallback& progress) {
  // The lock wait is not passed on: take_snapshot times its own two stages, so the wait shows up
  // in total_ms alone.
  return with_live_session(slot, options, [&](Session& session, const Stopwatch& /*since_asked*/) {
    return take_snapshot(session, progress);
  });
}

SnapshotResult scan_lifecycle(SessionSlot& slot, const SnapshotOptions& options) {
  return with_live_session(slot, options, take_lifecycle);
}

std::expected<LocationSnapshot, std::string> scan_location(SessionSlot& slot,
                                                           const SnapshotOptions& options) {
  const auto live = slot.ensure_live(options.image_name());
  if (!live) return std::unexpected(live.error());
  const auto locked = slot.lock();
  if (!locked) return std::unexpected(locked.error());

  Session& session = locked->session;
  // ensure_anchors needs somewhere to put its warnings, but this result has no room for them and
  // they are dropped.
  Lines unreported;
  const auto anchored = ensure_anchors(session, unreported);
  if (!anchored) return std::unexpected(anchored.error());
  // Anchoring can succeed without a player, so this needs its own check.
  if (!session.anchors.player) return std::unexpected("player anchor unavailable");

  auto location = read_persona_location(anchored_player(session));
  if (!location) return std::unexpected("location unavailable");
  return std::move(*location);
}

}  // namespace voidharbor
