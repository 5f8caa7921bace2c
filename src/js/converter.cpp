/*
 * Wraps the Node-API calls that build JavaScript values, so that each either gives a handle or
 * throws a CallError saying what could not be made. The templates in the header combine these
 * pieces into arrays and records.
 */
#include "js/converter.h"

#include <cstring>

#include "js/call_error.h"

namespace voidharbor::js {
namespace {

// Relies on the host's functions taking their result pointer last: `convert(true)` becomes
// `napi_get_boolean(env_, true, &value)`.
napi_value create_value(std::string_view kind, auto create, auto... arguments) {
  napi_value value;
  check(create(arguments..., &value), "Failed to convert a value of type {}", kind);
  return value;
}

}  // namespace

napi_value Converter::undefined() {
  return create_value("undefined", host().napi_get_undefined, env_);
}

napi_value Converter::convert(bool value) {
  return create_value("bool", host().napi_get_boolean, env_, value);
}

napi_value Converter::convert(std::int32_t value) {
  return create_value("i32", host().napi_create_int32, env_, value);
}

napi_value Converter::convert(std::uint32_t value) {
  return create_value("u32", host().napi_create_uint32, env_, value);
}

napi_value Converter::convert(double value) {
  return create_value("f64", host().napi_create_double, env_, value);
}

napi_value Converter::convert(std::string_view text) {
  // The length is passed along, so the text need not end with a zero.
  return create_value("text", host().napi_create_string_utf8, env_, text.data(), text.size());
}

napi_value Converter::key(const char* name) {
  // For a new name this adds a null handle to the map, and the host writes the string straight
  // into it. Later calls with the same pointer find it filled and make no string.
  napi_value& string = keys_[name];
  if (!string) {
    check(host().napi_create_string_utf8(env_, name, std::strlen(name), &string),
          "Failed to create property key with `{}`", name);
  }
  return string;
}

napi_property_descriptor Converter::property(const char* name, napi_value value) {
  // These attributes make the property writable, enumerable and configurable, as a plain
  // assignment would. Without them it would be read-only and missing from `Object.keys`.
  return {.utf8name = name, .value = value, .attributes = napi_default_jsproperty};
}

napi_value Converter::create_object(std::span<const napi_property_descriptor> properties) {
  napi_value object;
  check(host().napi_create_object(env_, &object), "Failed to create object");
  // A record whose keys are all optional has nothing to define at this point; its values are set
  // one by one afterwards.
  if (!properties.empty()) {
    check(host().napi_define_properties(env_, object, properties.size(), properties.data()),
          "Failed to define properties");
  }
  return object;
}

void Converter::set_property(napi_value object, const char* name, napi_value value) {
  check(host().napi_set_property(env_, object, key(name), value),
        "Failed to set property with field `{}`", name);
}

napi_value Converter::create_array(std::size_t length) {
  napi_value array;
  check(host().napi_create_array_with_length(env_, length, &array), "Failed to create napi Array");
  return array;
}

void Converter::set_element(napi_value array, std::uint32_t index, napi_value value) {
  check(host().napi_set_element(env_, array, index, value), "Failed to set element with index `{}`",
        index);
}

}  // namespace voidharbor::js
