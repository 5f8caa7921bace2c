/*
 * Checks that a 64-bit guid value gives the code name and display name of its instance, and that
 * an unlisted value gives none.
 */
#include "layout/known_instances.h"

#include <gmock/gmock.h>

namespace voidharbor::test {
namespace {

TEST(KnownInstances, AreFoundByTheValueOfTheirGuidText) {
  const auto names = [](std::uint64_t guid) {
    const auto instance = lookup_known_instance({guid});
    return instance ? format("{}: {}", instance->code_name, instance->display_name) : "unknown";
  };
  EXPECT_EQ(names(0x929'7B56'3BAB'5CD4), "TestInstance: Test Instance");      // #YdS-pMve-pnI
  EXPECT_EQ(names(0xA01'DC4D'49A4'9378), "DarkInstance2: DarkInstance");      // #c&r-2p7d-7Bs
  EXPECT_EQ(names(0x9CA'7567'28A1'8481), "MarketplaceHorizon: Trade Nexus");  // #b8R-KQcc-MG&
  // The guid above plus one, so a lookup that took the nearest entry would fail here.
  EXPECT_EQ(names(0x9CA'7567'28A1'8482), "unknown");
}

}  // namespace
}  // namespace voidharbor::test
