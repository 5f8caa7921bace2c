/*
 * Maps real pages in the test's own process and reads them back through native_system(), checking
 * the region list and the all-or-nothing rule for reads.
 */
#include "platform/system.h"

#include <sys/mman.h>
#include <unistd.h>
#include <array>

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

constexpr std::size_t page = 0x1000;

TEST(NativeSystem, ListsAndReadsMemoryAsWindowsDoes) {
  // Three pages without access, of which the middle one is then opened. The closed neighbours keep
  // the region exactly one page long and give an overlong read something to run into.
  auto* const pages = static_cast<std::byte*>(
      mmap(nullptr, 3 * page, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  ASSERT_EQ(mprotect(pages + page, page, PROT_READ | PROT_WRITE), 0);
  pages[2 * page - 1] = std::byte{42};
  const Address open_page{reinterpret_cast<std::uint64_t>(pages + page)};
  const auto process = native_system().open(getpid()).value();

  const Regions regions = process->committed_regions();
  const auto listed = std::ranges::find(regions, open_page, &MemoryRegion::base);
  ASSERT_NE(listed, regions.end());
  EXPECT_EQ(listed->size, page);
  EXPECT_EQ(listed->protection, 0x04U);
  EXPECT_EQ(listed->type, RegionType::private_memory);

  std::array<std::byte, 8> bytes{};
  // Eight bytes from page - 8 end exactly at the boundary; from page - 7 the last byte lies in the
  // closed page.
  EXPECT_EQ(process->read(open_page + page - 8, bytes), 8U);
  EXPECT_EQ(bytes.back(), std::byte{42});
  EXPECT_EQ(process->read(open_page + page - 7, bytes), 0U) << "a partial read fails as a whole";
  munmap(pages, 3 * page);
}

}  // namespace
}  // namespace voidharbor::test
