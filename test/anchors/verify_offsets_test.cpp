/*
 * Tests the report that attaches to the game, finds the anchors and checks them again for display.
 * Its success depends only on attaching and on the search: faults found by the later checks become
 * lines of the report, but leave it ok. The fixture compares whole reports, so the order of the
 * lines is part of what is tested.
 */
#include "anchors/verify_offsets.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

class VerifyOffsets : public WorldTest {
 protected:
  void expect_report(bool ok, const Lines& lines) {
    const VerifyOffsetsResult result = verify_offsets(slot);
    EXPECT_EQ(result.ok, ok);
    EXPECT_EQ(result.lines, lines);
  }

  // These lines open each report that got as far as finding its anchors; the tests add what the
  // later checks say.
  Lines anchored(const Lines& rest) const {
    Lines lines{"admin=false", "pid=4242", format("GameState={}", game.game_state),
                format("Game={}", game.game)};
    add_lines(lines, rest);
    return lines;
  }

  const Game game = running_game(world);
  const std::string player_line = format("Player={}", game.player);
};

TEST_F(VerifyOffsets, AttachesAndListsTheAnchorsAndThePlayerChain) {
  world.put(game.storage + 0x88, 3);

  // The Player appears twice, once as an anchor and once as the first line of its verified chain.
  expect_report(true, anchored({player_line, "GameState validation ok", player_line,
                                format("Corpo={} creditsRaw=123456", game.corpo),
                                format("PlayerProgress={} nxt=42", game.progress),
                                format("PlayerStorage={} content=0x0 count=3", game.storage)}));
}

TEST_F(VerifyOffsets, IsOkEvenWithABrokenPlayerChain) {
  world.put(game.corpo + 0x78, null);

  expect_report(true, anchored({player_line, "GameState validation ok",
                                "Corpo+120 does not point back to Player"}));
}

TEST_F(VerifyOffsets, IsOkEvenWhenTheAnchorsDecayDuringTheCall) {
  // The anchors are set beforehand and still sound when the call begins. The hook runs after the
  // Player pointer has been read once, so that read gets the good value and the later ones meet
  // the damage.
  session().anchors = {game.game_state, game.game, game.player};
  memory.after_read(game.game + 0x50, [&] {
    world.put(game.game + 0x50, null);
    world.put(game.game_state + 0x78, null);
  });

  expect_report(true, anchored({"Player=<none>", "GameState validation failed",
                                "Game+80 player pointer missing"}));
}

TEST_F(VerifyOffsets, FailsWithTheErrorOfTheAttachOrOfTheSearchAndItsWarnings) {
  system.admin = true;
  system.open_error = OpenError{.access_denied = true, .code = 5};
  expect_report(
      false, {"admin=true", "OpenProcess denied for pid 4242. Run the overlay as Administrator."});

  // Now attaching works and the pid is listed, but the Game has no Player, so the search fails.
  // Its message comes twice, as the error and as a warning.
  system.open_error.reset();
  world.put(game.game + 0x50, null);
  expect_report(false, {"admin=true", "pid=4242", "active Game bridge anchor unavailable",
                        "active Game bridge anchor unavailable"});
  EXPECT_EQ(session().last_anchor_error, std::nullopt) << "only a snapshot keeps its error";
}

}  // namespace
}  // namespace voidharbor::test
