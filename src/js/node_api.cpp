/*
 * Looks the Node-API functions up in the host by name on the first call of host() and hands out
 * that one table from then on.
 */
#include "js/node_api.h"

#include "platform/host.h"

namespace voidharbor::js {
namespace {

NodeApi resolve() {
  NodeApi api{.complete = true};
// One failed lookup leaves complete false for good, yet the later names are still looked up.
#define VOIDHARBOR_RESOLVE(name)                                                      \
  api.napi_##name =                                                                   \
      reinterpret_cast<decltype(api.napi_##name)>(find_host_function("napi_" #name)); \
  api.complete = api.complete && api.napi_##name != nullptr;
  VOIDHARBOR_NODE_API_FUNCTIONS(VOIDHARBOR_RESOLVE)
#undef VOIDHARBOR_RESOLVE
  return api;
}

}  // namespace

const NodeApi& host() {
  static const NodeApi api = resolve();
  return api;
}

}  // namespace voidharbor::js
