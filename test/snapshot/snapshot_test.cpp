/*
 * Runs whole scans against a simulated game and checks the status, lifecycle, warnings and search
 * diagnostics they return. The scans of one test share the session stored in its slot, so the
 * order of calls matters: scan_snapshot searches for missing anchors and stores what it finds,
 * while scan_lifecycle works with what is stored. Many tests therefore scan once, damage the
 * memory, and scan again. The fixtures based on GameTest start with the anchors already in place.
 */
#include "snapshot/snapshot.h"

#include "support/fixtures.h"
#include "world/galaxy.h"

namespace voidharbor::test {
namespace {

class SnapshotDriver : public WorldTest {
 protected:
  using WorldTest::WorldTest;

  SnapshotResult snapshot() {
    // Keeps the log to the reports of this call, so an empty log proves that the call did not
    // search.
    log.reports.clear();
    return scan_snapshot(slot, {}, log.callback());
  }
  SnapshotResult lifecycle() { return scan_lifecycle(slot, {}); }

  // Also used after a search has failed, to show that the earlier anchors and lifecycle survived
  // it.
  static void expect_anchored_in(const Game& game, const SnapshotResult& result) {
    EXPECT_EQ(result.status.game_state_address, game.game_state);
    EXPECT_EQ(result.status.game_address, game.game);
    EXPECT_EQ(result.status.player_address, game.player);
    EXPECT_EQ(result.lifecycle.phase, "in-game");
    EXPECT_EQ(result.lifecycle_confirmed, true);
  }

  ProgressLog log;
};

TEST_F(SnapshotDriver, ADeniedOpenIsToldAsAGameThatIsNotRunning) {
  const std::string reason = "OpenProcess denied for pid 4242. Run the overlay as Administrator.";
  system.admin = true;
  system.open_error = OpenError{.access_denied = true, .code = 5};

  // Both kinds of scan must tell the same story, since both need the process to be open.
  for (const SnapshotResult& result : {snapshot(), lifecycle()}) {
    EXPECT_TRUE(result.status.admin);
    // The pid stays empty although the process was listed as 4242; only the reason names it.
    EXPECT_FALSE(result.status.attached || result.status.game_running || result.status.pid);
    EXPECT_EQ(result.status.last_error, reason);
    EXPECT_EQ(result.lifecycle.phase, "not-running");
    EXPECT_EQ(result.lifecycle.reason, reason);
    EXPECT_EQ(result.lifecycle_confirmed, false);
    EXPECT_EQ(result.timings.anchor_ms + result.timings.read_ms, 0);
  }
}

TEST_F(SnapshotDriver, TheDiagnosticsDescribeTheSearchOfThisCallOnly) {
  // Four GameStates that must be rejected: one whose list of 1 system is below the minimum of 8,
  // two without a systems pointer, and one whose 8 entries are long enough but null, so that no
  // system yields a name.
  game_state(world, {null});
  for (int i = 0; i < 2; ++i) world.object("st.GameState", 0x80);
  game_state(world, Addresses(8));
  const Game game = running_game(world);

  // The search for the Game meets all five GameStates once more.
  const SnapshotResult first = snapshot();
  expect_anchored_in(game, first);
  EXPECT_TRUE(first.status.attached && first.status.game_running);
  EXPECT_EQ(first.status.pid, 4242U);
  // Five GameStates met twice make 10 candidates: 2 + 2 + 4 rejected, and the right one accepted
  // twice.
  EXPECT_EQ(first.anchor_candidate_count, 10U);
  EXPECT_EQ(first.anchor_reject_summary,
            "sampled systems named count too low: got 0, expected >= 2 (2); "
            "systems length out of range: got 1, expected 8..20000 (2); "
            "systems pointer missing: got 0x0 (4)");
  EXPECT_THAT(first.anchor_reject_examples.value(), SizeIs(8));
  EXPECT_THAT(first.anchor_accepted_candidate.value(),
              StartsWith(format("candidate={} ", game.game_state)));
  EXPECT_THAT(log.endings(), SizeIs(5));

  // The anchors still hold, so nothing is searched, and the diagnostics must be empty instead of
  // repeating those of the first call.
  const SnapshotResult second = snapshot();
  expect_anchored_in(game, second);
  EXPECT_FALSE(second.anchor_candidate_count || second.anchor_reject_summary ||
               second.anchor_reject_examples || second.anchor_accepted_candidate);
  EXPECT_THAT(log.endings(), IsEmpty());
}

TEST_F(SnapshotDriver, AnAnchorErrorIsReportedUntilASearchSucceeds) {
  const std::string error = "class name st.GameState not found in memory; game may not be loaded";
  // The world is still empty, so even the class name cannot be found.
  const SnapshotResult unloaded = snapshot();
  EXPECT_EQ(unloaded.status.last_error, error);
  EXPECT_EQ(unloaded.lifecycle.phase, "unknown");
  EXPECT_EQ(unloaded.lifecycle.reason, error);
  EXPECT_THAT(unloaded.lifecycle.validation, IsEmpty());
  EXPECT_EQ(unloaded.lifecycle_confirmed, false);

  running_game(world);
  // The game exists by now, but this call does not search, so the stored error stands until the
  // next snapshot finds the anchors.
  EXPECT_EQ(lifecycle().status.last_error, error);
  EXPECT_EQ(snapshot().status.last_error, std::nullopt);
  EXPECT_EQ(lifecycle().status.last_error, std::nullopt);
}

TEST_F(SnapshotDriver, AFailedGameStateSearchLeavesTheAnchorsAndTheLifecycleInPlace) {
  const Game game = running_game(world);
  snapshot();
  // Without its systems pointer the known GameState no longer passes validation, and the search
  // that follows finds no other.
  world.put(game.game_state + 0x78, null);
  // The flag changes after the first snapshot, yet the result must still say in-game: when the
  // GameState search fails, the lifecycle of the earlier scan stands.
  set_disposed(world, game, true);

  const SnapshotResult result = snapshot();
  expect_anchored_in(game, result);
  EXPECT_EQ(result.status.last_error,
            "found GameState type metadata but no instance passed validation");
  EXPECT_THAT(result.warnings, IsEmpty());
}

TEST_F(SnapshotDriver, AFailedGameSearchLeavesALifecycleThatIsNotConfirmed) {
  // A Game is checked by its Player at 0x50, so without that pointer the GameState is found but no
  // Game is accepted.
  world.put(running_game(world).game + 0x50, null);

  const SnapshotResult result = snapshot();
  // This failure is told as a warning, unlike a failed GameState search, which is told in
  // last_error.
  EXPECT_THAT(result.warnings, ElementsAre("active Game bridge anchor unavailable"));
  EXPECT_EQ(result.lifecycle.validation, result.warnings);
  EXPECT_EQ(result.lifecycle_confirmed, false);
  EXPECT_EQ(lifecycle().lifecycle_confirmed, false);
}

TEST_F(SnapshotDriver, AskingForTheLifecycleNeverScans) {
  const Game game = running_game(world);
  // Without stored anchors the lifecycle cannot be confirmed, and the call must give up before it
  // reads a single byte.
  EXPECT_EQ(lifecycle().lifecycle_confirmed, false);
  EXPECT_EQ(memory.reads, 0U);

  snapshot();
  memory.region_walks = 0;
  const SnapshotResult result = lifecycle();
  expect_anchored_in(game, result);
  // One walk brings the region table up to date; the two checks below show that no search for
  // anchors went with it.
  EXPECT_EQ(memory.region_walks, 1U);
  EXPECT_EQ(result.timings.anchor_ms, 0);
  EXPECT_EQ(result.anchor_candidate_count, std::nullopt);
}

// Here only the region table makes a pointer plausible, so it must keep up with the heap.
class SnapshotOfALowHeap : public SnapshotDriver {
 protected:
  SnapshotOfALowHeap() : SnapshotDriver(low_heap) {}
};

TEST_F(SnapshotOfALowHeap, SeesRegionsThatAreYoungerThanTheSession) {
  // Attaches while the heap is still empty, so the region table is first built before the game
  // exists.
  lifecycle();
  const Game game = running_game(world);
  expect_anchored_in(game, snapshot());

  // Puts the next record into a region that the last snapshot cannot have listed. The phase can
  // change only if the lifecycle scan lists the regions again before it follows the pointer.
  world.start_region();
  world.put(game.game + 0x1B0, world.record(0x10, {{0x08, std::int32_t{changing_server}}}));
  EXPECT_EQ(lifecycle().lifecycle.phase, "changing-server");
}

class PartsOfASnapshot : public GameTest {
 protected:
  // The base class has already built the game and stored its anchors when this runs.
  PartsOfASnapshot() { connect_to(world, game); }

