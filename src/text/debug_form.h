// Debug forms: values printed so that absence and odd characters show.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "text/format.h"

namespace voidharbor {

// In double quotes, with quotes, backslashes and control characters escaped.
std::string debug_form(std::string_view text);

// 1.0, -2.5; with an exponent from 1e16 up and below 1e-4.
std::string debug_form(double value);

std::string debug_form(std::int32_t value);

template <class T>
std::string debug_form(const std::optional<T>& value) {
  return value ? format("Some({})", debug_form(*value)) : "None";
}

}  // namespace voidharbor
