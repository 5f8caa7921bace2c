// How a long scan tells its caller where it stands.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace voidharbor {

// What the callback is given.
struct ScanProgress {
  bool active = true;
  std::string phase;
  double percent = 0;
  double scanned_bytes = 0;
  double total_bytes = 0;
  std::uint32_t regions_scanned = 0;
  std::uint32_t total_regions = 0;
  std::uint32_t hits = 0;
  std::optional<std::string> detail;
};

using ProgressCallback = std::function<void(const ScanProgress&)>;

struct ScanCounters {
  std::uint64_t scanned_bytes = 0;
  std::uint64_t total_bytes = 0;
  std::uint64_t regions_scanned = 0;
  std::uint64_t total_regions = 0;
  std::uint64_t hits = 0;
};

// Passes reports on to a callback, though not so many that they slow the scan. Without a callback
// it drops them.
class ProgressSink {
 public:
  using Clock = std::chrono::steady_clock;

  ProgressSink() = default;
  explicit ProgressSink(ProgressCallback callback) : callback_(std::move(callback)) {}

  // A report with a detail marks the start or the end of a scan, and is never held back.
  void report_scan_progress(const std::string& phase, const ScanCounters& counters,
                            std::optional<std::string> detail = std::nullopt,
                            Clock::time_point now = Clock::now());

 private:
  struct Report {
    std::string phase;
    double percent;
    Clock::time_point time;
  };

  bool is_news(const Report& report) const;

  ProgressCallback callback_;
  std::optional<Report> last_passed_;
};

}  // namespace voidharbor
