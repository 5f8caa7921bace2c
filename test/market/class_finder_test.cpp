/*
 * Checks the search from a class name to its type pointers, which takes three steps: the text of
 * the name, then descriptions that point to it at 0x10, then types of kind 11 that point to a
 * description at 0x08. The tests lay out such chains in the world's heap and compare what find()
 * returns.
 */
#include "market/class_finder.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

class ClassFinder : public GameTest {
 protected:
  Addresses find(std::string_view name) {
    return find_type_pointers_by_class_name(session(), name);
  }

  // A class of its own, whatever others have this name.
  Address new_class() { return world.new_type(11, description_of(world.name("st.Wanted"))); }
  Address description_of(Address name, Address super_class = null) {
    return world.record(0x50, {{0x10, name}, {0x18, super_class}});
  }
};

TEST_F(ClassFinder, AlsoFindsTheClassesWhoseNamesBeginWithTheName) {
  const Addresses types{world.type("st.MarketOrder"), world.type("st.Marketplace")};

  EXPECT_EQ(find("st.Market"), types);
  EXPECT_THAT(find("st.MarketOrder"), ElementsAre(types[0]));
  for (const auto name : {"", "st.marketorder", "MarketOrder", "st.MarketOrders"}) {
    EXPECT_THAT(find(name), IsEmpty()) << name;
  }
}

TEST_F(ClassFinder, RefusesStructsAndImplausibleSuperClassesButNotUnreadableOnes) {
  const Address name = world.name("st.Wanted");
  world.new_type(21, description_of(name));
  // 0x2A is too low for an address, so this class is refused, while unmapped below looks like one
  // and is accepted unread.
  world.new_type(11, description_of(name, {0x2A}));
  const Address derived = world.new_type(11, description_of(name, unmapped));

  // Its name is the last word of a region.
  const Address cut_off = world.allocate_region(0x1000) + 0x1000 - 0x18;
  // The name fills the last 8 bytes, so the super class at 0x18 lies outside the region.
  world.put(cut_off + 0x10, name);

  const Addresses expected{derived, world.new_type(11, cut_off)};
  EXPECT_EQ(find("st.Wanted"), expected);
}

TEST_F(ClassFinder, EachStepSearchesEverywhereOnlyWhenNothingIsNear) {
  world.start_region(33 * mebibyte);
  const Address name = world.name("st.Wanted");
  const Address beside_name = world.record(0x50);
  world.start_region(3 * mebibyte);
  const Address description = description_of(name);
  const Address beside_description = world.record(0x20);
  world.start_region(5 * mebibyte);
  const Address distant = world.new_type(11, description);
  EXPECT_THAT(find("st.Wanted"), ElementsAre(distant));

  // From here on each step adds a nearer candidate that must hide the farther one found before, so
  // the order of the steps matters.
  world.set(beside_description, {{0x00, 11}, {0x08, description}});
  EXPECT_THAT(find("st.Wanted"), ElementsAre(beside_description));

  world.put(beside_name + 0x10, name);
  const Address of_nearer_description = world.new_type(11, beside_name);
  EXPECT_THAT(find("st.Wanted"), ElementsAre(of_nearer_description));

  // The anchors' own classes lie in the first region.
  const Address beside_anchors = game.game + 0x300;
  // The 20 bytes are nine characters and an end mark of two bytes each. No description points to
  // this nearer name, and the search must not fall back to the distant one.
  std::ranges::copy(world.bytes(name, 20), world.bytes(beside_anchors, 20).begin());
  EXPECT_THAT(find("st.Wanted"), IsEmpty());
}

TEST_F(ClassFinder, Uses16NamesNearTheAnchorsOr4FromAnywhere) {
  Addresses types(17);
  std::ranges::generate(types, [&] { return new_class(); });

  // Each class has a name of its own, so a limit on names shows as a count of types. The player is
  // still an anchor here, which keeps the limit at 16.
  session().anchors.game_state.reset();
  EXPECT_THAT(find("st.Wanted"), ElementsAreArray(types.data(), 16));
  session().anchors.player.reset();
  EXPECT_THAT(find("st.Wanted"), ElementsAreArray(types.data(), 4));
}

}  // namespace
}  // namespace voidharbor::test
