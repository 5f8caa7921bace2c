/*
 * Checks the conversion of UTF-16 to UTF-8.
 */
#include "text/utf16.h"

#include <gmock/gmock.h>

namespace voidharbor::test {
namespace {

TEST(Utf16, DecodesCharactersOfEveryLength) {
  EXPECT_EQ(decode_utf16(u"\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"),
            "\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF");
}

TEST(Utf16, ReplacesEachUnpairedSurrogateAndKeepsItsNeighbours) {
  // Only 0xD83D and 0xDE80 form a pair; the 0xD800 before them and the 0xDBFF at the end lack a
  // partner.
  const std::u16string units{0xDC00, u'a', 0xD800, u'b', 0xD800, 0xD83D, 0xDE80, 0xDBFF};
  EXPECT_EQ(decode_utf16(units), "\uFFFDa\uFFFDb\uFFFD\U0001F680\uFFFD");
}

}  // namespace
}  // namespace voidharbor::test
