// The module's entry, and the table of its exports in the order in which JavaScript sees them.
#include "js/exports.h"
#include "js/shapes/attachment.h"
#include "js/shapes/snapshot.h"

namespace voidharbor {
namespace {

using js::callback;

constexpr js::Export exports[] = {
    {"attach", "attach", callback<attach>},
    {"detach", "detach", callback<detach>},
    {"isAdmin", "is_admin", callback<is_admin>},
    {"scanLocation", "scan_location", callback<scan_location>},
    {"scanSnapshot", "scan_snapshot", callback<scan_snapshot>},
    {"scanLifecycle", "scan_lifecycle", callback<scan_lifecycle>},
    {"verifyOffsets", "verify_offsets", callback<verify_offsets>},
};

}  // namespace
}  // namespace voidharbor

extern "C" NAPI_MODULE_EXPORT napi_value napi_register_module_v1(napi_env env, napi_value exports) {
  return voidharbor::js::register_exports(env, exports, voidharbor::exports);
}
