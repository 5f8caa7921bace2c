/*
 * Thins out the reports of a running scan. Each is turned into a percentage and compared with the
 * last one passed on, and goes to the callback if it carries a detail or differs enough. A report
 * held back leaves the remembered one unchanged, so small steps add up until they count.
 */
#include "memory/progress.h"

#include <algorithm>
#include <cmath>

#include "memory/lists.h"

namespace voidharbor {
namespace {

constexpr std::chrono::milliseconds quiet_time{100};
constexpr double noticeable_percent = 0.5;

}  // namespace

// Within one phase and 100 ms, a step from 10.0 to 10.3 percent is dropped and one to 10.5 passes.
bool ProgressSink::is_news(const Report& report) const {
  return !last_passed_ || report.phase != last_passed_->phase ||
         report.time - last_passed_->time >= quiet_time ||
         std::abs(report.percent - last_passed_->percent) >= noticeable_percent;
}

void ProgressSink::report_scan_progress(const std::string& phase, const ScanCounters& counters,
                                        std::optional<std::string> detail, Clock::time_point now) {
  if (!callback_) return;
  const auto scanned = static_cast<double>(counters.scanned_bytes);
  const auto total = static_cast<double>(counters.total_bytes);
  // A total of zero gives 0 percent instead of a division by zero, and a count beyond the total
  // stays at 100.
  const Report report{phase, total == 0 ? 0 : std::min(scanned / total * 100, 100.0), now};
  if (!detail && !is_news(report)) return;

  last_passed_ = report;
  callback_({
      .phase = phase,
      .percent = report.percent,
      .scanned_bytes = scanned,
      .total_bytes = total,
      .regions_scanned = clamp_to_u32(counters.regions_scanned),
      .total_regions = clamp_to_u32(counters.total_regions),
      .hits = clamp_to_u32(counters.hits),
      .detail = std::move(detail),
  });
}

}  // namespace voidharbor
