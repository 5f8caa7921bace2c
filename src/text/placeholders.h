// What a line shows in place of an absent value.
#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "text/format.h"
#include "text/numbers.h"

namespace voidharbor {

// Callers choose among these by meaning; the or_ helpers below tie each text to a name.
inline constexpr std::string_view dash_text = "-";
inline constexpr std::string_view none_text = "<none>";
inline constexpr std::string_view unknown_text = "<unknown>";
inline constexpr std::string_view unreadable_text = "<unreadable>";

// Floating-point values have several printed forms; text/numbers.h names them.
template <class T>
requires(!std::floating_point<T>) std::string
    text_or(const std::optional<T>& value, std::string_view placeholder) {
  return value ? format("{}", *value) : std::string(placeholder);
}

// The four helpers accept anything by name, but text_or deduces from std::optional, so a plain
// value or an optional double does not compile.
std::string or_dash(const auto& value) { return text_or(value, dash_text); }
std::string or_none(const auto& value) { return text_or(value, none_text); }
std::string or_unknown(const auto& value) { return text_or(value, unknown_text); }
std::string or_unreadable(const auto& value) { return text_or(value, unreadable_text); }

// Formats first, so that text_or sees a string: 1.5 with two decimals gives "1.50". NaN is present
// and prints as "NaN", not as a dash.
inline std::string decimals_or_dash(std::optional<double> value, int decimals) {
  return or_dash(fixed(value, decimals));
}

}  // namespace voidharbor
