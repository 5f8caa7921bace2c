/*
 * Checks how an export wraps a report: it attaches through a shared slot, finds the anchors,
 * writes the header lines chosen by flags, then any warnings, then the report. The tests change
 * the fake system or memory and compare the lines that come out. The session stays in the slot
 * between calls, so the order of calls within a test matters.
 */
#include "diagnostics/debug_frame.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using namespace header;

Lines plain_report(Session&) { return {"report"}; }
Lines query_report(Session&, const PlanetQuery& query) { return {"needle " + query.needle}; }

class DebugFrame : public WorldTest {
 protected:
  Lines run(unsigned header_lines) { return run_debug_export(slot, header_lines, plain_report); }

  // The anchors stand with a warning only if the Player goes between two looks at it.
  void lose_player_during_next_call() {
    // An earlier hook may have left null here, so the pointer is put back first; the new hook
    // clears it right after the next read.
    world.put(game.game + 0x50, game.player);
    session().anchors = {game.game_state, game.game, game.player};
    memory.after_read(game.game + 0x50, [&] { world.put(game.game + 0x50, null); });
  }

  const Game game = running_game(world);
  const std::string game_state_line = format("GameState={}", game.game_state);
  const std::string game_line = format("Game={}", game.game);
  const std::string player_line = format("Player={}", game.player);
  const std::string warning = "Game+80 player pointer missing";
};

TEST_F(DebugFrame, AttachesAndAnchorsAndPutsTheChosenLinesBeforeTheReport) {
  // The fixture's member game hides the flag of the same name, hence header::game.
  EXPECT_THAT(run(pid | header::game_state | header::game | header::player | warnings),
              ElementsAre("pid=4242", game_state_line, game_line, player_line, "report"));
  EXPECT_THAT(run(pid | header::game), ElementsAre("pid=4242", game_line, "report"));
  EXPECT_THAT(run(header::game_state), ElementsAre(game_state_line, "report"));
  EXPECT_THAT(run(none), ElementsAre("report"));
}

TEST_F(DebugFrame, WarningsFollowTheHeaderOrAreDropped) {
  lose_player_during_next_call();
  EXPECT_THAT(run(header::player | warnings), ElementsAre("Player=<none>", warning, "report"));
  lose_player_during_next_call();
  EXPECT_THAT(run(header::player), ElementsAre("Player=<none>", "report"));
}

TEST_F(DebugFrame, AFailureIsTheOnlyLineEvenForAnEmptyQuery) {
  const auto expect_only = [&](const std::string& line) {
    EXPECT_THAT(run(pid | warnings), ElementsAre(line));
    // An empty query alone gives "query is empty"; a failure to attach or to find the anchors must
    // come before that.
    EXPECT_THAT(query_export<query_report>(slot, ""), ElementsAre(line));
  };
  const auto processes = std::exchange(system.processes, {});
  expect_only("Voidharbor.exe not running");
  EXPECT_EQ(error_of(slot.lock()), "not attached");

  system.processes = processes;
  world.put(game.game + 0x50, null);
  expect_only("anchor failed: active Game bridge anchor unavailable");
}

TEST_F(DebugFrame, UsesAStoredSessionAsItIs) {
  system.processes.push_back({77, "Other.exe"});
  ASSERT_TRUE(slot.ensure_live("Other.exe"));
  // Anything a first export still has to do happens here, before the counter is reset.
  run(none);
  system.running = false;
  memory.region_walks = 0;

  EXPECT_THAT(run(pid), ElementsAre("pid=77", "report"));
  EXPECT_EQ(memory.region_walks, 0U);
}

TEST_F(DebugFrame, AQueryIsCheckedBeforeAnyLineIsWritten) {
  lose_player_during_next_call();
  EXPECT_THAT(query_export<query_report>(slot, " New TERRA\t"),
              ElementsAre("pid=4242", game_state_line, warning, "needle new terra"));
  lose_player_during_next_call();
  // The player is lost here too, yet no header or warning appears, so the blank check comes first.
  // A no-break space counts as blank.
  EXPECT_THAT(query_export<query_report>(slot, " \u00A0\n"), ElementsAre("query is empty"));
}

TEST_F(DebugFrame, TheMenuExportUsesItsNameOnlyToAttach) {
  const auto menu = [&](std::optional<std::string> name) {
    return menu_export<plain_report>(slot, name);
  };
  system.processes = {{77, "Other.exe"}};

  EXPECT_THAT(menu(std::nullopt), ElementsAre("Voidharbor.exe not running"));
  // An empty name is taken as given, while a missing one becomes Voidharbor.exe.
  EXPECT_THAT(menu(""), ElementsAre(" not running"));
  EXPECT_THAT(menu("Other.exe"), ElementsAre("pid=77", "report"));
  // The slot already holds pid 77, so a name that matches no process has no effect.
  EXPECT_THAT(menu("nobody.exe"), ElementsAre("pid=77", "report"));
}

TEST_F(DebugFrame, TheMenuExportLearnsOfNewRegionsAndLeavesTheAnchorsAlone) {
  // The session must exist before the mapping, so that its region table does not know low_heap
  // yet.
  session();
  memory.map(low_heap, 0x1000);
  ASSERT_FALSE(at(low_heap));

  menu_export<plain_report>(slot, std::nullopt);
  EXPECT_TRUE(at(low_heap));
  EXPECT_EQ(session().anchors.game_state, std::nullopt);
}

}  // namespace
}  // namespace voidharbor::test
