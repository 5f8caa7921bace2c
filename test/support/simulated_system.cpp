/*
 * Simulates a process whose memory is a set of regions ordered by base address, with faults that
 * tests can switch on. An opened process holds no state but a reference to its system, so changes
 * to the memory or the faults show at once through handles that are already open, and the system
 * must outlive them. Reads pass through SimulatedMemory::read, which shortens the request, copies
 * the bytes and then runs a change that is due.
 */
#include "support/simulated_system.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace voidharbor::test {
namespace {

// Counts itself in open_handles for as long as it lives, so a test can tell whether a handle was
// released.
class SimulatedProcess final : public Process {
 public:
  explicit SimulatedProcess(const SimulatedSystem& system) : system_(system) {
    ++system_.open_handles;
  }
  ~SimulatedProcess() override { --system_.open_handles; }

  std::size_t read(Address address, std::span<std::byte> into) const override {
    return system_.memory.read(address, into);
  }
  std::vector<MemoryRegion> committed_regions() const override { return system_.memory.regions(); }
  bool is_running() const override { return system_.running; }

 private:
  const SimulatedSystem& system_;
};

}  // namespace

std::span<std::byte> SimulatedMemory::map(Address base, std::size_t size) {
  return map({.base = base, .size = size});
}

// The new bytes are zero, and a mapping with the same base is replaced. The span stays valid while
// other regions are added, because the nodes of a std::map do not move.
std::span<std::byte> SimulatedMemory::map(const MemoryRegion& region) {
  return (mappings_[region.base] = {region, std::vector<std::byte>(region.size)}).bytes;
}

// The mapping has no bytes, so the size check in copy refuses reads from it.
void SimulatedMemory::list_only(const MemoryRegion& region) { mappings_[region.base] = {region}; }

// The address must lie in a region that was mapped or listed.
MemoryRegion& SimulatedMemory::region_at(Address address) { return mapping_at(address)->region; }

void SimulatedMemory::fail_reads(Address address, std::size_t size) {
  failing_.push_back({address, size});
}

void SimulatedMemory::shorten_reads(Address address, std::size_t size) {
  shortened_[address] = size;
}

// An address holds one trigger, so a second call replaces the first. Failed reads that begin there
// count towards nth as well.
void SimulatedMemory::after_read(Address address, std::function<void()> change, int nth) {
  triggers_[address] = {nth, std::move(change)};
}

void SimulatedMemory::clear_faults() {
  failing_.clear();
  shortened_.clear();
  triggers_.clear();
}

std::size_t SimulatedMemory::read(Address address, std::span<std::byte> into) {
  ++reads;
  if (on_read) on_read(address, into.size());
  // Cuts the request before the copy, so a shortened read can succeed where the full one would
  // touch a failing byte.
  if (const auto limit = shortened_.find(address); limit != shortened_.end()) {
    into = into.first(std::min(into.size(), limit->second));
  }
  // The copy comes before the change, so this read still delivers the old bytes and the next one
  // sees the new.
  const std::size_t arrived = copy(address, into);
  if (const auto due = triggers_.find(address);
      due != triggers_.end() && --due->second.reads_left == 0) {
    // Takes the trigger out of the map before running it, so the change may set a new trigger at
    // the same address.
    triggers_.extract(due).mapped().change();
  }
  return arrived;
}

std::vector<MemoryRegion> SimulatedMemory::regions() {
  ++region_walks;
  std::vector<MemoryRegion> all;
  for (const auto& [base, mapping] : mappings_) all.push_back(mapping.region);
  return all;
}

// Steps back from the first base above the address to the last one at or below it. With bases
// 0x1000 and 0x5000, the address 0x5000 finds the second. This relies on regions that do not
// overlap.
SimulatedMemory::Mapping* SimulatedMemory::mapping_at(Address address) {
  auto above = mappings_.upper_bound(address);
  if (above == mappings_.begin()) return nullptr;
  Mapping& mapping = (--above)->second;
  return address < mapping.region.end() ? &mapping : nullptr;
}

// Copies everything or nothing: a read that runs past the end of its region gets 0 bytes, even if
// another region follows directly.
std::size_t SimulatedMemory::copy(Address address, std::span<std::byte> into) {
  const Mapping* mapping = mapping_at(address);
  if (!mapping || mapping->region.protection & (protection::guard | protection::no_access)) {
    return 0;
  }

  const std::size_t offset = address.value - mapping->region.base.value;
  if (offset + into.size() > mapping->bytes.size()) return 0;
  for (const MemoryRegion& hole : failing_) {
    // Both ranges exclude their end: with a hole at 0x10, a read of 8 bytes at 0x08 succeeds and
    // one of 9 fails.
    if (hole.base < address + into.size() && address < hole.end()) return 0;
  }
  std::memcpy(into.data(), mapping->bytes.data() + offset, into.size());
  return into.size();
}

// The pid is ignored, since there is only one process to open.
std::expected<std::unique_ptr<Process>, OpenError> SimulatedSystem::open(std::uint32_t) const {
  if (open_error) return std::unexpected(*open_error);
  return std::make_unique<SimulatedProcess>(*this);
}

}  // namespace voidharbor::test
