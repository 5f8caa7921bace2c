/*
 * Checks the report that walks the doubles in the GameState object and labels those that could be
 * a clock, a throttle, a speed or an epoch time. The range a number falls in decides its label and
 * how it is printed.
 */
#include "diagnostics/game_clock.h"

#include <limits>

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

class GameClock : public WorldTest {
 protected:
  Lines report() {
    session().anchors.game_state = state;
    return game_clock_report(session());
  }

  // Makes the word at 0x600 readable, so that its absence from the report can come from the limit
  // alone.
  const Address state = world.record(0x608);
  const std::string header = format("GameState={}", state);
};

TEST_F(GameClock, NeedsTheGameState) {
  EXPECT_THAT(game_clock_report(session()), ElementsAre("no GameState anchor"));
}

TEST_F(GameClock, LabelsANumberByItsSize) {
  // 4999999.123456 is rounded to four decimals and 0.0666667 is padded to eight; the other two
  // labels print as many digits as the number needs.
  const std::pair<double, std::string> cases[] = {
      {100'000.5, "100000.5000   <-- game-time? (time)"},
      {4'999'999.123456, "4999999.1235   <-- game-time? (time)"},
      {0.06660001, "0.06660001   <-- throttleTime(0.066667)"},
      {0.0666667, "0.06666670   <-- throttleTime(0.066667)"},
      {1, "1   <-- gameSpeed?(=1.0)"},
      {1.000001, "1.000001   <-- gameSpeed?(=1.0)"},
      {0.9999995, "0.9999995   <-- gameSpeed?(=1.0)"},
      {1e12 + 0.5, "1000000000000.5   <-- epoch-ms (worldTimeReference?)"},
      {1.99e13, "19900000000000   <-- epoch-ms (worldTimeReference?)"},
  };
  for (const auto& [value, text] : cases) {
    world.put(state + 0xA0, value);
    EXPECT_THAT(report(), ElementsAre(header, "f64 +0xA0 = " + text));
  }
}

TEST_F(GameClock, PassesOverTheBoundsAndWhatIsNoPositiveNumber) {
  using Limits = std::numeric_limits<double>;
  // Near 1 the two edges differ: 0.999999 is passed over here, while 1.000001 is labelled above. A
  // changed comparison must keep both.
  for (const double value : {1e5, 5e6, 0.0666, 0.0667, 0.999999, 1e12, 2e13, -1.0, -2e5,
                             Limits::infinity(), Limits::quiet_NaN()}) {
    world.put(state + 0xA0, value);
    EXPECT_THAT(report(), ElementsAre(header)) << value;
  }
}

TEST_F(GameClock, LooksAtEveryReadableWordAfterTheTypeAndBelow0x600) {
  world.set(state, {{0, 1.0}, {0x08, 1.0}, {0x10, 1.0}, {0x18, 1.0}, {0x5F8, 1.0}, {0x600, 1.0}});
  memory.fail_reads(state + 0x10);
  // Seven of eight bytes count as no number, and neither bad word ends the walk: 0x5F8 is still
  // reported.
  memory.shorten_reads(state + 0x18, 7);

  EXPECT_THAT(report(), ElementsAre(header, "f64 +0x8 = 1   <-- gameSpeed?(=1.0)",
                                    "f64 +0x5F8 = 1   <-- gameSpeed?(=1.0)"));
}

}  // namespace
}  // namespace voidharbor::test
