/*
 * Checks how named fields are read from a dynamic object: first those of its chained views, then
 * the entries of its own table that have a known hash. The tests build such objects in fake
 * memory, damage a link, count or index, and see which fields remain. Views and table are read
 * independently, so damage to one spares the other.
 */
#include "diagnostics/menu/dynamic_fields.h"

#include "support/fixtures.h"
#include "world/menu.h"

namespace voidharbor::test {
namespace {

class DynamicFields : public WorldTest {
 protected:
  std::string names(Address object) {
    return join(each(read_dynamic_fields(at(object)), &VirtualField::name), " ");
  }

  // With the views "a", "b", "c" and so on, and an id of its own.
  Address object_with_views(char count) {
    views.clear();
    for (char name = 'a'; name < 'a' + count; ++name) views.push_back(wrapped(world, {name}, null));
    return dynamic_object(world, {{id_hash, text, 1}}, views);
  }

  const Address text = world.type("String");
  Addresses views;
};

TEST_F(DynamicFields, AreThoseOfTheViewsAndThenFiveKnownByTheirHash) {
  const Address view = wrapped(world, "region", null);
  // The unknown hash id_hash + 1 is skipped, and so is the first id, whose type is 0x2A; had it
  // counted, id would stand between layout and zone.
  const Address object = dynamic_object(world,
                                        {{meta_hash, text, 1},
                                         {id_hash + 1, text, 2},
                                         {layout_hash, text, 3},
                                         {id_hash, Address{0x2A}, 4},
                                         {zone_hash, text, 5},
                                         {load_hash, text, 6},
                                         {id_hash, text, 7}},
                                        {view});

  EXPECT_EQ(names(object), "region meta layout zone load id");
  EXPECT_EQ(names(view), "region");

  world.put(object, text);
  EXPECT_EQ(names(object), "") << "a class instance has none";
}

TEST_F(DynamicFields, TheLow17BitsOfAnIndexChooseTheValue) {
  const Address object =
      dynamic_object(world, {{0, text, 42}, {id_hash, text, 43}, {load_hash, unmapped, 44}});
  const Address lookup = world.word(object + 0x08), values = world.word(object + 0x18);
  // A table entry takes 16 bytes, with its index at 0x0C. The low 17 bits of 0x20000 are 0, which
  // selects the value 42; those of -1 are 0x1FFFF, a slot that cannot be read.
  world.put(lookup + 16 + 0x0C, 0x2'0000);
  world.put(lookup + 32 + 0x0C, -1);

  const std::vector<VirtualField> fields = read_dynamic_fields(at(object));
  ASSERT_THAT(fields, SizeIs(2));
  // The number is the entry's place in the table, where the entry with the unknown hash counts
  // too.
  EXPECT_EQ(fields[0].number, 1U);
  EXPECT_EQ(fields[0].field_type, text);
  EXPECT_EQ(fields[0].type_kind, 11);
  EXPECT_EQ(fields[0].type_name, "String");
  EXPECT_EQ(fields[0].index, 0x2'0000);
  EXPECT_EQ(fields[0].slot_content, values);
  EXPECT_EQ(fields[0].value.word(), Address{42});

  EXPECT_EQ(fields[1].type_kind, std::nullopt);
  EXPECT_EQ(fields[1].slot_address, values + 8 * 0x1'FFFF);
  EXPECT_EQ(fields[1].value.word(), std::nullopt);
}

TEST_F(DynamicFields, TheViewsEndAfter16OrAtOneThatIsMetAgainOrIsNoView) {
  EXPECT_EQ(names(object_with_views(17)), "a b c d e f g h i j k l m n o p id");

  const Address object = object_with_views(3);
  // Offset 0x10 links a view to the next, so c now leads back to b.
  world.put(views[2] + 0x10, views[1]);
  EXPECT_EQ(names(object), "a b c id");

  world.put(views[1], text);
  EXPECT_EQ(names(object), "a id");
}

TEST_F(DynamicFields, ALookupTableThatMakesNoSenseSparesTheViews) {
  // 0x20 holds the entry count, 0x08 and 0x18 point to the table and the values, and 0x30 points
  // to the first view.
  const std::pair<FieldValue, std::string> cases[] = {
      {{0x20, 128}, "a id"}, {{0x20, 129}, "a"},  {{0x20, -1}, "a"},
      {{0x08, null}, "a"},   {{0x18, null}, "a"}, {{0x30, unmapped}, "id"},
  };
  for (const auto& [change, expected] : cases) {
    const Address object = object_with_views(1);
    world.set(object, {change});
    EXPECT_EQ(names(object), expected) << change.offset;
  }
}

}  // namespace
}  // namespace voidharbor::test
