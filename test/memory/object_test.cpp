/*
 * Checks the basic reads on which the other readers rest: typed fields, slots, class names and
 * strings. They share one rule, that a value which did not fully arrive or does not look right is
 * absent and is not followed further. Class names are also remembered, which the tests show by
 * making reads fail and counting them.
 */
#include "memory/object.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using ObjectReads = WorldTest;

TEST_F(ObjectReads, AValueCountsOnlyWhenAllItsBytesArrive) {
  const Address record = world.record(8, {{0, std::int64_t{-2}}});
  // Seven bytes cover the 32-bit field but not the 64-bit one. The low half of -2 is again -2,
  // which is why the shorter read gives the same number.
  memory.shorten_reads(record, 7);

  EXPECT_EQ(at(record).get(layout::Field<std::int32_t>{0}), -2);
  EXPECT_EQ(at(record).get(layout::Field<std::int64_t>{0}), std::nullopt);
  EXPECT_EQ(at(record).slot(0).word(), std::nullopt);
}

TEST_F(ObjectReads, AnImplausibleWordIsKeptButNeverFollowed) {
  const Object number = at(world.record(8, {{0, 42}})).slot(0);
  // Reading the slot has already cost a read, so the counter starts again here; the steps below
  // must add none.
  memory.reads = 0;

  EXPECT_EQ(number.word(), Address{42});
  EXPECT_EQ(number.pointer(), std::nullopt);
  EXPECT_EQ(number.slot(0).part_at(8).get(layout::Field<layout::String>{0}), std::nullopt);
  EXPECT_EQ(memory.reads, 0U);
}

TEST_F(ObjectReads, AnIdentifierIsNeitherZeroNorInThePointerRange) {
  const auto guid = [&](std::uint64_t word) {
    return at(world.record(8, {{0, word}})).get(layout::Field<Guid64>{0});
  };
  EXPECT_EQ(guid(0), std::nullopt);
  // This value lies in the pointer range and is refused, while the far larger one below lies above
  // that range and is accepted.
  EXPECT_EQ(guid(0x200'0000'0000), std::nullopt);
  EXPECT_EQ(guid(1), Guid64{1});
  EXPECT_EQ(guid(0x8000'0000'0000'0000), Guid64{0x8000'0000'0000'0000});
}

TEST_F(ObjectReads, AClassNameMustLookLikeOne) {
  const struct {
    std::string name;
    bool as_type_name;
    bool as_class_name;
  } cases[] = {
      {"_a", true, true},          {std::string(79, 'A'), true, true},
      {"$Static", true, false},    {"3d", true, false},
      {"A", false, false},         {std::string(80, 'A'), false, false},
      {"Caf\u00E9", false, false}, {"a\tb", false, false},
  };
  for (const auto& [name, as_type_name, as_class_name] : cases) {
    const Address object = world.object(name, 8);
    EXPECT_EQ(read_hl_type_name(at(world.type(name))) == name, as_type_name) << name;
    EXPECT_EQ(class_name_of(at(object)) == name, as_class_name) << name;
  }
}

TEST_F(ObjectReads, OnlyInstancesAndStructsHaveAClassName) {
  const Address description = world.record(0x20, {{0x10, world.name("h3d.Point")}});
  // The description is the same for each kind, so the kind alone decides whether the name is
  // given.
  for (const auto& [kind, named] : {std::pair{11, true}, {21, true}, {15, false}, {16, false}}) {
    const Object object = at(world.record(8, {{0, world.new_type(kind, description)}}));
    EXPECT_EQ(type_kind_of(object), kind);
    EXPECT_EQ(object.is("h3d.Point"), named) << kind;
  }
}

TEST_F(ObjectReads, AClassNameIsRememberedOnceItHasBeenRead) {
  const Object ship = at(world.object("ent.Ship", 8));
  const Address type = world.type("ent.Ship");

  memory.fail_reads(type);
  EXPECT_EQ(class_name_of(ship), std::nullopt);
  memory.clear_faults();
  EXPECT_EQ(class_name_of(ship), "ent.Ship") << "a failure is not remembered";

  memory.fail_reads(type);
  memory.reads = 0;
  EXPECT_EQ(class_name_of(ship), "ent.Ship");
  // The one read left is the object's type pointer; the name itself comes from what was
  // remembered, though the type is unreadable.
  EXPECT_EQ(memory.reads, 1U);
}

TEST_F(ObjectReads, ANameIsReadInOneWindowOf96Units) {
  EXPECT_EQ(read_utf16_cstring(at(world.name(std::string(100, 'a')))), std::string(96, 'a'));

  const Address name = world.name("ent.Ship");
  // 96 units take 192 bytes, so this is the last byte of the window. Its failure loses the name,
  // although the text ends long before it.
  memory.fail_reads(name + 191);
  EXPECT_EQ(read_utf16_cstring(at(name)), std::nullopt);
  // Seven bytes hold three whole units, and the odd byte is dropped.
  memory.shorten_reads(name, 7);
  EXPECT_EQ(read_utf16_cstring(at(name)), "ent");
}

TEST_F(ObjectReads, AStringHasOneTo2000UnitsAndKeepsThoseThatArriveWhole) {
  // The explicit length of 4 keeps the NUL inside the text; it must not end the string, because
  // the length comes from the object.
  for (const std::string& text : {std::string("a\0é", 4), std::string(2000, 'a')}) {
    EXPECT_EQ(read_hl_string(at(world.string(text))), text);
  }
  for (const std::int32_t length : {-1, 0, 2001}) {
    const Address string = world.string("abc");
    world.put(string + 0x10, length);
    EXPECT_EQ(read_hl_string(at(string)), std::nullopt) << length;
  }

  const Address cut = world.string("abc");
  // Five bytes are two and a half units, so "ab" remains.
  memory.shorten_reads(world.word(cut + 0x08), 5);
  EXPECT_EQ(read_hl_string(at(cut)), "ab");
}

}  // namespace
}  // namespace voidharbor::test
