// Reads the arguments of a call, by the types of its handler's parameters. A value that does not
// fit ends the call with a CallError.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include "js/node_api.h"
#include "memory/progress.h"
#include "snapshot/options.h"

namespace voidharbor::js {

template <class T>
using As = std::type_identity<T>;

// True for `undefined` and `null`.
bool is_absent(napi_env env, napi_value value);

std::string from_js(napi_env env, napi_value value, As<std::string>);
std::uint32_t from_js(napi_env env, napi_value value, As<std::uint32_t>);

// An absent argument gives the default options.
SnapshotOptions from_js(napi_env env, napi_value value, As<SnapshotOptions>);

// An absent argument gives no callback. Any other value is called, function or not, and whatever
// comes of that is ignored. The callback is good only until the call returns to the host.
ProgressCallback from_js(napi_env env, napi_value value, As<ProgressCallback>);

template <class T>
std::optional<T> from_js(napi_env env, napi_value value, As<std::optional<T>>) {
  if (is_absent(env, value)) return std::nullopt;
  return from_js(env, value, As<T>{});
}

}  // namespace voidharbor::js
