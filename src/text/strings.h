// Small operations on UTF-8 texts. Letter case means ASCII letter case throughout.
#pragma once

#include <string>
#include <string_view>

#include "text/format.h"

namespace voidharbor {

constexpr bool is_ascii_digit(char c) { return c >= '0' && c <= '9'; }
constexpr bool is_ascii_letter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// True for the empty text too.
bool is_printable_ascii(std::string_view text);

// Without the Unicode white space at either end.
std::string_view trim(std::string_view text);

std::string ascii_lower(std::string_view text);
bool equals_ignoring_case(std::string_view left, std::string_view right);

// The printed values of a range, with `separator` between them.
std::string join(auto&& values, std::string_view separator = ", ") {
  std::string joined;
  std::string_view before;
  for (const auto& value : values) {
    joined += format("{}{}", before, value);
    before = separator;
  }
  return joined;
}

}  // namespace voidharbor
