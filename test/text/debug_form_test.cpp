/*
 * Pins the exact debug form of texts, numbers and optionals.
 */
#include "text/debug_form.h"

#include <gmock/gmock.h>

namespace voidharbor::test {
namespace {

using namespace std::string_literals;

TEST(DebugForm, OfATextEscapesQuotesAndControlCharactersOnly) {
  // The s suffix keeps the zero byte, which would end a plain literal.
  EXPECT_EQ(debug_form("a\"b\\c'\n\r\t\0"s), R"("a\"b\\c'\n\r\t\0")");
  EXPECT_EQ(debug_form("\x1B\x7F\u0080\u009F"), R"("\u{1b}\u{7f}\u{80}\u{9f}")");
  // In UTF-8 the À ends in the byte 0x80, so a check of single bytes instead of whole characters
  // would escape it.
  EXPECT_EQ(debug_form("¡À€"), "\"¡À€\"") << "their bytes resemble those of control characters";
}

TEST(DebugForm, OfANumberHasAPointOrAnExponent) {
  // The exponent starts below 1e-4 and at 1e16; the values on either side show both limits.
  const std::pair<double, std::string> cases[] = {
      {0.0, "0.0"},         {-0.0, "-0.0"},
      {1.0, "1.0"},         {-2.5, "-2.5"},
      {1e-4, "0.0001"},     {5e-5, "5e-5"},
      {1e16, "1e16"},       {9999999999999998.0, "9999999999999998.0"},
      {-1.5e20, "-1.5e20"},
  };
  for (const auto& [value, text] : cases) EXPECT_EQ(debug_form(value), text);
}

TEST(DebugForm, OfAnOptionalShowsWhetherItIsThere) {
  EXPECT_EQ(debug_form(std::optional<std::string>()), "None");
  EXPECT_EQ(debug_form(std::optional(""s)), R"(Some(""))");
  EXPECT_EQ(debug_form(std::optional(15)), "Some(15)");
}

}  // namespace
}  // namespace voidharbor::test
