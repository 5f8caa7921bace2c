/*
 * Checks the filter between a scan and the listener for its progress: which reports get through,
 * and how the numbers in them are bounded.
 */
#include "memory/progress.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using namespace std::chrono_literals;

TEST(Progress, AReportPassesOnlyWhenItIsNewsSinceTheLastThatPassed) {
  // Time and bytes are compared with the last report that passed. The one at 99 ms passes, so an
  // unchanged count has to wait until 199 ms; 198 ms is too early. A clock that runs backwards
  // lets nothing through, while a drop from 8 to 0 is news after 1 ms.
  const struct {
    std::string phase;
    std::uint64_t of_1600;  // 8 are half a percent
    std::chrono::milliseconds time;
    std::optional<std::string> detail;
    bool passes;
  } steps[] = {
      {"", 0, 0ms, {}, true},       {"", 7, 99ms, {}, false},
      {"", 8, 99ms, {}, true},      {"", 8, 198ms, {}, false},
      {"", 8, 199ms, {}, true},     {"", 8, 199ms, "scan complete", true},
      {"next", 8, 199ms, {}, true}, {"next", 8, 0ms, {}, false},
      {"next", 0, 200ms, {}, true},
  };
  ProgressLog log;
  for (const auto& step : steps) {
    // The log is emptied but the sink is kept, because its memory of earlier steps is what is
    // tested.
    log.reports.clear();
    log.sink.report_scan_progress(step.phase, {.scanned_bytes = step.of_1600, .total_bytes = 1600},
                                  step.detail, ProgressSink::Clock::time_point(step.time));
    EXPECT_THAT(log.reports, SizeIs(step.passes ? 1 : 0)) << "step " << &step - steps;
  }
}

TEST(Progress, PercentagesAndCountsAreCappedButBytesAreNot) {
  // This is 2^32 + 1, so a count merely cut to 32 bits would show 1 instead of the maximum.
  constexpr std::uint64_t huge = 0x1'0000'0001;
  ProgressLog log;
  log.sink.report_scan_progress("a", {.scanned_bytes = 5});
  log.sink.report_scan_progress("b", {.scanned_bytes = 1, .total_bytes = 8});
  log.sink.report_scan_progress("c", {2 * huge, huge, huge, huge, huge});

  EXPECT_THAT(each(log.reports, &ScanProgress::percent), ElementsAre(0, 12.5, 100));
  EXPECT_EQ(log.counts().back(), "200000002/100000001 4294967295/4294967295 4294967295 -");
}

}  // namespace
}  // namespace voidharbor::test
