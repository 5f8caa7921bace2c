// Makes JavaScript functions of handlers. A handler is a plain function: its first parameter is
// the SessionSlot, or the System if it needs no Session, and the others are its arguments. It
// returns nothing, a result, or a std::expected whose error text is thrown.
#pragma once

#include <array>
#include <cstddef>
#include <expected>
#include <span>
#include <string>
#include <tuple>
#include <type_traits>

#include "js/arguments.h"
#include "js/call_error.h"
#include "js/converter.h"
#include "memory/session_slot.h"

namespace voidharbor::js {

struct Export {
  const char* name;
  const char* handler_name;
  napi_callback callback;
};

// Sets the functions on `target`, in order. One that fails is left out, and the first such failure
// is thrown once the others are set.
napi_value register_exports(napi_env env, napi_value target, std::span<const Export> exports);

namespace detail {

// Fails inside a progress callback, where waiting for the lock would never end.
SessionSlot& context(As<SessionSlot>);
inline const System& context(As<const System>) { return native_system(); }

template <class... Args>
std::tuple<Args...> read_arguments(napi_env env, napi_callback_info info) {
  std::array<napi_value, sizeof...(Args)> values;
  if (std::size_t count = values.size(); count > 0) {
    check(host().napi_get_cb_info(env, info, &count, values.data(), nullptr, nullptr),
          "Failed to initialize napi function call.");
  }
  // The braces make the conversions run first to last.
  return std::apply(
      [&](auto... value) { return std::tuple<Args...>{from_js(env, value, As<Args>{})...}; },
      values);
}

template <class T>
const T& value_or_throw(const T& result) {
  return result;
}

template <class T>
const T& value_or_throw(const std::expected<T, std::string>& result) {
  if (!result) throw CallError{napi_generic_failure, result.error()};
  return *result;
}

template <class Result, class Context, class... Args>
napi_value call(Result (*handler)(Context&, Args...), napi_env env, napi_callback_info info) {
  const auto run = [&](const auto&... args) { return handler(context(As<Context>{}), args...); };
  const auto arguments = read_arguments<std::remove_cvref_t<Args>...>(env, info);
  if constexpr (std::is_void_v<Result>) {
    std::apply(run, arguments);
    return Converter(env).undefined();
  } else {
    return Converter(env).convert(value_or_throw(std::apply(run, arguments)));
  }
}

}  // namespace detail

template <auto handler>
napi_value callback(napi_env env, napi_callback_info info) {
  return guarded(env, [&] { return detail::call(handler, env, info); });
}

}  // namespace voidharbor::js
