/*
 * Checks how vectors of three doubles are read, directly from an object or through a pointer, and
 * how a position prints. An unsound or unreadable component rules out the whole vector at that
 * place.
 */
#include "memory/vectors.h"

#include <cmath>

#include "support/fixtures.h"
#include "text/debug_form.h"

namespace voidharbor::test {
namespace {

using Vectors = WorldTest;

TEST_F(Vectors, AreAbsentUnlessEveryComponentIsSound) {
  const auto read = [&](Vec3 vector) {
    return read_vec3_f64(at(world.record(0x20, {{0x08, vector}})), {0x08}, 100);
  };
  // The limit of 100 is inclusive. Negative zero is accepted and compares equal to 0.
  EXPECT_EQ(read({-100, -0.0, 1e-250}), (Position{-100, 0, 1e-250}));

  for (const double unsound : {100.5, -100.5, 1e-300, std::nan(""), HUGE_VAL}) {
    for (const Vec3 vector : {Vec3{unsound, 1, 1}, {1, unsound, 1}, {1, 1, unsound}}) {
      EXPECT_EQ(read(vector), std::nullopt) << unsound;
    }
  }
}

TEST_F(Vectors, BehindAPointerAreLookedForInAFixedOrder) {
  // Each word holds its own offset, so x tells where the vector was found.
  const Address holder = world.allocate(0x48);
  // The factor 1.0 makes the stored words doubles rather than integers.
  for (int offset = 0; offset < 0x48; offset += 8) world.put(holder + offset, 1.0 * offset);
  const Object owner = at(world.record(0x18, {{0x10, holder}}));
  const auto found_without = [&](std::initializer_list<std::uint64_t> unreadable) {
    memory.clear_faults();
    for (const std::uint64_t offset : unreadable) memory.fail_reads(holder + offset);
    // An empty position has no x, so a failed search stays distinct from a vector found at offset
    // 0.
    return read_vec3_via_pointer(owner, {0x10}, 100).value_or(Position{}).x;
  };

  // A vector covers three words, so losing 0x40 rules out the start at 0x30, and 0x08 is next. In
  // the last case the words from 0x28 are all readable, but that start is not tried.
  EXPECT_EQ(found_without({}), 0x30);
  EXPECT_EQ(found_without({0x40}), 0x08);
  EXPECT_EQ(found_without({0x40, 0x08}), 0x10);
  EXPECT_EQ(found_without({0x40, 0x18}), 0x00);
  EXPECT_EQ(found_without({0x40, 0x10}), 0x18);
  EXPECT_EQ(found_without({0x40, 0x10, 0x18}), 0x20);
  EXPECT_EQ(found_without({0x40, 0x10, 0x20}), std::nullopt);
}

TEST_F(Vectors, PrintEachComponentByItself) {
  EXPECT_EQ(debug_form(std::optional(Position{.x = 1.5, .z = -3})),
            "Some(LocationPositionSnapshot { x: Some(1.5), y: None, z: Some(-3.0) })");
}

}  // namespace
}  // namespace voidharbor::test
