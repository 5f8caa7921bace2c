/*
 * Checks how the named fields of a virtual object are listed through its type's description: which
 * are skipped, how they are numbered, and when the list is refused. The tests build an object and
 * then overwrite single words of it or its description.
 */
#include "memory/virtual_fields.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

class VirtualFields : public WorldTest {
 protected:
  // The first word of an object leads to its type, and the word at 0x08 of the type to the
  // description that the tests below alter.
  Address description_of(Address object) { return world.word(world.word(object) + 0x08); }

  const Address integer = world.new_type(3, null);
};

TEST_F(VirtualFields, KeepTheirNumbersWhenOthersAreSkipped) {
  // The first three are skipped for an empty name, a name outside ASCII and a missing type. They
  // still use up numbers, so "id" is 3.
  const Address object = world.virtual_object({
      {"", integer, 0},
      {"né", integer, 0},
      {"untyped", null, 0},
      {"id", integer, 7},
      {"label", world.type("String"), "Orion"},
  });

  const auto fields = read_virtual_fields(at(object));
  ASSERT_THAT(each(fields, &VirtualField::name), ElementsAre("id", "label"));
  EXPECT_THAT(each(fields, &VirtualField::number), ElementsAre(3, 4));
  EXPECT_THAT(each(fields, &VirtualField::type_kind), ElementsAre(3, 11));
  EXPECT_THAT(each(fields, &VirtualField::type_name), ElementsAre(std::nullopt, "String"));
  EXPECT_THAT(each(fields, &VirtualField::index), ElementsAre(24, 32));
  EXPECT_EQ(fields[0].field_type, integer);
  // The slots start at 0x18 and take 8 bytes each, so number 3 is at 0x18 + 24 = 0x30.
  EXPECT_EQ(fields[0].slot_address, object + 0x30);
  EXPECT_EQ(fields[0].slot_content, world.word(object + 0x30));
  EXPECT_EQ(fields[0].value.word(), Address{7});
  EXPECT_EQ(read_hl_string(fields[1].value), "Orion");
}

TEST_F(VirtualFields, AreListedEvenWithoutAnIndexOrAValue) {
  const Address object = world.virtual_object({{"id", integer, 7}});
  // Clearing this word takes away the index, and clearing the slot below takes away the content
  // and the value. The field stays listed by its name and type.
  world.put(description_of(object) + 0x10, null);
  world.put(object + 0x18, null);

  const auto fields = read_virtual_fields(at(object));
  ASSERT_THAT(fields, SizeIs(1));
  EXPECT_EQ(fields[0].index, std::nullopt);
  EXPECT_EQ(fields[0].slot_content, std::nullopt);
  EXPECT_EQ(fields[0].value.word(), std::nullopt);
}

TEST_F(VirtualFields, NeedAVirtualTypeOfAtMost64Fields) {
  const Address object =
      world.virtual_object(std::vector<World::NamedField>(65, {"id", integer, 7}));
  for (const auto& [count, listed] : {std::pair{65, 0}, {-1, 0}, {64, 64}}) {
    world.put(description_of(object) + 0x08, count);
    EXPECT_THAT(read_virtual_fields(at(object)), SizeIs(listed)) << count;
  }

  // The count is still the accepted 64 here, so the changed kind alone empties the list.
  world.put(world.word(object), 11);
  EXPECT_THAT(read_virtual_fields(at(object)), IsEmpty());
}

}  // namespace
}  // namespace voidharbor::test
