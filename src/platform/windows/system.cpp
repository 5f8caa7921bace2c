/*
 * Answers the questions of the system interface with Win32 calls. Process ids come from a
 * snapshot, and open turns one into a WindowsProcess, which owns its handle and uses it for reads,
 * region queries and the running check. Handles that must be closed are held by a smart pointer,
 * so early returns close them too. Failures come back as values: 0 bytes, an empty list or an
 * OpenError.
 */
#include "platform/system.h"

#include <windows.h>
// These two need <windows.h> before them.
#include <shlobj.h>
#include <tlhelp32.h>

#include <algorithm>
#include <iterator>
#include <utility>

#include "text/utf16.h"

namespace voidharbor {
namespace {

// A unique_ptr skips its deleter for null, so a failed OpenProcess closes nothing.
// INVALID_HANDLE_VALUE is not null and must be tested before it is wrapped.
struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using Handle = std::unique_ptr<void, HandleCloser>;

const void* remote(Address address) { return reinterpret_cast<const void*>(address.value); }

std::string image_name_of(const PROCESSENTRY32W& entry) {
  // The name sits in a fixed array and ends at the first null; the characters after it are not
  // part of it.
  const auto* name_end = std::ranges::find(entry.szExeFile, L'\0');
  return decode_utf16(std::u16string(std::begin(entry.szExeFile), name_end));
}

class WindowsProcess final : public Process {
 public:
  explicit WindowsProcess(Handle handle) : handle_(std::move(handle)) {}

  std::size_t read(Address address, std::span<std::byte> into) const override {
    SIZE_T arrived = 0;
    if (!ReadProcessMemory(handle_.get(), remote(address), into.data(), into.size(), &arrived)) {
      return 0;
    }
    return std::min<std::size_t>(arrived, into.size());
  }

  std::vector<MemoryRegion> committed_regions() const override {
    std::vector<MemoryRegion> regions;
    MEMORY_BASIC_INFORMATION info;
    Address next;
    // Each query describes the region that holds the address, free ones included, and the walk
    // goes on from its end: a base of 0x10000 and a size of 0x3000 lead to 0x13000. A query that
    // fails ends the walk with the regions gathered so far.
    while (next <= last_user_address &&
           VirtualQueryEx(handle_.get(), remote(next), &info, sizeof info) != 0) {
      const MemoryRegion region{
          .base = {reinterpret_cast<std::uint64_t>(info.BaseAddress)},
          .size = info.RegionSize,
          .protection = info.Protect,
          .type = static_cast<RegionType>(info.Type),
      };
      if (info.State == MEM_COMMIT) regions.push_back(region);
      // The end saturates at the top of the address range, so a region may fail to move the walk
      // forward; without this test the loop would not end.
      if (region.end() <= next) break;
      next = region.end();
    }
    return regions;
  }

  bool is_running() const override {
    DWORD exit_code = 0;
    // A failed query counts as not running.
    return GetExitCodeProcess(handle_.get(), &exit_code) && exit_code == STILL_ACTIVE;
  }

 private:
  Handle handle_;
};

class WindowsSystem final : public System {
 public:
  bool is_admin() const override { return IsUserAnAdmin() != 0; }

  void enable_debug_privilege() const override {
    HANDLE opened;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ADJUST_PRIVILEGES | TOKEN_QUERY, &opened)) {
      return;
    }
    const Handle token(opened);
    TOKEN_PRIVILEGES wanted{.PrivilegeCount = 1,
                            .Privileges = {{.Luid = {}, .Attributes = SE_PRIVILEGE_ENABLED}}};
    if (LookupPrivilegeValueW(nullptr, L"SeDebugPrivilege", &wanted.Privileges[0].Luid)) {
      AdjustTokenPrivileges(token.get(), FALSE, &wanted, 0, nullptr, nullptr);
    }
  }

  std::vector<ProcessEntry> list_processes() const override {
    const HANDLE taken = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (taken == INVALID_HANDLE_VALUE) return {};
    const Handle snapshot(taken);

    std::vector<ProcessEntry> processes;
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless the size is set beforehand.
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot.get(), &entry); more;
         more = Process32NextW(snapshot.get(), &entry)) {
      processes.push_back({entry.th32ProcessID, image_name_of(entry)});
    }
    return processes;
  }

  std::expected<std::unique_ptr<Process>, OpenError> open(std::uint32_t pid) const override {
    Handle handle(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
    if (!handle) {
      // Read at once, before another call can replace the error code.
      const DWORD code = GetLastError();
      return std::unexpected(OpenError{.access_denied = code == ERROR_ACCESS_DENIED, .code = code});
    }
    return std::make_unique<WindowsProcess>(std::move(handle));
  }
};

}  // namespace

const System& native_system() {
  static const WindowsSystem system;
  return system;
}

}  // namespace voidharbor
