/*
 * Checks what is read from a single building: the tank of a cistern, or the goods in the storages
 * of other buildings. The reader looks through the building's 8-byte slots for objects of a
 * fitting class and passes over slots it cannot read. goods_in() reduces the goods to the
 * addresses of their amounts, so a test can tell which object was found, in which order and how
 * often.
 */
#include "snapshot/bases/building.h"

#include "support/fixtures.h"
#include "world/bases.h"
#include "world/inventory.h"

namespace voidharbor::test {
namespace {

class Buildings : public WorldTest {
 protected:
  // Wraps the tank in a building first, because read_fluid_tank() starts from the building and
  // finds the tank itself.
  FluidTankInfo read_tank(Address tank) {
    return read_fluid_tank(at(building(world, {.tank = tank})));
  }

  Addresses goods_in(Address address) {
    return each(collect_building_storage(at(address)), &InventorySlotInfo::amount_address);
  }

  const Addresses amounts = goods(world, 5);
};

TEST_F(Buildings, OnlyACisternHasATankAndOnlyTheOthersHaveGoods) {
  const std::pair<std::string_view, bool> cases[] = {
      {"ent.b.Cistern", true}, {"ent.b.FTOilCistern", true}, {"ent.b.CisternPump", false}};
  for (const auto& [class_name, is_cistern] : cases) {
    // The building gets a tank and goods at once, so its class name alone decides which of them is
    // read. FTOilCistern counts as a cistern; CisternPump, where the word stands in front, does
    // not.
    const Address both = building(world, {.class_name = class_name,
                                          .storage = storage(world, amounts),
                                          .tank = fluid_tank(world, {})});

    const BaseBuildingInfo info = read_building(at(both), 0).value();
    EXPECT_EQ(info.fluid_tank.has_value(), is_cistern) << class_name;
    EXPECT_EQ(info.inventory.empty(), is_cistern) << class_name;
  }
}

TEST_F(Buildings, ATankHasAFillWhenItsMeasuresAllowOne) {
  // The fill is quantity / capacity to four decimals, so 1 / 32 = 0.03125 becomes 0.0313. An
  // overfull tank keeps its fill of 1.2 but gets a diagnostic. A capacity of 0 or less, or a
  // negative quantity, leaves no fill, and several complaints are joined by semicolons.
  const struct {
    Tank tank;
    std::optional<double> fill;
    std::optional<std::string> diagnostic;
  } cases[] = {
      {{.capacity = 3, .quantity = 1}, 0.3333, {}},
      {{.capacity = 32, .quantity = 1}, 0.0313, {}},
      {{.capacity = 1, .quantity = 0}, 0, {}},
      {{.capacity = 7, .quantity = 7}, 1, {}},
      {{.capacity = 1000, .quantity = 1200}, 1.2, "quantity 1200 exceeds capacity 1000"},
      {{.capacity = 10, .quantity = -1}, {}, "invalid quantity -1"},
      {{.capacity = 0, .quantity = -5}, {}, "invalid capacity 0; invalid quantity -5"},
      {{.content = unmapped.value, .capacity = -2, .quantity = 1},
       {},
       "content looked like pointer 0x3FF00000000; invalid capacity -2"},
  };
  for (const auto& expected : cases) {
    const FluidTankInfo info = read_tank(fluid_tank(world, expected.tank));
    EXPECT_EQ(info.fill, expected.fill);
    EXPECT_EQ(info.diagnostic, expected.diagnostic);
    // A diagnostic makes the tank unreadable, even where a fill was computed. Capacity and
    // quantity are still passed on as found.
    EXPECT_EQ(info.readable, !expected.diagnostic);
    EXPECT_EQ(info.capacity, expected.tank.capacity);
    EXPECT_EQ(info.quantity, expected.tank.quantity);
    EXPECT_EQ(info.content_guid64, std::nullopt);
  }
}

TEST_F(Buildings, AnUnreadableTankNamesEachOfItsFields) {
  const Address tank = fluid_tank(world, {});
  // These 16 bytes hold the content, the capacity and the quantity, so one failure hits the three
  // fields together.
  memory.fail_reads(tank + 0x30, 0x10);

  EXPECT_EQ(read_tank(tank).diagnostic,
            "content unreadable; capacity unreadable; quantity unreadable");
}

TEST_F(Buildings, ATankIsSoughtIn128SlotsReadableOrNot) {
  const Address tank = fluid_tank(world, {});
  const Address cistern = building(world, {});
  memory.fail_reads(cistern + 0x08);

  // Slots 0 to 127 are searched, so a tank in slot 128 is not found. The unreadable slot 1 neither
  // ends the search nor extends it by one.
  world.put(cistern + 128 * 8, tank);
  EXPECT_EQ(read_fluid_tank(at(cistern)).diagnostic, "FluidTank pointer not found");

  world.put(cistern + 127 * 8, tank);
  EXPECT_EQ(read_fluid_tank(at(cistern)).address, tank);
}

TEST_F(Buildings, GoodsComeFromTheMainStorageFirstThenBySlotAndEachOnce) {
  const Address factory = building(world, {.storage = storage(world, {amounts[0]})});
  // Slot 2 repeats amounts[0] and slot 127 repeats amounts[1]; both are kept from their first
  // appearance. The goods of the st.CorpoStorage in slot 3 are not taken, and slot 128 lies past
  // the search.
  world.set(factory,
            {{2 * 8, storage(world, {amounts[1], amounts[0]}, "ent.b.IngredientsStorage")},
             {3 * 8, storage(world, {amounts[3]}, "st.CorpoStorage")},
             {127 * 8, storage(world, {amounts[1], amounts[2]}, "ent.b.SupplementsStorage")},
             {128 * 8, storage(world, {amounts[4]})}});
  memory.fail_reads(factory + 0x08);

  EXPECT_THAT(goods_in(factory), ElementsAre(amounts[0], amounts[1], amounts[2]));
}

TEST_F(Buildings, AProxyInPlaceOfTheStorageGivesTheArraysInIts48Slots) {
  // The object has 49 slots, so the array in the last one is readable and is left out purely
  // because the search ends at slot 47. amounts[1] is in two arrays and counts once.
  const Address proxy = world.object("hxbit.ArrayProxyData", 49 * 8,
                                     {{1 * 8, world.array({amounts[0], amounts[1]})},
                                      {47 * 8, world.array({amounts[1], amounts[2]})},
                                      {48 * 8, world.array({amounts[3]})}});
  const Address depot = building(world, {.storage = proxy});
  EXPECT_THAT(goods_in(depot), ElementsAre(amounts[0], amounts[1], amounts[2]));

  // Goods are cut at 1000, not refused as a whole when there is one more.
  world.set(proxy, {{1 * 8, world.array(goods(world, 1001))}, {47 * 8, null}});
  EXPECT_THAT(goods_in(depot), SizeIs(1000));

  // With another class the object is no longer taken for a proxy, although its array is still
  // there.
  world.put(proxy, world.type("st.Other"));
  EXPECT_THAT(goods_in(depot), IsEmpty());
}

}  // namespace
}  // namespace voidharbor::test
