/*
 * Turns JavaScript arguments into C++ values. The `As` parameter carries no data and only selects
 * the overload, since C++ cannot choose one by its return type. A mismatch leaves as a CallError
 * that names the expected and the actual type. Progress reports take the opposite way: they are
 * converted to JavaScript and passed to the callback while the scan runs.
 */
#include "js/arguments.h"

#include <cstddef>
#include <iterator>
#include <string_view>

#include "js/call_error.h"
#include "js/converter.h"
#include "js/shapes/progress.h"

namespace voidharbor::js {
namespace {

std::string_view type_name_of(napi_env env, napi_value value) {
  // The order is that of `napi_valuetype`, whose value serves as the index.
  constexpr std::string_view names[] = {"undefined", "null",   "boolean",  "number",   "string",
                                        "symbol",    "object", "function", "external", "bigint"};
  napi_valuetype type;
  // `type` is read only after the call has succeeded, as it has no value before that.
  const bool known = host().napi_typeof(env, value, &type) == napi_ok &&
                     static_cast<std::size_t>(type) < std::size(names);
  return known ? names[type] : "unknown";
}

void check_type(napi_status status, napi_env env, napi_value value, std::string_view expected) {
  if (status == napi_ok) return;
  throw CallError{status, format("Expected {}, got {}", expected, type_name_of(env, value))};
}

std::optional<std::string> read_process_name(napi_env env, napi_value options) {
  static constexpr const char* name = "processName";
  napi_value property;
  // If a getter throws here, the status is `napi_pending_exception`, and `throw_to_javascript`
  // then leaves the script's own exception in place.
  check(host().napi_get_property(env, options, Converter(env).key(name), &property),
        "Failed to get property with field `{}`", name);

  napi_valuetype type;
  check(host().napi_typeof(env, property, &type), "");
  // Only undefined counts as absent here. A null goes on to the string conversion and fails with
  // "Expected a string, got null on SnapshotOptions.processName".
  if (type == napi_undefined) return std::nullopt;
  return from_js(env, property, As<std::string>{});
}

void deliver_progress(napi_env env, napi_value callback, const ScanProgress& progress) {
  try {
    Converter converter(env);
    const napi_value argument = converter.convert(progress);
    host().napi_call_function(env, converter.undefined(), callback, 1, &argument, nullptr);
  } catch (const CallError&) {
    // A lost report is no reason to give up the scan.
  }
  // An exception thrown by the callback would stay pending and make later Node-API calls of the
  // scan fail, so it is taken off and dropped.
  napi_value thrown;
  host().napi_get_and_clear_last_exception(env, &thrown);
}

}  // namespace

bool is_absent(napi_env env, napi_value value) {
  napi_valuetype type;
  check(host().napi_typeof(env, value, &type), "Failed to convert the value to an optional value");
  return type == napi_undefined || type == napi_null;
}

std::string from_js(napi_env env, napi_value value, As<std::string>) {
  // Without a buffer the host only measures the text in bytes; with one it copies. For "abc" the
  // first call gives 3, and the second gets a capacity of 4 because the host also writes a
  // terminating zero, which lands on the string's own.
  const auto fetch = [&](char* buffer, std::size_t capacity) {
    std::size_t length = 0;
    check_type(host().napi_get_value_string_utf8(env, value, buffer, capacity, &length), env, value,
               "a string");
    return length;
  };
  std::string text(fetch(nullptr, 0), '\0');
  text.resize(fetch(text.data(), text.size() + 1));
  return text;
}

std::uint32_t from_js(napi_env env, napi_value value, As<std::uint32_t>) {
  std::uint32_t number = 0;
  // Node-API refuses only what is not a number: 3.7 arrives as 3.
  check_type(host().napi_get_value_uint32(env, value, &number), env, value, "a number (u32)");
  return number;
}

SnapshotOptions from_js(napi_env env, napi_value value, As<SnapshotOptions>) {
  if (is_absent(env, value)) return {};
  try {
    return {.process_name = read_process_name(env, value)};
  } catch (CallError& error) {
    // The error is caught by reference and thrown on with a bare `throw`, so the longer message
    // and the first status both reach the caller.
    error.message += " on SnapshotOptions.processName";
    throw;
  }
}

ProgressCallback from_js(napi_env env, napi_value value, As<ProgressCallback>) {
  if (is_absent(env, value)) return nullptr;
  return [env, value](const ScanProgress& progress) { deliver_progress(env, value, progress); };
}

}  // namespace voidharbor::js
