// How a failure becomes a JavaScript error. Within this folder a failure travels as a C++
// exception, up to the `guarded` around each way in from the host.
#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "js/node_api.h"
#include "text/format.h"

namespace voidharbor::js {

struct CallError {
  napi_status status;
  std::string message;
};

// Fails with the given message unless a Node-API call succeeded.
template <class... Args>
void check(napi_status status, format_string<Args...> message, Args&&... args) {
  if (status != napi_ok) throw CallError{status, format(message, std::forward<Args>(args)...)};
}

// Throws an Error in JavaScript whose code is the name of `status`, unless an exception is
// already on its way there.
void throw_to_javascript(napi_env env, napi_status status, std::string_view message) noexcept;

// Runs `body`, and lets no C++ exception into the host.
napi_value guarded(napi_env env, auto body) noexcept {
  try {
    return body();
  } catch (const CallError& error) {
    throw_to_javascript(env, error.status, error.message);
  } catch (const std::exception& error) {
    throw_to_javascript(env, napi_generic_failure, error.what());
  }
  return nullptr;
}

}  // namespace voidharbor::js
