/*
 * Checks two functions against tables of accepted and refused input: the judgement whether a word
 * could be a pointer, and the parsing of an address from text. Many rows sit right at a limit.
 */
#include "memory/pointers.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

TEST(Pointers, ArePlausibleInTheFixedRangeOrInAListedRegion) {
  const RegionTable table{
      {{0}, 0x1000}, {{0x5000}, 0x1000}, {{0x9000}, 0x2000}, {{0xFFFF'FFFF'FFFF'0000}, 0x2'0000}};
  // A low word has to lie in a listed region, whose end is excluded: 0x5FFF passes, 0x6000 does
  // not. Zero fails although the first region covers it. The last region's base plus size
  // overflows 64 bits, yet a word near the top must still be found in it.
  const std::pair<std::uint64_t, bool> cases[] = {
      {0, false},
      {1, true},
      {0x4FFF, false},
      {0x5000, true},
      {0x5FFF, true},
      {0x6000, false},
      {0xAFFF, true},
      {0xFF'FFFF'FFFF, false},
      {0x100'0000'0000, true},
      {0x7FFF'FFFF'FFFE, true},
      {0x7FFF'FFFF'FFFF, false},
      {0xFFFF'FFFF'FFFF'FFFE, true},
  };
  for (const auto& [word, plausible] : cases) {
    EXPECT_EQ(is_plausible_pointer(table, {word}), plausible) << format("{:X}", word);
  }
  EXPECT_FALSE(is_plausible_pointer({}, {0x5000}));
}

TEST(Pointers, AreParsedFromHexadecimalDigits) {
  for (const char* text : {"1a2B", " 0x1a2b\u00A0\n", "0X+1A2B", "+000000000000000001A2B"}) {
    EXPECT_EQ(parse_hex_address(text), Address{0x1A2B}) << text;
  }
  EXPECT_EQ(parse_hex_address("FFFFFFFFFFFFFFFF"), Address{UINT64_MAX});

  // The last text is one more than 64 bits can hold. The value counts, not the length, since
  // longer text with leading zeros is accepted above.
  for (const char* text :
       {"", "0x", "+", "-1", "++1", "+0x1", "0x0x1", "0x 1", "1g", "10000000000000000"}) {
    EXPECT_EQ(parse_hex_address(text), std::nullopt) << text;
  }
}

}  // namespace
}  // namespace voidharbor::test
