/*
 * Holds system_designation to known codes for pairs of seed and sector index.
 */
#include "snapshot/galaxy/designation.h"

#include <gtest/gtest.h>

namespace voidharbor::test {
namespace {

TEST(Designation, IsTheCodeThatTheGameShows) {
  // The indexes lie on both sides of the points where the ending changes form: one letter up to
  // 25, a digit and a letter from 26, two letters from 260, and the plain number from 676, so that
  // 700 ends in 700.
  const struct {
    std::uint32_t seed, sector_index;
    std::string_view text;
  } cases[] = {
      {1, 0, "[SP-292R]"},     {1, 25, "[SP-292P]"},          {1, 26, "[SP-2926A]"},
      {1, 259, "[SP-2929P]"},  {1, 260, "[SP-292RM]"},        {1, 675, "[SP-292PP]"},
      {1, 676, "[SP-292676]"}, {0, 0, "[JD-851R]"},           {7, 700, "[SE-277700]"},
      {1000, 3, "[DJ-635N]"},  {123456789, 27, "[GM-4247A]"}, {4294967294, 300, "[RZ-172BZ]"},
  };
  for (const auto& [seed, sector_index, text] : cases) {
    EXPECT_EQ(system_designation(seed, sector_index), text);
  }
}

}  // namespace
}  // namespace voidharbor::test
