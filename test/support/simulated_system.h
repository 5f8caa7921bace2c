// A system with one process, whose memory fails in whatever way a test asks for.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/system.h"
#include "world/world.h"

namespace voidharbor::test {

class SimulatedMemory : public Heap {
 public:
  std::span<std::byte> map(Address base, std::size_t size) override;
  std::span<std::byte> map(const MemoryRegion& region);

  // A region that the walk lists but that holds no bytes, so it may be of any size.
  void list_only(const MemoryRegion& region);

  // To change the protection or the type of the region that holds `address`.
  MemoryRegion& region_at(Address address);

  // Every read that touches one of these bytes fails.
  void fail_reads(Address address, std::size_t size = 1);

  // Every read that begins at `address` succeeds with at most `size` bytes.
  void shorten_reads(Address address, std::size_t size);

  // Runs `change` once, after the `nth` read from now on that begins at `address`.
  void after_read(Address address, std::function<void()> change, int nth = 1);

  void clear_faults();

  std::size_t read(Address address, std::span<std::byte> into);
  std::vector<MemoryRegion> regions();

  std::function<void(Address, std::size_t size)> on_read;
  std::size_t reads = 0;
  std::size_t region_walks = 0;

 private:
  struct Mapping {
    MemoryRegion region;
    std::vector<std::byte> bytes;
  };
  struct Trigger {
    int reads_left;
    std::function<void()> change;
  };

  Mapping* mapping_at(Address address);
  std::size_t copy(Address address, std::span<std::byte> into);

  std::map<Address, Mapping> mappings_;
  std::vector<MemoryRegion> failing_;
  std::map<Address, std::size_t> shortened_;
  std::map<Address, Trigger> triggers_;
};

struct SimulatedSystem : System {
  bool is_admin() const override { return admin; }
  std::vector<ProcessEntry> list_processes() const override { return processes; }
  std::expected<std::unique_ptr<Process>, OpenError> open(std::uint32_t pid) const override;

  mutable SimulatedMemory memory;
  std::vector<ProcessEntry> processes{{4242, "Voidharbor.exe"}};
  std::optional<OpenError> open_error;
  bool admin = false;
  bool running = true;
  mutable int open_handles = 0;
};

}  // namespace voidharbor::test
