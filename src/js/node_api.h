// Node-API, resolved from the host at load, so that the add-on is bound to no executable's name.
#pragma once

#include <node_api.h>

namespace voidharbor::js {

#define VOIDHARBOR_NODE_API_FUNCTIONS(X) \
  X(call_function)                       \
  X(create_array_with_length)            \
  X(create_double)                       \
  X(create_error)                        \
  X(create_function)                     \
  X(create_int32)                        \
  X(create_object)                       \
  X(create_string_utf8)                  \
  X(create_uint32)                       \
  X(define_properties)                   \
  X(get_and_clear_last_exception)        \
  X(get_boolean)                         \
  X(get_cb_info)                         \
  X(get_property)                        \
  X(get_undefined)                       \
  X(get_value_string_utf8)               \
  X(get_value_uint32)                    \
  X(is_exception_pending)                \
  X(set_element)                         \
  X(set_named_property)                  \
  X(set_property)                        \
  X(throw)                               \
  X(typeof)

struct NodeApi {
#define VOIDHARBOR_DECLARE(name) decltype(&::napi_##name) napi_##name;
  VOIDHARBOR_NODE_API_FUNCTIONS(VOIDHARBOR_DECLARE)
#undef VOIDHARBOR_DECLARE

  bool complete;  // false in a host that lacks one of them; then none may be called
};

const NodeApi& host();

}  // namespace voidharbor::js
