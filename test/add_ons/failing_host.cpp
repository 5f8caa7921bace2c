// Takes the place of src/js/node_api.cpp in a twin of the add-on, whose Node-API calls a test can
// make fail. Before each call it asks the global function `statusOfCall(name)`; any answer but 0 is
// returned in place of making the call.
#include <cstdint>

#include "js/node_api.h"
#include "platform/host.h"

#define REAL(function) reinterpret_cast<decltype(&::function)>(find_host_function(#function))

namespace voidharbor::js {
namespace {

// No JavaScript can run while an exception is pending; the answer then stays 0.
napi_status status_of_call(napi_env env, const char* name) {
  napi_value global, ask, argument, answer;
  std::uint32_t status = 0;
  REAL(napi_get_global)(env, &global);
  REAL(napi_create_string_utf8)(env, name, NAPI_AUTO_LENGTH, &argument);
  if (REAL(napi_get_named_property)(env, global, "statusOfCall", &ask) == napi_ok &&
      REAL(napi_call_function)(env, global, ask, 1, &argument, &answer) == napi_ok) {
    REAL(napi_get_value_uint32)(env, answer, &status);
  }
  return static_cast<napi_status>(status);
}

}  // namespace

const NodeApi& host() {
#define INTERCEPT(name)                                                       \
  [](napi_env env, auto... arguments) {                                       \
    const napi_status status = status_of_call(env, #name);                    \
    return status == napi_ok ? REAL(napi_##name)(env, arguments...) : status; \
  },
  static const NodeApi api{VOIDHARBOR_NODE_API_FUNCTIONS(INTERCEPT) true};
  return api;
}

}  // namespace voidharbor::js
