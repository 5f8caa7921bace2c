/*
 * Finds functions that the running executable exports, and keeps this module loaded.
 */
#include "platform/host.h"

#include <windows.h>

namespace voidharbor {

HostFunction find_host_function(const char* name) {
  return reinterpret_cast<HostFunction>(GetProcAddress(GetModuleHandleW(nullptr), name));
}

void stay_loaded() {
  HMODULE module;
  // The function's own address tells Windows which module to pin; a pinned module stays until the
  // process ends.
  GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_PIN,
                     reinterpret_cast<LPCWSTR>(&stay_loaded), &module);
}

}  // namespace voidharbor
