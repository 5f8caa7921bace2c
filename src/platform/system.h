// All that the add-on asks of the operating system about another process. Nothing here can change
// that process. The vocabulary is that of Windows, which the other implementations imitate.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/address.h"

namespace voidharbor {

namespace protection {
inline constexpr std::uint32_t no_access = 0x01;
inline constexpr std::uint32_t read_only = 0x02;
inline constexpr std::uint32_t read_write = 0x04;
inline constexpr std::uint32_t write_copy = 0x08;
inline constexpr std::uint32_t execute_read = 0x20;
inline constexpr std::uint32_t execute_read_write = 0x40;
inline constexpr std::uint32_t execute_write_copy = 0x80;
inline constexpr std::uint32_t access_mask = 0xFF;
inline constexpr std::uint32_t guard = 0x100;
}  // namespace protection

enum class RegionType : std::uint32_t {
  private_memory = 0x20000,
  mapped = 0x40000,
  image = 0x1000000,
};

struct MemoryRegion {
  Address base;
  std::uint64_t size = 0;
  std::uint32_t protection = protection::read_write;
  RegionType type = RegionType::private_memory;

  constexpr Address end() const { return saturating_add(base, size); }
};

// A process opened for reading. Destroying it closes the handle.
class Process {
 public:
  Process() = default;
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  virtual ~Process() = default;

  // One read. Returns how many bytes arrived: 0 when it failed, as it does when any part of the
  // range is unreadable.
  virtual std::size_t read(Address address, std::span<std::byte> into) const = 0;

  // In ascending address order, readable or not.
  virtual std::vector<MemoryRegion> committed_regions() const = 0;

  virtual bool is_running() const = 0;
};

struct ProcessEntry {
  std::uint32_t pid;
  std::string image_name;
};

struct OpenError {
  bool access_denied;
  std::uint32_t code;
};

class System {
 public:
  virtual ~System() = default;

  virtual bool is_admin() const = 0;

  // Best effort, for our own process: without the privilege most games can still be opened.
  virtual void enable_debug_privilege() const {}

  // In the system's order; empty when they cannot be listed.
  virtual std::vector<ProcessEntry> list_processes() const = 0;

  virtual std::expected<std::unique_ptr<Process>, OpenError> open(std::uint32_t pid) const = 0;
};

// The system that this binary was built for.
const System& native_system();

}  // namespace voidharbor
