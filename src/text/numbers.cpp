/*
 * Formats doubles without depending on a stream or locale. The two shortest forms split the value
 * into sign, digits and exponent through shortest_decimal and differ in where they put the point.
 * NaN and infinities are turned away before that split, which holds for finite numbers only.
 */
#include "text/numbers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string_view>

#include "text/format.h"

namespace voidharbor {
namespace {

std::string non_finite(double value) {
  // NaN must be tested first, since it compares false with 0 and would print as "inf".
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-inf" : "inf";
}

// A finite number as d.ddd × 10^exponent, with the fewest digits that read back to it.
struct Decimal {
  std::string_view sign;
  std::string digits;
  int exponent;
};

// For 0.00005, to_chars writes "5e-05", which gives digits "5" and exponent -5.
Decimal shortest_decimal(double value) {
  std::array<char, 32> buffer;
  const auto written =
      std::to_chars(buffer.begin(), buffer.end(), std::abs(value), std::chars_format::scientific);
  const std::string text(buffer.begin(), written.ptr);
  const std::size_t exponent_at = text.find('e');

  std::string digits = text.substr(0, exponent_at);
  std::erase(digits, '.');
  // signbit also catches -0.0, which a comparison with 0 would miss. stoi accepts the plus sign in
  // "e+16".
  return {std::signbit(value) ? "-" : "", digits, std::stoi(text.substr(exponent_at + 1))};
}

}  // namespace

std::string fixed(double value, int decimals) {
  return std::isfinite(value) ? format("{:.{}f}", value, decimals) : non_finite(value);
}

std::optional<std::string> fixed(std::optional<double> value, int decimals) {
  if (!value) return std::nullopt;
  return fixed(*value, decimals);
}

std::optional<double> if_finite(std::optional<double> value) {
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::string shortest(double value) {
  if (!std::isfinite(value)) return non_finite(value);
  auto [sign, digits, exponent] = shortest_decimal(value);
  // Exponent -5 asks for four zeros after the point, so digits "5" become 0.00005.
  if (exponent < 0) return format("{}0.{:0>{}}{}", sign, "", -exponent - 1, digits);

  const auto whole_digits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() > whole_digits) digits.insert(whole_digits, 1, '.');
  // Pads with zeros up to the point: 1500 has digits "15" and four whole digits. For 12.5 the
  // point is already inserted and the width of 2 adds nothing.
  return format("{}{:0<{}}", sign, digits, whole_digits);
}

std::string shortest_with_exponent(double value) {
  if (!std::isfinite(value)) return non_finite(value);
  auto [sign, digits, exponent] = shortest_decimal(value);
  if (digits.size() > 1) digits.insert(1, 1, '.');
  return format("{}{}e{}", sign, digits, exponent);
}

double round_to_four_decimals(double value) { return std::round(value * 10000) / 10000; }

}  // namespace voidharbor
