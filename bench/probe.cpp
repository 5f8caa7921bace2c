// The benchmark's native half. It is preloaded into Node.js, so that every read of the game passes
// through it: it can record the reads of a call, and make them again with nothing around them. It
// also runs the scans that no export runs alone, in a Session of its own.
#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "js/exports.h"
#include "js/shapes/attachment.h"
#include "layout/game.h"
#include "market/full_scan/visible_values.h"
#include "memory/pattern_scan.h"
#include "memory/value_scan.h"
#include "text/utf16.h"

namespace voidharbor::bench {
namespace {

struct Read {
  pid_t pid;
  iovec remote;
};

struct Recording {
  bool running = false;
  std::vector<Read> reads;
  std::vector<std::byte> buffer;  // as large as the largest read
} recording;

void start_recording(const System&) { recording = {.running = true}; }

// Returns the size of each read.
std::vector<double> stop_recording(const System&) {
  recording.running = false;
  std::vector<double> sizes;
  for (const Read& read : recording.reads) {
    sizes.push_back(static_cast<double>(read.remote.iov_len));
    if (read.remote.iov_len > recording.buffer.size()) recording.buffer.resize(read.remote.iov_len);
  }
  return sizes;
}

void replay_reads(const System&) {
  for (const Read& read : recording.reads) {
    const iovec local{recording.buffer.data(), read.remote.iov_len};
    syscall(SYS_process_vm_readv, read.pid, &local, 1UL, &read.remote, 1UL, 0UL);
  }
}

// Has the kernel list the regions, and does not look at its answer.
void walk_regions(const System&, std::uint32_t pid) {
  const int maps = open(format("/proc/{}/maps", pid).c_str(), O_RDONLY);
  std::array<char, 4096> block;
  while (read(maps, block.data(), block.size()) > 0) continue;
  close(maps);
}

// Each scan returns the number of its hits.
std::uint32_t scan_for_class_name(SessionSlot& slot) {
  const auto needle = utf16le_needle_bytes(std::string(layout::game_state::class_name) + '\0');
  const auto [lock, session] = slot.lock().value();
  return scan_regions_for_pattern(*session.process, needle, RegionScope::all, std::nullopt, {})
      .size();
}

std::uint32_t scan_for_values(SessionSlot& slot, std::uint32_t needle_count) {
  const auto [lock, session] = slot.lock().value();
  // Addresses from all over the heap, like the words around them: no test of a range rules those
  // words out.
  const Regions heap = list_readable_regions(*session.process, RegionScope::private_only);
  std::vector<Address> needles;
  for (std::size_t i = 0; i < needle_count; ++i) {
    needles.push_back(heap[i * heap.size() / needle_count].base + 0x28 * (i + 1));
  }
  return scan_regions_for_values(*session.process, needles, RegionScope::all, std::nullopt, {})
      .size();
}

// This one returns its report.
Lines scan_for_visible_values(SessionSlot& slot) {
  const auto [lock, session] = slot.lock().value();
  return visible_value_pattern_scan(
      session, list_scannable_regions(*session.process, RegionScope::private_only));
}

using js::callback;

constexpr js::Export exports[] = {
    {"startRecording", "start_recording", callback<start_recording>},
    {"stopRecording", "stop_recording", callback<stop_recording>},
    {"replayReads", "replay_reads", callback<replay_reads>},
    {"walkRegions", "walk_regions", callback<walk_regions>},
    {"attach", "attach", callback<attach>},
    {"scanForClassName", "scan_for_class_name", callback<scan_for_class_name>},
    {"scanForValues", "scan_for_values", callback<scan_for_values>},
    {"scanForVisibleValues", "scan_for_visible_values", callback<scan_for_visible_values>},
};

}  // namespace
}  // namespace voidharbor::bench

extern "C" NAPI_MODULE_EXPORT ssize_t process_vm_readv(pid_t pid, const iovec* local,
                                                       unsigned long local_count,
                                                       const iovec* remote,
                                                       unsigned long remote_count,
                                                       unsigned long flags) noexcept {
  using voidharbor::bench::recording;
  if (recording.running) recording.reads.push_back({pid, *remote});
  return syscall(SYS_process_vm_readv, pid, local, local_count, remote, remote_count, flags);
}

extern "C" NAPI_MODULE_EXPORT napi_value napi_register_module_v1(napi_env env, napi_value exports) {
  return voidharbor::js::register_exports(env, exports, voidharbor::bench::exports);
}
