// Stands in for Windows, so that the whole add-on runs at native speed where it is developed.
#include "platform/system.h"

#include <fcntl.h>
#include <sys/uio.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>
#include <utility>

namespace voidharbor {
namespace {

class Descriptor {
 public:
  Descriptor(int directory, const std::string& path)
      : number_(openat(directory, path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
  ~Descriptor() {
    if (*this) close(number_);
  }

  explicit operator bool() const { return number_ >= 0; }
  Descriptor open(const std::string& name) const { return {number_, name}; }

  // Empty when the file could not be opened.
  std::string contents() const {
    std::string text;
    std::array<char, 4096> block;
    for (ssize_t count; (count = read(number_, block.data(), block.size())) > 0;) {
      text.append(block.data(), static_cast<std::size_t>(count));
    }
    return text;
  }

 private:
  int number_;
};

// It names this very process for as long as it is open, even when the pid is given out again.
Descriptor open_process_directory(std::uint32_t pid) {
  return {AT_FDCWD, "/proc/" + std::to_string(pid)};
}

// Removes the text up to the next `separator` from `rest`, and returns it.
std::string_view take_until(std::string_view& rest, char separator) {
  const std::string_view taken = rest.substr(0, rest.find(separator));
  rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
  return taken;
}

// 0 when the text is no number.
std::uint64_t parse_number(std::string_view text, int base) {
  std::uint64_t number = 0;
  std::from_chars(text.begin(), text.end(), number, base);
  return number;
}

std::uint32_t protection_of(std::string_view permissions) {
  if (permissions.starts_with("rwx")) return protection::execute_read_write;
  if (permissions.starts_with("r-x")) return protection::execute_read;
  if (permissions.starts_with("rw")) return protection::read_write;
  return permissions.starts_with('r') ? protection::read_only : protection::no_access;
}

RegionType type_of(std::string_view permissions, bool anonymous) {
  if (permissions.ends_with('s')) return RegionType::mapped;
  return anonymous ? RegionType::private_memory : RegionType::image;
}

// A line of the maps file: "start-end permissions offset device inode path".
MemoryRegion parse_mapping(std::string_view line) {
  const std::uint64_t start = parse_number(take_until(line, '-'), 16);
  const std::uint64_t end = parse_number(take_until(line, ' '), 16);
  const std::string_view permissions = take_until(line, ' ');
  take_until(line, ' ');
  take_until(line, ' ');
  const bool anonymous = take_until(line, ' ') == "0";
  return {{start}, end - start, protection_of(permissions), type_of(permissions, anonymous)};
}

class LinuxProcess final : public Process {
 public:
  LinuxProcess(std::uint32_t pid, Descriptor directory)
      : pid_(static_cast<pid_t>(pid)), directory_(std::move(directory)) {}

  std::size_t read(Address address, std::span<std::byte> into) const override {
    const iovec local{into.data(), into.size()};
    const iovec remote{reinterpret_cast<void*>(address.value), into.size()};
    const ssize_t arrived = process_vm_readv(pid_, &local, 1, &remote, 1, 0);
    return std::cmp_equal(arrived, into.size()) ? into.size() : 0;
  }

  std::vector<MemoryRegion> committed_regions() const override {
    const std::string maps = directory_.open("maps").contents();
    std::vector<MemoryRegion> regions;
    for (std::string_view rest = maps; !rest.empty();) {
      const MemoryRegion region = parse_mapping(take_until(rest, '\n'));
      if (region.base <= last_user_address) regions.push_back(region);
    }
    return regions;
  }

  bool is_running() const override {
    // "pid (name) state ...", where the name may hold parentheses itself.
    const std::string stat = directory_.open("stat").contents();
    const std::size_t name_end = stat.rfind(") ");
    if (name_end == std::string::npos) return false;
    const char state = stat[name_end + 2];
    return state != 'Z' && state != 'X';
  }

 private:
  pid_t pid_;
  Descriptor directory_;
};

std::unexpected<OpenError> last_open_error() {
  return std::unexpected(OpenError{.access_denied = errno == EACCES || errno == EPERM,
                                   .code = static_cast<std::uint32_t>(errno)});
}

class LinuxSystem final : public System {
 public:
  bool is_admin() const override { return geteuid() == 0; }

  std::vector<ProcessEntry> list_processes() const override {
    std::vector<ProcessEntry> processes;
    std::error_code unlisted;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", unlisted)) {
      const auto pid =
          static_cast<std::uint32_t>(parse_number(entry.path().filename().c_str(), 10));
      if (pid == 0) continue;
      // Zombies and kernel threads have no command line.
      const std::string command_line = open_process_directory(pid).open("cmdline").contents();
      const std::filesystem::path program = command_line.substr(0, command_line.find('\0'));
      if (!program.empty()) processes.push_back({pid, program.filename()});
    }
    return processes;
  }

  std::expected<std::unique_ptr<Process>, OpenError> open(std::uint32_t pid) const override {
    Descriptor directory = open_process_directory(pid);
    // Opening "mem" takes the same right as process_vm_readv.
    if (!directory || !directory.open("mem")) return last_open_error();
    return std::make_unique<LinuxProcess>(pid, std::move(directory));
  }
};

}  // namespace

const System& native_system() {
  static const LinuxSystem system;
  return system;
}

}  // namespace voidharbor
