/*
 * Checks trimming, case and printability on UTF-8 text, where bytes of longer characters must not
 * be mistaken for characters of their own.
 */
#include "text/strings.h"

#include <gmock/gmock.h>

namespace voidharbor::test {
namespace {

TEST(Strings, TrimmingKnowsUnicodeWhiteSpace) {
  EXPECT_EQ(trim("\t\u00A0\u3000 a b\u2028\u0085\r\n"), "a b");
  EXPECT_EQ(trim(" \u2003 "), "");
  // The zero width space is not white space, so it stays. Both à and U+00A0 end in the byte 0xA0.
  EXPECT_EQ(trim("\u200Bà"), "\u200Bà") << "the last byte of this letter is that of U+00A0";
}

TEST(Strings, OnlyAsciiLettersHaveACase) {
  EXPECT_EQ(ascii_lower("@AZ[É"), "@az[É");
  EXPECT_TRUE(equals_ignoring_case("Éclair.EXE", "ÉCLAIR.exe"));
  EXPECT_FALSE(equals_ignoring_case("É", "é"));
  EXPECT_FALSE(equals_ignoring_case("game", "games"));
}

TEST(Strings, PrintableAsciiRunsFromTheBlankToTheTilde) {
  for (const char* text : {"", " ~"}) EXPECT_TRUE(is_printable_ascii(text)) << text;
  for (const char* text : {"a\x1F", "a\x7F", "aé"}) EXPECT_FALSE(is_printable_ascii(text)) << text;
}

}  // namespace
}  // namespace voidharbor::test
