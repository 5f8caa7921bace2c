/*
 * Checks read_active_contract, which goes from a contract status to the contract, then to its
 * definition and the item lists there. A link that does not hold ends the walk: what was read
 * before it stays, and what lies behind it is absent. Notes about trouble go either on the
 * contract or on the single item, and the tests fix which.
 */
#include "snapshot/company/contracts.h"

#include "support/fixtures.h"
#include "world/company.h"
#include "world/inventory.h"

namespace voidharbor::test {
namespace {

class Contracts : public WorldTest {
 protected:
  ActiveContractInfo read(const ContractStatus& status) {
    return read_active_contract(at(contract_status(world, status)), 0).value();
  }

  Address defined_as(const ContractDefinition& definition) {
    return contract(world, {.definition = contract_definition(world, definition)});
  }
};

TEST_F(Contracts, AreReadAsFarAsTheirObjectsAreWhatTheyShouldBe) {
  // The cases get one step further at a time. A null contract is no error and leaves no note; a
  // bad pointer still gives its address; the uid needs the right class. st.CorpoContractX begins
  // with the expected name, so a comparison by prefix would wrongly accept it.
  const struct {
    Address contract;
    bool has_address, has_uid;
    Lines diagnostics;
  } cases[] = {
      {null, false, false, {}},
      {unmapped, true, false, {"expected st.CorpoContract, got <unknown>"}},
      {world.object("st.CorpoContractX", 0x88),
       true,
       false,
       {"expected st.CorpoContract, got st.CorpoContractX"}},
      {contract(world, {}), true, true, {"contract inf pointer missing"}},
  };
  for (const auto& expected : cases) {
    const ActiveContractInfo info = read({.contract = expected.contract});
    EXPECT_EQ(info.diagnostics, expected.diagnostics);
    EXPECT_EQ(info.contract_address.has_value(), expected.has_address);
    EXPECT_EQ(info.contract_uid.has_value(), expected.has_uid);
    EXPECT_EQ(info.level, std::nullopt);
  }
}

TEST_F(Contracts, AUidThatIsNoGuidIsGivenInDecimal) {
  // Small values, up to at least 2 to the power of 40, are printed as plain numbers. The last
  // value counts as a guid and is printed in hexadecimal.
  const auto text_of = [&](std::uint64_t uid) {
    return read({.contract = contract(world, {.uid = uid})}).contract_uid;
  };

  EXPECT_EQ(text_of(0), "0");
  EXPECT_EQ(text_of(0x100'0000'0000), "1099511627776");
  EXPECT_EQ(text_of(0xFFFF'FFFF'FFFF'FFFE), "0xFFFFFFFFFFFFFFFE");
}

TEST_F(Contracts, OnlyAnItemWithNeitherTextNorCountIsNotedOnTheContract) {
  const Address countless = contract_item(world, "Ore", 1);
  memory.fail_reads(countless + 0x08);

  // The first item has a text but no count and the second reward a count but an empty text; one of
  // the two is enough to avoid a note.
  const ActiveContractInfo info = read({.contract = defined_as({
                                            .required_items = {countless, unmapped, null},
                                            .rewards = {unmapped, contract_item(world, "", 2)},
                                        })});

  EXPECT_THAT(info.diagnostics, ElementsAre("items[1] did not match virtual item/count shape",
                                            "rewards[0] did not match virtual item/count shape"));
  // The unmapped item is noted on the contract and the null one on itself, so neither is reported
  // twice.
  EXPECT_THAT(each(info.required_items, &ContractItemInfo::diagnostic),
              ElementsAre(std::nullopt, std::nullopt, "items[2] is not a pointer: 0x0"));
  EXPECT_THAT(info.rewards, SizeIs(2));
}

TEST_F(Contracts, AListOfMoreThan128IsRefusedWithoutANote) {
  for (const std::size_t length : {128, 129}) {
    const Addresses items(length, contract_item(world, "Ore", 1));

    const ActiveContractInfo info = read(
        {.contract = defined_as({.required_items = items}), .delivered = goods(world, length)});

    // Delivered goods obey the same limit: at 129 both lists are empty, not cut to 128.
    EXPECT_THAT(info.required_items, SizeIs(length == 128 ? 128 : 0));
    EXPECT_EQ(info.delivered.size(), info.required_items.size());
    EXPECT_THAT(info.diagnostics, IsEmpty());
  }
}

}  // namespace
}  // namespace voidharbor::test
