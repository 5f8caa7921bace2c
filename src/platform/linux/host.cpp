/*
 * Asks the dynamic linker for symbols by name, and has it keep the module that contains this code
 * loaded.
 */
#include "platform/host.h"

#include <dlfcn.h>

namespace voidharbor {

HostFunction find_host_function(const char* name) {
  return reinterpret_cast<HostFunction>(dlsym(RTLD_DEFAULT, name));
}

void stay_loaded() {
  Dl_info module;
  if (dladdr(reinterpret_cast<void*>(&stay_loaded), &module) != 0) {
    dlopen(module.dli_fname, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
  }
}

}  // namespace voidharbor
