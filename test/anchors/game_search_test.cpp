/*
 * Runs the search for the live Game against a simulated memory full of near misses and checks both
 * the result and the order of scans that led to it. The search starts with one fused pass over
 * private memory, for the known GameState and for objects of its type. If that fails, it looks for
 * references to other GameStates it met, then follows the chain from class name to instances,
 * first in private and then in all memory. The log endings pin down where each test leaves this
 * sequence.
 */
#include "anchors/game_search.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

// Each test adds the live Game behind these decoys: one without a Player, one whose Player is
// something else, one whose GameState is emptied, and a view that has a Game's fields.
class GameSearch : public WorldTest {
 protected:
  GameSearch() {
    // The members are built before this body runs, so the Game of the running world already exists
    // and turns into the first decoy here.
    world.put(game.game + 0x50, null);
    world.put(new_game(game.game_state) + 0x50, game.corpo);
    new_game(game_state(world, {}));
    // The fields stay right and only the type in the first word changes, so nothing but a class
    // check can reject this object.
    world.put(new_game(game.game_state), world.type("ui.GameView"));
    session().gamestate_type_candidates = {world.type("st.GameState")};
  }

  Address new_game(Address state) {
    return world.object("Game", 0x400, {{0x48, state}, {0x50, game.player}});
  }

  // What the world allocates next lies in a region that is not private.
  void enter_shared_memory() {
    world.start_region();
    memory.region_at(world.allocate(8)).type = RegionType::mapped;
  }

  // The Game and its GameState, or nothing.
  Addresses search() {
    const auto found = find_game(session(), game.game_state, log.sink);
    return found ? Addresses{found->game, found->game_state} : Addresses{};
  }

  const Game game = running_game(world);
  ProgressLog log;
};

TEST_F(GameSearch, OnePassFindsTheGameOfTheKnownGameState) {
  // This Game is complete, but its GameState is not the one passed in, so the search must go past
  // it to the live one.
  new_game(game_state(world, game.systems));
  const Address live = new_game(game.game_state);

  EXPECT_THAT(search(), ElementsAre(live, game.game_state));
  EXPECT_THAT(log.endings(), ElementsAre("anchor:Game+GameState (fused): validated hit"));
  // The two needles are the known GameState and its type. The seven hits are four references to
  // that GameState, from three decoys and the live Game, and the type words of three GameStates.
  EXPECT_THAT(log.counts(),
              ElementsAre("0/40000 0/1 0 1 regions, 2 needles", "40000/40000 1/1 7 validated hit"));
}

TEST_F(GameSearch, TheGameOfAnotherGameStateIsFoundWithTypesRecoveredForThisCallOnly) {
  // With no remembered types, the search must first recover the GameState type through its class
  // name, or the fused scan could not notice the second GameState.
  session().gamestate_type_candidates.clear();
  const Address state = game_state(world, game.systems);
  const Address live = new_game(state);

  EXPECT_THAT(search(), ElementsAre(live, state));
  EXPECT_THAT(log.endings(),
              ElementsAre("anchor:GameState class name (fused): hit limit reached",
                          "anchor:GameState name refs local (recover): scan complete",
                          "anchor:GameState type refs local (recover): scan complete",
                          "anchor:Game+GameState (fused): scan complete",
                          "anchor:Game refs (multi): validated hit"));
  // The recovered types must not leak into the session.
  EXPECT_THAT(session().gamestate_type_candidates, IsEmpty());
}

TEST_F(GameSearch, WithoutAPrivateClassNameTheGameStateIsTheOnlyNeedle) {
  session().gamestate_type_candidates.clear();
  // This takes the class name out of private memory along with the GameState. The new region is
  // private again, so the live Game can still be met by its reference to the known address.
  memory.region_at(game.game_state).type = RegionType::mapped;
  world.start_region();
  const Address live = new_game(game.game_state);

  EXPECT_THAT(search(), ElementsAre(live, game.game_state));
  EXPECT_THAT(log.endings(), ElementsAre("anchor:GameState class name (fused): scan complete",
                                         "anchor:Game+GameState (fused): validated hit"));
}

TEST_F(GameSearch, AGameWhoseGameStateNoScanMeetsIsFoundByItsClass) {
  // The Game is allocated first, while memory is still private, and gets its GameState only after
  // that has been placed in shared memory.
  const Address live = new_game(null);
  enter_shared_memory();
  const Address state = game_state(world, game.systems);
  world.put(live + 0x48, state);

  EXPECT_THAT(search(), ElementsAre(live, state));
  EXPECT_THAT(log.endings(), ElementsAre("anchor:Game+GameState (fused): scan complete",
                                         "anchor:Game class name private: scan complete",
                                         "anchor:Game name refs private: scan complete",
                                         "anchor:Game type refs private: scan complete",
                                         "anchor:Game instances private: validated hit"));
  // The two candidates are the known GameState and the emptied one. The GameState reached through
  // the Game's own field is checked too, but does not add to the count.
  EXPECT_EQ(session().anchor_diagnostics.candidate_count, 2U) << "only the fused scan records";
}

TEST_F(GameSearch, AGameOutsidePrivateMemoryIsFoundLast) {
  // A second sound GameState in private memory makes the scan for references run; without one, as
  // in the test above, it is left out.
  game_state(world, game.systems);
  enter_shared_memory();
  const Address live = new_game(game.game_state);

  EXPECT_THAT(search(), ElementsAre(live, game.game_state));
  EXPECT_THAT(log.endings(), ElementsAre("anchor:Game+GameState (fused): scan complete",
                                         "anchor:Game refs (multi): scan complete",
                                         "anchor:Game class name private: scan complete",
                                         "anchor:Game name refs private: scan complete",
                                         "anchor:Game type refs private: scan complete",
                                         "anchor:Game instances private: scan complete",
                                         "anchor:Game class name all: scan complete",
                                         "anchor:Game name refs all: scan complete",
                                         "anchor:Game type refs all: scan complete",
                                         "anchor:Game instances all: validated hit"));
}

TEST_F(GameSearch, AChainThatComesOutEmptySkipsItsLaterScans) {
  // Cuts the link from the description of Game to its name. The name is still found, but nothing
  // refers to it, so the scans for types and instances have nothing to look for.
  world.put(world.word(world.type("Game") + 0x08) + 0x10, null);

  EXPECT_THAT(search(), IsEmpty());
  EXPECT_THAT(log.endings(), ElementsAre("anchor:Game+GameState (fused): scan complete",
                                         "anchor:Game class name private: scan complete",
                                         "anchor:Game name refs private: scan complete",
                                         "anchor:Game class name all: scan complete",
                                         "anchor:Game name refs all: scan complete"));
}

}  // namespace
}  // namespace voidharbor::test
