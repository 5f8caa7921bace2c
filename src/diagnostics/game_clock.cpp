/*
 * Reads the GameState at each offset of its field range as a double and prints only the values
 * whose size suggests a clock, each with a guess at its meaning.
 */
#include "diagnostics/game_clock.h"

#include <cmath>

#include "anchors/anchors.h"
#include "layout/game.h"
#include "text/numbers.h"

namespace voidharbor {
namespace {

// The ranges do not overlap, so the order of the tests does not affect the result. Their limits
// are exclusive: 100'000 itself is not reported, 100'001 is. A NaN fails every comparison and
// gives nothing.
std::optional<std::string> classify_clock_value(double value) {
  const auto between = [&](double low, double high) { return value > low && value < high; };
  if (between(100'000, 5'000'000)) return fixed(value, 4) + "   <-- game-time? (time)";
  if (between(0.0666, 0.0667)) return fixed(value, 8) + "   <-- throttleTime(0.066667)";
  if (std::abs(value - 1) < 0.000001) return shortest(value) + "   <-- gameSpeed?(=1.0)";
  if (between(1e12, 2e13)) return shortest(value) + "   <-- epoch-ms (worldTimeReference?)";
  return std::nullopt;
}

}  // namespace

Lines game_clock_report(Session& session) {
  const Object game_state = anchored_game_state(session);
  if (!game_state) return {"no GameState anchor"};

  Lines lines{format("GameState={}", game_state.address())};
  for (const std::uint64_t offset : layout::game_state::all_fields.offsets()) {
    if (const auto text =
            game_state.get(layout::Field<double>{offset}).and_then(classify_clock_value)) {
      add_line(lines, "f64 +0x{:X} = {}", offset, *text);
    }
  }
  return lines;
}

}  // namespace voidharbor
