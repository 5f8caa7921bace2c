// An add-on that tells how many handles, or on Linux file descriptors, its process has open.
#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#endif

#include <cstdint>

#include "js/exports.h"

namespace voidharbor::test {
namespace {

// Both systems hand out the lowest numbers first.
constexpr std::uint32_t slots_tried = 4096;

bool is_open(std::uint32_t slot) {
#ifdef _WIN32
  // Wine's GetProcessHandleCount always says 0. Handles are multiples of 4.
  DWORD flags;
  return GetHandleInformation(ULongToHandle(4 * slot), &flags) != 0;
#else
  return fcntl(static_cast<int>(slot), F_GETFD) != -1;
#endif
}

std::uint32_t count_handles(const System&) {
  std::uint32_t count = 0;
  for (std::uint32_t slot = 0; slot < slots_tried; ++slot) count += is_open(slot);
  return count;
}

constexpr js::Export exports[] = {{"countHandles", "count_handles", js::callback<count_handles>}};

}  // namespace
}  // namespace voidharbor::test

extern "C" NAPI_MODULE_EXPORT napi_value napi_register_module_v1(napi_env env, napi_value exports) {
  return voidharbor::js::register_exports(env, exports, voidharbor::test::exports);
}
