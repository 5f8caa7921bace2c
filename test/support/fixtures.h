// The fixtures of the tests that read a world in simulated memory.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <utility>
#include <vector>

#include "memory/object.h"
#include "memory/progress.h"
#include "memory/session_slot.h"
#include "memory/vectors.h"
#include "support/lines.h"
#include "support/simulated_system.h"
#include "world/game.h"
#include "world/world.h"

namespace voidharbor {

inline void PrintTo(Address address, std::ostream* out) { *out << format("{}", address); }
inline void PrintTo(Guid64 guid, std::ostream* out) { *out << format("{}", guid); }

namespace test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::MatchesRegex;
using ::testing::Pair;
using ::testing::SizeIs;
using ::testing::StartsWith;

using Position = LocationPositionSnapshot;

inline constexpr std::uint64_t mebibyte = 0x10'0000;

// An empty world.
class WorldTest : public ::testing::Test {
 protected:
  explicit WorldTest(Address heap_base = high_heap) : world(memory, heap_base) {}

  // The stored Session. It is attached, and its region table built, on first use.
  Session& session() { return slot.lock_or_attach().value().session; }
  const Process& process() { return *session().process; }
  Object at(Address address) { return {session(), address}; }

  SimulatedSystem system;
  SimulatedMemory& memory = system.memory;
  SessionSlot slot{system};
  World world;
};

// A running game whose anchors are already found.
class GameTest : public WorldTest {
 protected:
  GameTest() { session().anchors = {game.game_state, game.game, game.player}; }

  // The Game is checked by its Player, then asked for its status, and then for the Player again.
  void lose_player_after_its_check() {
    memory.after_read(game.status + 0x08, [this] { world.put(game.game + 0x50, null); });
  }

  const Game game = running_game(world);
};

// Keeps what a scan reports.
struct ProgressLog {
  ProgressCallback callback() {
    return [this](const ScanProgress& report) { reports.push_back(report); };
  }

  // "scanned/total regions/total hits detail" of every report, the bytes in hexadecimal.
  Lines counts() const {
    Lines lines;
    for (const ScanProgress& report : reports) {
      add_line(lines, "{:X}/{:X} {}/{} {} {}", static_cast<std::uint64_t>(report.scanned_bytes),
               static_cast<std::uint64_t>(report.total_bytes), report.regions_scanned,
               report.total_regions, report.hits, report.detail.value_or("-"));
    }
    return lines;
  }

  // "phase: detail" of the last report of each scan.
  Lines endings() const {
    Lines lines;
    for (const ScanProgress& report : reports) {
      if (report.detail && !report.detail->contains("regions")) {
        add_line(lines, "{}: {}", report.phase, *report.detail);
      }
    }
    return lines;
  }

  std::vector<ScanProgress> reports;
  ProgressSink sink{callback()};
};

// What is read of a list that is `excess` elements longer than its cap: `count`, or nothing.
inline std::size_t unless_refused(std::size_t count, std::size_t excess) {
  return excess == 0 ? count : 0;
}

// The text of a failure, or "no error".
std::string error_of(const auto& outcome) { return outcome ? "no error" : outcome.error(); }

// One member of each record of a list, or the result of one method.
auto each(const auto& list, auto member) {
  std::vector<std::remove_cvref_t<decltype(std::invoke(member, list[0]))>> values;
  for (const auto& record : list) values.push_back(std::invoke(member, record));
  return values;
}

}  // namespace test
}  // namespace voidharbor
