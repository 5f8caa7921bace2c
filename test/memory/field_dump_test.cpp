/*
 * Checks the text dumps that show what the words of an unknown object might mean: numbers,
 * pointers, strings or arrays. Each test writes known values into a record and compares the exact
 * lines, so the limits that decide which readings appear are pinned from both sides.
 */
#include "memory/field_dump.h"

#include <cmath>

#include "support/fixtures.h"
#include "text/strings.h"

namespace voidharbor::test {
namespace {

class FieldDump : public WorldTest {
 protected:
  // The line of a word that points at `target`, from where its readings as a number end.
  std::string pointer_parts(Address target) {
    const std::string line = dump_object_fields(at(world.record(8, {{0, target}})), 0, 8).at(0);
    // The i32 reading is the low half of the pointer, which for these targets equals their
    // distance from high_heap.
    const std::string numbers =
        format("+000 raw=0x{:016X} i32={} ", target.value, target.value - high_heap.value);
    EXPECT_THAT(line, StartsWith(numbers));
    return line.substr(numbers.size());
  }
};

TEST_F(FieldDump, ShowsEachReadingOfAWordThatLooksLikeAQuantity) {
  // A reading appears only within its range: 999,999 shows as i32 but 1,000,000 does not, and 5e8
  // shows as f64 but 1e9 does not. Readings are independent: in the last case the low half
  // 0x40000000 is 2.0 as a float, while the whole word is just above 1.0 as a double.
  const std::pair<Value, std::string> cases[] = {
      {0, "raw=0x0000000000000000"},
      {999'999, "raw=0x00000000000F423F i32=999999"},
      {-999'999, "raw=0x00000000FFF0BDC1 i32=-999999"},
      {1'000'000, "raw=0x00000000000F4240"},
      {INT32_MIN, "raw=0x0000000080000000"},
      {-1.5f, "raw=0x00000000BFC00000 f32=-1.500000"},
      {1e6f, "raw=0x0000000049742400"},
      {1e-7f, "raw=0x0000000033D6BF95"},
      {5e8, "raw=0x41BDCD6500000000 f64=500000000.000000"},
      {1e9, "raw=0x41CDCD6500000000"},
      {std::uint64_t{0x3FF0'0000'4000'0000}, "raw=0x3FF0000040000000 f32=2.000000 f64=1.000000"},
  };
  for (const auto& [value, parts] : cases) {
    EXPECT_THAT(dump_object_fields(at(world.record(8, {{0, value}})), 0, 8),
                ElementsAre("+000 " + parts));
  }
}

TEST_F(FieldDump, HasALineForEveryWordThatBeginsInTheSpan) {
  const Address object = world.record(1008, {{992, 5}});
  // Bytes 996 to 1007 fail, so the word at 992 cannot be read whole, but its first four bytes
  // still give i32=5.
  memory.fail_reads(object + 996, 12);

  // The span ends at 1004, yet the word that begins at 1000 gets a line of its own.
  EXPECT_THAT(dump_object_fields(at(object), 992, 12),
              ElementsAre("+992 raw=<unreadable> i32=5", "+1000 raw=<unreadable>"));
  EXPECT_THAT(dump_object_fields(at(object), 992, 0), IsEmpty());
}

TEST_F(FieldDump, SaysWhatAPointerLeadsTo) {
  const Address text = world.string("Orion");
  world.allocate(0x80);  // or the array would be taken for a slot of the String
  const Address array = world.array({text, null, unmapped});
  // Null and the unmapped pointer add no string or class; only arrayRaw shows every element.
  const std::string summary = format(
      "arrayLen=3 arrayStrings=[Orion] arrayClasses=[String] arrayRaw=[{}, 0x0, 0x3FF00000000]",
      text);

  EXPECT_EQ(pointer_parts(text), "string=Orion ptrClass=String");
  EXPECT_EQ(pointer_parts(array), "ptrClass=hl.types.ArrayObj " + summary);
  EXPECT_EQ(pointer_parts(world.object("ui.List", 0x80, {{0x78, array}})),
            format("ptrClass=ui.List embeddedArrayObj={} {}", array, summary));
}

TEST_F(FieldDump, SummarizesTheFirst12ElementsOfAnArrayOfAtMost2000) {
  // The word 1 leads to no string or class, so those two parts are missing here.
  EXPECT_THAT(dump_array_summary(at(world.array(Addresses(2000, {1})))),
              ElementsAre("arrayLen=2000", format("arrayRaw=[{}]", join(Lines(12, "0x1")))));
  EXPECT_THAT(dump_array_summary(at(world.array(Addresses(2001, {1})))), ElementsAre("arrayLen=0"));
}

TEST_F(FieldDump, ListsTheFirstSmallIntegersThatCanBeRead) {
  const Address object = world.record(
      32, {{0, 999'999}, {4, 1'000'000}, {8, INT32_MIN}, {16, 7}, {20, -999'999}, {24, 1}});
  // Byte 19 is the last of the integer at 16, so the 7 stored there is skipped while the one at 20
  // is still listed.
  memory.fail_reads(object + 19);

  EXPECT_THAT(dump_small_i32_fields(at(object), 24, 9), ElementsAre("+0:999999", "+20:-999999"));
  // The wider span also takes in the 1 at 24, but the limit of two entries is reached first.
  EXPECT_THAT(dump_small_i32_fields(at(object), 32, 2), ElementsAre("+0:999999", "+20:-999999"));
}

TEST_F(FieldDump, ListsFloatsBetweenAMillionthAndAHundredMillion) {
  // 1e8 itself is already too large, and the limits apply to the magnitude, so -9e7 stays. NaN
  // fails every ordered comparison, so a check that only rejects values outside the limits would
  // let it through.
  const Address object = world.record(
      32, {{0, 1.5f}, {4, 1e8f}, {8, -9e7f}, {12, 1e-7f}, {16, NAN}, {20, INFINITY}, {28, 2e-6f}});

  EXPECT_THAT(dump_small_f32_fields(at(object), 32, 9),
              ElementsAre("+0:1.500000", "+8:-90000000.000000", "+28:0.000002"));
}

}  // namespace
}  // namespace voidharbor::test
