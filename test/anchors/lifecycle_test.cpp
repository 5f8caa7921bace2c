/*
 * Tests how the state of a found Game is turned into a phase for display. The disposed flag is
 * considered before the status, so a disposed Game always means the main menu; otherwise the name
 * of the status decides. Beside the phase, the result keeps the raw index, a reason and a list of
 * validation lines, which the tests compare to see how far the reading got.
 */
#include "anchors/lifecycle.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

class Lifecycle : public GameTest {
 protected:
  LifecycleInfo read() { return read_lifecycle(at(game.game)); }

  const std::string game_line = format("Game={}", game.game);
  const std::string status_line = format("Game+432 status={}", game.status);
};

TEST_F(Lifecycle, TheStatusOfALiveGameDecidesThePhase) {
  const std::pair<std::string, std::string> statuses[] = {
      {"Connecting", "connecting"},     {"Reconnecting", "connecting"},
      {"Initializing", "loading"},      {"Active", "in-game"},
      {"Disconnected", "disconnected"}, {"ChangingServer", "changing-server"},
  };
  // The position in the table is the index stored in memory, so the order of the rows matters.
  for (std::int32_t index = 0; const auto& [name, phase] : statuses) {
    world.put(game.status + 0x08, index);

    const LifecycleInfo info = read();
    EXPECT_EQ(info.phase, phase);
    EXPECT_EQ(info.game_status, name);
    // The increment sits in the last use of the index, so the checks above still see the value
    // written for this round.
    EXPECT_EQ(info.game_status_index, index++);
    EXPECT_EQ(info.game_disposed, false);
    EXPECT_EQ(info.reason.value_or(""), phase == "in-game" ? "" : "GameStatus is " + name);
    EXPECT_THAT(info.validation, ElementsAre(game_line, "Game+40 isDisposed=false", status_line,
                                             "GameStatus=" + name));
  }
}

TEST_F(Lifecycle, ADisposedGameIsInTheMainMenuWhateverItsStatus) {
  set_disposed(world, game, true);
  EXPECT_EQ(read().phase, "main-menu");
  EXPECT_THAT(read().validation,
              ElementsAre(game_line, "Game+40 isDisposed=true", status_line, "GameStatus=Active"));

  // Even without a status pointer the disposed flag is enough.
  world.put(game.game + 0x1B0, null);
  EXPECT_EQ(read().phase, "main-menu");
  EXPECT_EQ(read().reason, "Game object is disposed; likely back in main menu");
}

TEST_F(Lifecycle, OnlyTheActiveStatusNeedsAReadableDisposedFlag) {
  // Neither value counts as true or false. An Active status is then not trusted to mean in-game,
  // and the phase stays unknown.
  for (const std::int32_t garbage : {2, -1}) {
    world.put(game.game + 0x28, garbage);
    const LifecycleInfo info = read();
    EXPECT_EQ(info.phase, "unknown");
    EXPECT_EQ(info.game_disposed, std::nullopt);
    EXPECT_EQ(info.reason, "GameStatus is Active");
    EXPECT_EQ(info.validation.at(1), "Game+40 isDisposed unreadable");
  }

  // The flag still holds -1 here, yet a status other than Active gets its phase.
  set_status(world, game, initializing);
  EXPECT_EQ(read().phase, "loading");
}

TEST_F(Lifecycle, AStatusThatCannotBeNamedIsUnavailable) {
  // The index is kept if it could be read, even if it has no name: 6 is one past the last status.
  // For unmapped the last line is the pointer itself, since no index could be read behind it.
  const struct {
    Address status;
    std::optional<std::int32_t> index;
    std::string last_line;
  } cases[] = {
      {null, {}, "Game+432 status pointer missing"},
      {unmapped, {}, "Game+432 status=0x3FF00000000"},
      {world.record(0x10, {{0x08, 6}}), 6, "GameStatus index 6 unknown"},
      {world.record(0x10, {{0x08, -1}}), -1, "GameStatus index -1 unknown"},
  };
  for (const auto& expected : cases) {
    world.put(game.game + 0x1B0, expected.status);

    const LifecycleInfo info = read();
    EXPECT_EQ(info.phase, "unknown");
    EXPECT_EQ(info.game_status, std::nullopt);
    EXPECT_EQ(info.game_status_index, expected.index);
    EXPECT_EQ(info.reason, "GameStatus is unavailable");
    EXPECT_EQ(info.validation.back(), expected.last_line);
  }
}

}  // namespace
}  // namespace voidharbor::test
