// A shape lists the JavaScript keys of a record, in order. A key whose member is a std::optional
// is left out when absent, and must follow the keys that are always there.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <tuple>

namespace voidharbor::js {

template <class T>
inline constexpr bool is_optional = false;
template <class T>
inline constexpr bool is_optional<std::optional<T>> = true;

template <class Record, class Value>
struct Key {
  static constexpr bool required = !is_optional<Value>;

  const char* name;
  Value Record::*member;
};

template <class... Keys>
struct Shape {
  static_assert(std::ranges::is_sorted(std::array{!Keys::required...}),
                "a required key follows an optional one");

  constexpr Shape(Keys... list) : keys(list...) {}

  std::tuple<Keys...> keys;
};

// Specialised for each record, in js/shapes/.
template <class Record>
inline constexpr std::nullptr_t shape = nullptr;

}  // namespace voidharbor::js
