/*
 * Raises a failure as a JavaScript Error, with the status looked up in a table of names to serve
 * as its code.
 */
#include "js/call_error.h"

#include <cstddef>
#include <iterator>

namespace voidharbor::js {
namespace {

// The index is the numeric value of `napi_status`, so the order must not change:
// `napi_invalid_arg` is 1 and gives "InvalidArg".
constexpr std::string_view status_names[] = {
    "Ok",
    "InvalidArg",
    "ObjectExpected",
    "StringExpected",
    "NameExpected",
    "FunctionExpected",
    "NumberExpected",
    "BooleanExpected",
    "ArrayExpected",
    "GenericFailure",
    "PendingException",
    "Cancelled",
    "EscapeCalledTwice",
    "HandleScopeMismatch",
    "CallbackScopeMismatch",
    "QueueFull",
    "Closing",
    "BigintExpected",
    "DateExpected",
    "ArrayBufferExpected",
    "DetachableArraybufferExpected",
    "WouldDeadlock",
    "NoExternalBuffersAllowed",
};

std::string_view status_name(napi_status status) {
  const auto index = static_cast<std::size_t>(status);
  return index < std::size(status_names) ? status_names[index] : "Unknown";
}

}  // namespace

void throw_to_javascript(napi_env env, napi_status status, std::string_view message) noexcept {
  // The status itself can tell that an exception is pending; otherwise the host is asked. The
  // pending one is kept, since it says more about the cause.
  bool pending = status == napi_pending_exception;
  if (!pending) host().napi_is_exception_pending(env, &pending);
  if (pending) return;

  const std::string_view name = status_name(status);
  napi_value code, text, error;
  // Each step needs the values made before it. If one fails, nothing is thrown, as this function
  // has no way to report it.
  if (host().napi_create_string_utf8(env, name.data(), name.size(), &code) == napi_ok &&
      host().napi_create_string_utf8(env, message.data(), message.size(), &text) == napi_ok &&
      host().napi_create_error(env, code, text, &error) == napi_ok) {
    host().napi_throw(env, error);
  }
}

}  // namespace voidharbor::js
