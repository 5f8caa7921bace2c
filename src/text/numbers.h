// The printed forms of floating-point numbers. All of them write NaN, inf and -inf.
#pragma once

#include <optional>
#include <string>

namespace voidharbor {

// Exactly `decimals` decimals, rounded from the exact value, a tie going to the even digit.
std::string fixed(double value, int decimals);
std::optional<std::string> fixed(std::optional<double> value, int decimals);

// Absent in place of NaN or an infinity.
std::optional<double> if_finite(std::optional<double> value);

// The shortest decimal that reads back to `value`, never with an exponent: 1, -2.5, 0.00005.
std::string shortest(double value);

// The same digits with an exponent: 1e16, 2.5e-7.
std::string shortest_with_exponent(double value);

// Halves go away from zero.
double round_to_four_decimals(double value);

}  // namespace voidharbor
