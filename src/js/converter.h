// Turns results into JavaScript values. The first Node-API call that fails ends the whole
// conversion with a CallError.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "js/node_api.h"
#include "js/shape.h"
#include "layout/field.h"
#include "platform/address.h"

namespace voidharbor::js {

template <class T>
concept Shaped = !std::is_null_pointer_v<decltype(shape<T>)>;

// Lives for one conversion, within one call from the host.
class Converter {
 public:
  explicit Converter(napi_env env) : env_(env) {}

  napi_value undefined();
  napi_value convert(bool value);
  napi_value convert(std::int32_t value);
  napi_value convert(std::uint32_t value);
  napi_value convert(double value);
  napi_value convert(std::string_view text);

  // A JavaScript number cannot hold 64 bits, so these become text: integers in decimal, addresses
  // and identifiers in hexadecimal.
  napi_value convert(std::int64_t value) { return convert(std::to_string(value)); }
  napi_value convert(std::uint64_t value) { return convert(std::to_string(value)); }
  napi_value convert(Address address) { return convert(format("{}", address)); }
  napi_value convert(Guid64 guid) { return convert(format("{}", guid)); }

  template <class T>
  napi_value convert(const std::vector<T>& list) {
    const napi_value array = create_array(list.size());
    for (std::uint32_t i = 0; i < list.size(); ++i) set_element(array, i, convert(list[i]));
    return array;
  }

  template <Shaped Record>
  napi_value convert(const Record& record) {
    return std::apply([&](const auto&... keys) { return convert_record(record, keys...); },
                      shape<Record>.keys);
  }

  // The string for a key that is set by itself, not defined with the others. `name` is a literal:
  // the strings are remembered by its address, and made only when a key is first set.
  napi_value key(const char* name);

 private:
  template <class Record, class... Keys>
  napi_value convert_record(const Record& record, const Keys&... keys) {
    std::array<napi_property_descriptor, (Keys::required + ...)> required;
    std::size_t count = 0;
    const auto describe_if_required = [&]<class Key>(const Key& key) {
      if constexpr (Key::required)
        required[count++] = property(key.name, convert(record.*key.member));
    };
    (describe_if_required(keys), ...);

    const napi_value object = create_object(required);
    const auto set_if_present = [&]<class Key>(const Key& key) {
      if constexpr (!Key::required) {
        if (const auto& value = record.*key.member) set_property(object, key.name, convert(*value));
      }
    };
    (set_if_present(keys), ...);
    return object;
  }

  napi_property_descriptor property(const char* name, napi_value value);
  napi_value create_object(std::span<const napi_property_descriptor> properties);
  void set_property(napi_value object, const char* name, napi_value value);
  napi_value create_array(std::size_t length);
  void set_element(napi_value array, std::uint32_t index, napi_value value);

  napi_env env_;
  std::unordered_map<const char*, napi_value> keys_;
};

}  // namespace voidharbor::js
