/*
 * Checks how a session's GameState, Game and Player anchors are found, kept and dropped as the
 * objects in a simulated game world change. Tests rewire the world's pointers, then call ensure,
 * which may search for anchors, or recheck, which asks for a full scan when one is stale. They
 * compare the anchors, the lifecycle and the warnings afterwards. The links they rewire sit at
 * GameState+0x78, Game+0x48 and Game+0x50.
 */
#include "anchors/anchors.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

class Anchors : public GameTest {
 protected:
  std::string ensure() { return error_of(ensure_anchors(session(), warnings, log.sink)); }
  LifecycleInfo recheck() { return recheck_anchors(session(), warnings); }

  // GameState, Game and Player, with null for one that is not set.
  Addresses anchors() {
    const AnchorSet& set = session().anchors;
    return {set.game_state.value_or(null), set.game.value_or(null), set.player.value_or(null)};
  }

  // Gathers over all calls within one test, so the checks on it also cover earlier steps.
  Lines warnings;
  ProgressLog log;
};

TEST_F(Anchors, ThatStillHoldNeedNoScanButTheLifecycleAndPlayerAreReadAnew) {
  set_disposed(world, game, true);
  EXPECT_EQ(ensure(), "Game object is disposed; likely back in main menu");
  // A disposed game is an error, yet its GameState and Game anchors survive; the player alone is
  // dropped.
  EXPECT_THAT(anchors(), ElementsAre(game.game_state, game.game, null));
  EXPECT_EQ(session().lifecycle.value().phase, "main-menu");

  const Address newcomer = player(world, "uid-2", "Grace");
  // The new player is linked while the game is still disposed, so the next call must read the
  // pointer again instead of restoring the old player.
  world.put(game.game + 0x50, newcomer);
  set_disposed(world, game, false);
  EXPECT_EQ(ensure(), "no error");
  EXPECT_THAT(anchors(), ElementsAre(game.game_state, game.game, newcomer));
  EXPECT_EQ(session().lifecycle.value().phase, "in-game");

  EXPECT_THAT(warnings, IsEmpty());
  // No scan endings and no candidates show that both calls managed with the cached anchors.
  EXPECT_THAT(log.endings(), IsEmpty());
  EXPECT_EQ(session().anchor_diagnostics.candidate_count, 0U);
}

TEST_F(Anchors, ANewGameStateHasItsGameSearchedForEvenIfTheOldOneWouldDo) {
  const Address state = game_state(world, game.systems);
  // The old GameState loses its link while Game points to the new one, so the cached pair no
  // longer fits together.
  world.put(game.game_state + 0x78, null);
  world.put(game.game + 0x48, state);

  EXPECT_EQ(ensure(), "no error");
  EXPECT_THAT(anchors(), ElementsAre(state, game.game, game.player));
  EXPECT_THAT(log.endings(), Contains("anchor:Game+GameState (fused): validated hit"));
}

TEST_F(Anchors, FollowTheGameFromAGameStateThatIsLeftOverButStillValid) {
  const Address state = game_state(world, game.systems);
  // Unlike the test before, the old GameState keeps its own link; only the Game's pointer tells
  // which one is current.
  world.put(game.game + 0x48, state);

  EXPECT_EQ(ensure(), "no error");
  EXPECT_THAT(anchors(), ElementsAre(state, game.game, game.player));
}

TEST_F(Anchors, AreClearedWhenNoGameHasAPlayer) {
  const std::string reason = "active Game bridge anchor unavailable";
  // A marker outside the three anchors: it must still be there after they are cleared.
  session().anchors.marketplace = unmapped;
  world.put(game.game + 0x50, null);

  EXPECT_EQ(ensure(), reason);
  EXPECT_THAT(warnings, ElementsAre(reason));
  EXPECT_THAT(anchors(), ElementsAre(null, null, null));
  EXPECT_EQ(session().anchors.marketplace, unmapped);

  const LifecycleInfo lifecycle = session().lifecycle.value();
  EXPECT_EQ(lifecycle.phase, "unknown");
  EXPECT_THAT(lifecycle.validation, ElementsAre(reason));
  EXPECT_EQ(lifecycle.reason, reason);
}

TEST_F(Anchors, APlayerThatVanishesAfterTheGameWasAcceptedIsOnlyAWarning) {
  // Null gives the "missing" warning, and an object of another class gives "did not resolve".
  for (const Address replacement : {null, game.corpo}) {
    // Restores the player that the previous round's hook replaced, so that the Game is acceptable
    // again.
    world.put(game.game + 0x50, game.player);
    // Swaps the pointer just after it is read, between accepting the Game and resolving its
    // player. Offset 0x50 is the 80 in the warnings.
    memory.after_read(game.game + 0x50, [&] { world.put(game.game + 0x50, replacement); });

    EXPECT_EQ(ensure(), "no error");
    EXPECT_THAT(anchors(), ElementsAre(game.game_state, game.game, null));
  }
  EXPECT_THAT(warnings, ElementsAre("Game+80 player pointer missing",
                                    "Game+80 did not resolve to st.Player"));
}

TEST_F(Anchors, ARecheckIgnoresThePlayerUnlessTheGameIsNotBeingPlayed) {
  world.put(game.game + 0x50, null);
  EXPECT_EQ(recheck().phase, "in-game");
  // The cached player stays although the pointer is now null, because the game is still being
  // played.
  EXPECT_THAT(anchors(), ElementsAre(game.game_state, game.game, game.player));

  set_status(world, game, disconnected);
  EXPECT_EQ(recheck().phase, "disconnected");
  EXPECT_EQ(session().lifecycle.value().phase, "disconnected");
  EXPECT_THAT(anchors(), ElementsAre(game.game_state, game.game, null));
}

TEST_F(Anchors, ARecheckDropsWhatIsStaleAndSaysSoOnce) {
  const auto expect_waiting_for = [&](const std::string& anchor) {
    // Two rechecks in a row must give the same answer, while the warnings at the end show that the
    // second adds none.
    for (const LifecycleInfo& info : {recheck(), recheck()}) {
      EXPECT_EQ(info.phase, "unknown");
      EXPECT_THAT(info.validation, ElementsAre(anchor + " anchor unavailable"));
      EXPECT_EQ(info.reason, "Waiting for memory anchors; full scan will locate " + anchor);
    }
    EXPECT_FALSE(session().lifecycle);
  };
  // Gives the session a lifecycle first, so that finding none later proves it was cleared.
  recheck();

  world.put(game.game + 0x48, null);
  expect_waiting_for("Game");
  // Losing the Game takes the player with it but leaves the GameState.
  EXPECT_THAT(anchors(), ElementsAre(game.game_state, null, null));

  // Repairs the link and anchors again, since the next step needs a full set to lose.
  world.put(game.game + 0x48, game.game_state);
  ASSERT_EQ(ensure(), "no error");
  world.put(game.game_state + 0x78, null);
  expect_waiting_for("GameState");
  // A stale GameState takes the other two anchors down as well.
  EXPECT_THAT(anchors(), ElementsAre(null, null, null));

  // Four rechecks on stale or missing anchors leave two warnings, one for each anchor lost.
  EXPECT_THAT(warnings, ElementsAre("cached Game anchor is stale; waiting for full scan",
                                    "cached GameState anchor is stale; waiting for full scan"));
}

}  // namespace
}  // namespace voidharbor::test
