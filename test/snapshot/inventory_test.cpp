/*
 * Checks how lists of item amounts become inventory rows. A list is first judged as a whole, by
 * its length and by a look at its first eight elements, and refused if it fails. What passes is
 * cut to the limit that applies, and the elements left give one row each, flawed ones with a
 * diagnostic.
 */
#include "snapshot/inventory.h"

#include "support/fixtures.h"
#include "world/inventory.h"

namespace voidharbor::test {
namespace {

class Inventories : public WorldTest {
 protected:
  Inventory rows_of(const Addresses& elements) {
    return read_inventory_items(at(storage(world, elements))).rows;
  }

  // The row of an element that follows a sound one.
  InventorySlotInfo row_of(Address element) { return rows_of({sound, element}).at(1); }

  const Address ore = item(world, 0xA1);
  // row_of puts this in front because a flawed element alone could get the whole list refused, and
  // then there would be no row to look at.
  const Address sound = item_amount(world, ore, 1);
};

TEST_F(Inventories, AListCountsAsOneWhenAnyOfItsFirstEightIsAnItemAmount) {
  Addresses elements(7, ore);
  elements.push_back(sound);
  EXPECT_THAT(rows_of(elements), SizeIs(8));
  EXPECT_THAT(read_item_amount_array(at(world.array(elements)), 2), SizeIs(2))
      << "the eight are looked at before the list is cut";

  // Null takes a place too: it pushes the sound amount from eighth to ninth, out of reach of the
  // look, and the list is refused.
  elements.insert(elements.begin(), null);
  EXPECT_THAT(rows_of(elements), IsEmpty());
}

TEST_F(Inventories, TheCountOfAStorageLimitsItsRowsUnlessItIsNegativeOrUnreadable) {
  const Address shelf = storage(world, goods(world, 10));
  // A count can shorten the rows but not lengthen them: 3 gives 3 rows, 9999 gives the 10 that
  // exist. The count itself is reported as stored, even -1.
  const std::pair<std::int32_t, std::size_t> cases[] = {{3, 3}, {0, 0}, {-1, 10}, {9999, 10}};
  for (const auto& [count, rows] : cases) {
    world.put(shelf + 0x88, count);
    const StorageContent content = read_inventory_items(at(shelf));
    EXPECT_EQ(content.count, count);
    EXPECT_THAT(content.rows, SizeIs(rows)) << count;
  }

  memory.fail_reads(shelf + 0x88);
  const StorageContent content = read_inventory_items(at(shelf));
  EXPECT_EQ(content.count, std::nullopt);
  EXPECT_THAT(content.rows, SizeIs(10));
}

TEST_F(Inventories, AListOfMoreThan5000IsRefused) {
  EXPECT_THAT(rows_of(Addresses(5000, sound)), SizeIs(5000));
  EXPECT_THAT(rows_of(Addresses(5001, sound)), IsEmpty());
}

TEST_F(Inventories, AFlawedRowStaysAndSaysWhatIsWrongWithIt) {
  // The quantity is reported even when the row is flawed. An item with guid 0 counts as
  // unreadable, and so does st.Tool, whose class is no item although it has a number at 0x08.
  // st.Stack has the same layout as an amount, so its class is the one complaint; for the unmapped
  // element three complaints are joined.
  const struct {
    Address element;
    std::int32_t quantity;
    std::string diagnostic;
  } cases[] = {
      {{0x2A}, 0, "ItemAmount pointer is not valid"},
      {item_amount(world, ore, -4), -4, "negative count -4"},
      {item_amount(world, {0x2A}, 2), 2, "item pointer missing"},
      {item_amount(world, unmapped, 3), 3, "item class unreadable; item guid unreadable"},
      {item_amount(world, item(world, 0), 4), 4, "item guid unreadable"},
      {item_amount(world, world.object("st.Tool", 0x10, {{0x08, 0xA2}}), 5), 5,
       "item guid unreadable"},
      {world.object("st.Stack", 0x18, {{0x08, ore}, {0x10, 6}}), 6,
       "expected st.ItemAmount, got st.Stack"},
      {unmapped, 0,
       "expected st.ItemAmount, got <unknown>; count unreadable; item pointer missing"},
  };
  for (const auto& expected : cases) {
    const InventorySlotInfo row = row_of(expected.element);
    EXPECT_EQ(row.diagnostic, expected.diagnostic);
    EXPECT_EQ(row.amount_address, expected.element);
    EXPECT_EQ(row.quantity, expected.quantity);
    EXPECT_FALSE(row.readable);
  }
}

TEST_F(Inventories, ABlueprintWithoutAProductStandsForItself) {
  // A quantity of 0 is no flaw, in contrast to a negative one, so the row stays readable.
  const InventorySlotInfo row = row_of(item_amount(world, blueprint(world, 0xB1, 0), 0));

  EXPECT_EQ(row.guid64, Guid64{0xB1});
  EXPECT_EQ(row.blueprint_craft_guid64, std::nullopt);
  EXPECT_TRUE(row.readable);
}

}  // namespace
}  // namespace voidharbor::test