  SnapshotResult scan() { return scan_snapshot(slot, {}, {}); }
};

TEST_F(PartsOfASnapshot, AFailedPlayerBecomesAWarning) {
  // The offset 0x78 is the 120 of the message. Only the player is lost: the other parts are still
  // read, and last_error stays empty.
  world.put(game.corpo + 0x78, null);

  const SnapshotResult result = scan();

  EXPECT_THAT(result.warnings,
              ElementsAre("player read failed: Corpo+120 does not point back to Player"));
  EXPECT_FALSE(result.player);
  EXPECT_TRUE(result.galaxy);
  EXPECT_TRUE(result.session);
  EXPECT_EQ(result.status.last_error, std::nullopt);
}

// A systems pointer lost before the scan would fail the check of the GameState and end in
// last_error. It has to vanish between that check and the reading of the galaxy to become a
// warning.
TEST_F(PartsOfASnapshot, AFailedGalaxyBecomesAWarning) {
  // The status is read once the GameState has passed its check.
  memory.after_read(game.status + 0x08, [&] { world.put(game.game_state + 0x78, null); });

  const SnapshotResult result = scan();

  EXPECT_THAT(result.warnings,
              ElementsAre("galaxy read failed: systems pointer missing at GameState+120"));
  EXPECT_FALSE(result.galaxy);
  EXPECT_TRUE(result.player);
  EXPECT_TRUE(result.session);
}

using ScanLocation = GameTest;

TEST_F(ScanLocation, SaysWhichLinkToThePersonaIsMissing) {
  world.put(game.player + 0x90, null);
  EXPECT_EQ(error_of(scan_location(slot, {})), "location unavailable");

  // The link at Player+0x90 is still null here, so the different message shows that a missing
  // Player is noticed first.
  lose_player_after_its_check();
  EXPECT_EQ(error_of(scan_location(slot, {})), "player anchor unavailable");
}

TEST_F(ScanLocation, WithCachedAnchorsNoRegionIsListedAndTheDiagnosticsStay) {
  // The 7 is a mark: a search would replace it with a count of its own.
  session().anchor_diagnostics.candidate_count = 7;
  // The fixture has already attached the session, which lists the regions, so the count starts
  // afresh here.
  memory.region_walks = 0;

  EXPECT_EQ(scan_location(slot, {}).value().label, "Ship in System 0");
  EXPECT_EQ(memory.region_walks, 0U);
  EXPECT_EQ(session().anchor_diagnostics.candidate_count, 7U);
}

}  // namespace
}  // namespace voidharbor::test
