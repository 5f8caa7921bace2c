/*
 * Checks how items, entities and named records are described from the ids and strings they hold. A
 * part that is empty or implausible is reported as absent without spoiling the others, so most
 * cases leave out one part and look at what remains.
 */
#include "memory/names.h"

#include "support/fixtures.h"
#include "text/placeholders.h"

namespace voidharbor::test {
namespace {

using Names = WorldTest;

TEST_F(Names, ABlueprintStandsForWhatItCraftsAndAnyOtherItemForItself) {
  const Fields both{{0x08, 0xA}, {0x20, 0xB}};
  // With both ids present, a blueprint takes the crafted one, 0xB, as its guid; with a zero craft
  // id it falls back to its base, 0xA. The copy class holds the same two fields but is treated as
  // an ordinary item, and the stack yields only its class name. An item whose id falls in the
  // pointer range keeps its class but has no guid.
  const std::pair<Address, std::string> cases[] = {
      {blueprint(world, 0xA, 0xB), "st.ItemBlueprint guid=0xB base=0xA craft=0xB"},
      {blueprint(world, 0xA, 0), "st.ItemBlueprint guid=0xA base=0xA craft=-"},
      {world.object("st.ItemBlueprintCopy", 0x28, both),
       "st.ItemBlueprintCopy guid=0xA base=0xA craft=-"},
      {item(world, unmapped.value), "st.Item guid=- base=- craft=-"},
      {world.object("st.Stack", 0x28, both), "st.Stack guid=- base=- craft=-"},
      {null, "- guid=- base=- craft=-"},
  };
  for (const auto& [object, expected] : cases) {
    const ItemRef ref = describe_item_ref(at(object));
    EXPECT_EQ(format("{} guid={} base={} craft={}", or_dash(ref.class_name), or_dash(ref.guid64),
                     or_dash(ref.base_guid64), or_dash(ref.blueprint_craft_guid64)),
              expected);
  }
}

TEST_F(Names, EachOfAPairIsAbsentByItself) {
  const EntityNames without_uid = read_entity_names(at(player(world, "", "Ada")));
  EXPECT_EQ(without_uid.uid, std::nullopt);
  EXPECT_EQ(without_uid.display_name, "Ada");
  EXPECT_EQ(read_entity_names(at(player(world, "uid-1", ""))).uid, "uid-1");

  const IdAndName without_id = read_data_id_and_name(at(star_system(world, "", "Sol")), {0x150});
  EXPECT_EQ(without_id.id, std::nullopt);
  EXPECT_EQ(without_id.name, "Sol");
  EXPECT_EQ(read_data_id_and_name(at(star_system(world, "sys0", "")), {0x150}).id, "sys0");
}

TEST_F(Names, AQuadrantNameIsShortAndPrintable) {
  const auto read = [&](const std::string& name) {
    const Address quadrant = world.record(0x78, {{0x70, name}});
    // The name is two steps away: +0x70 leads to the quadrant, whose own +0x70 holds the string.
    return read_nested_short_name(at(world.record(0x78, {{0x70, quadrant}})));
  };
  // 63 characters is the longest name accepted. "Orión" is short enough but fails on its accented
  // letter.
  EXPECT_EQ(read(std::string(63, 'q')), std::string(63, 'q'));
  EXPECT_EQ(read(std::string(64, 'q')), std::nullopt);
  EXPECT_EQ(read("Orión"), std::nullopt);
}

}  // namespace
}  // namespace voidharbor::test
