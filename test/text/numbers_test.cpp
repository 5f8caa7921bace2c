/*
 * Checks the ways of writing a double: the shortest digits that identify it, a fixed number of
 * decimals, and the form with an exponent. Tables cover the edge cases, and the fixed form is also
 * compared with snprintf.
 */
#include "text/numbers.h"

#include <gmock/gmock.h>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

namespace voidharbor::test {
namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();

TEST(Numbers, TheShortestFormHasNoExponentAndNoIdleDigits) {
  const std::pair<double, std::string> cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {1.0, "1"},
      {1200.0, "1200"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.30000000000000004"},
      {-5e-5, "-0.00005"},
      {1e23, "100000000000000000000000"},
      {5e-324, "0." + std::string(323, '0') + "5"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(shortest(value), text);
}

TEST(Numbers, TheFixedFormRoundsTheExactValueAndTiesToEven) {
  // 0.125 and 0.375 are exact in binary and thus true ties, which go to the even digits 0.12 and
  // 0.38.
  EXPECT_EQ(fixed(0.125, 2), "0.12");
  EXPECT_EQ(fixed(0.375, 2), "0.38");
  EXPECT_EQ(fixed(2.5, 0), "2");
  EXPECT_EQ(fixed(2.675, 2), "2.67") << "the nearest double lies below the tie";
  EXPECT_EQ(fixed(-0.001, 2), "-0.00");
  EXPECT_EQ(fixed(1e23, 1), "99999999999999991611392.0");
}

// The formatting library differs between compilers; the C library rounds exactly everywhere.
TEST(Numbers, TheFixedFormAgreesWithTheCLibrary) {
  // The default seed makes each run test the same values.
  std::mt19937_64 random;
  for (int round = 0; round < 20000; ++round) {
    // The shift of 11 to 63 leaves 1 to 53 bits, which a double holds exactly.
    const auto digits = static_cast<double>(random() >> (11 + random() % 53));
    const double value = round % 2 ? std::ldexp(digits, static_cast<int>(random() % 80) - 60)
                                   : digits / std::pow(10.0, random() % 10);
    const int decimals = static_cast<int>(random() % 7);
    // Values stay below 2^72, so 22 digits, a point, 6 decimals and the terminator fit easily.
    std::array<char, 64> expected;
    std::snprintf(expected.data(), expected.size(), "%.*f", decimals, value);
    ASSERT_EQ(fixed(value, decimals), expected.data()) << shortest(value);
  }
}

TEST(Numbers, EveryFormSpellsWhatIsNotFiniteAlike) {
  // The sign shows on an infinity but is dropped from a NaN.
  const std::pair<double, std::string> cases[] = {
      {infinity, "inf"}, {-infinity, "-inf"}, {std::nan(""), "NaN"}, {-std::nan(""), "NaN"}};
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(fixed(value, 4), text);
    EXPECT_EQ(shortest(value), text);
    EXPECT_EQ(shortest_with_exponent(value), text);
  }
}

}  // namespace
}  // namespace voidharbor::test
