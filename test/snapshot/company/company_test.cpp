/*
 * Checks how read_corpo_snapshot turns a company object built in the test world into a snapshot,
 * and how collect_planet_bases then adds loaded bases to snapshots already taken. A test plants
 * the lists, breaks single fields if it needs to, and reads the result back. Long lists are either
 * cut with a diagnostic or refused whole without one, and several tests exist to keep those two
 * outcomes apart. In the LoadedBases tests the snapshots have to be read before the bases are
 * collected, because collecting changes them in place.
 */
#include "snapshot/company/company.h"

#include "support/fixtures.h"
#include "world/bases.h"
#include "world/company.h"
#include "world/ships.h"

namespace voidharbor::test {
namespace {

class Company : public WorldTest {
 protected:
  // Writes the lists before it reads, so faults and values a test puts into memory beforehand must
  // concern other fields. A failed read ends the test at value().
  CorpoSnapshot read(const CorpoLists& lists) {
    set_corpo_lists(world, own, lists);
    return read_corpo_snapshot(at(own)).value();
  }

  const Address own = corpo(world, "Ada Freight");
  // Mapped and readable, so what sets it apart from a sound element is its class.
  const Address foreign = world.object("st.CorpoLike", 0x400);
};

TEST_F(Company, IsNotReadFromAnObjectOfAnotherClass) {
  EXPECT_FALSE(read_corpo_snapshot(at(foreign)));
}

TEST_F(Company, HasCreditsInHundredthsOrNoneAtAll) {
  // The balance is a signed 64-bit count of hundredths: -5 becomes -0.05, and the raw number is
  // kept beside it.
  world.put(own + 0xC0, std::int64_t{-5});
  EXPECT_EQ(read({}).credits, -0.05);
  EXPECT_EQ(read({}).raw_credits, -5);

  // This is the last of the eight bytes at 0xC0. One unreadable byte makes both forms of the
  // balance absent instead of zero.
  memory.fail_reads(own + 0xC7);
  EXPECT_EQ(read({}).credits, std::nullopt);
  EXPECT_EQ(read({}).raw_credits, std::nullopt);
}

TEST_F(Company, CutsItsLongListsAndSaysSoInAFixedOrder) {
  const CorpoSnapshot info = read({
      .members = Addresses(200, corpo_member(world, null, 0)),
      .groups = Addresses(80),
      .storages = Addresses(133),
      .contracts = Addresses(130),
      .invites = 129,
      .completed_this_cycle = 131,
      .unlocked = 132,
  });

  // The order is part of the check, with storages last although they are not the last list given.
  // Null elements in the lists add no lines of their own.
  EXPECT_THAT(info.diagnostics,
              ElementsAre("members count 200 exceeds cap 128; truncating",
                          "groups count 80 exceeds cap 64; truncating",
                          "pendingInvites count 129 exceeds cap 128; truncating",
                          "activeContracts count 130 exceeds cap 128; truncating",
                          "completedContractsThisCycle count 131 exceeds cap 128; truncating",
                          "unlocked count 132 exceeds cap 128; truncating",
                          "storages count 133 exceeds cap 128; truncating"));
  // Counts are taken after the cut, so 200 members and 129 invites both give 128.
  EXPECT_EQ(info.member_count, 128U);
  EXPECT_EQ(info.pending_invite_count, 128U);
}

TEST_F(Company, RefusesTooManyShipsBasesOrRightsWithoutANote) {
  // With 0 the lists are exactly at their limits, 128 rights and 256 ships or bases. With 1 they
  // are one past them and are dropped whole.
  for (const std::size_t excess : {0, 1}) {
    const CorpoSnapshot info = read({
        .groups = {corpo_group(world, 0, "Crew", Addresses(128 + excess, world.string("Fly")))},
        .ships = Addresses(256 + excess, foreign),
        .bases = Addresses(256 + excess, foreign),
    });

    EXPECT_EQ(info.groups.at(0).rights.size(), unless_refused(128, excess));
    EXPECT_EQ(info.owned_ship_count, unless_refused(256, excess));
    EXPECT_EQ(info.owned_base_count, unless_refused(256, excess));
    EXPECT_THAT(info.diagnostics, IsEmpty());
  }
}

TEST_F(Company, SkipsForeignObjectsButListsTheirAddressesAmongShipsAndBases) {
  // 0x2A is no pointer at all, while foreign points to a readable object of the wrong class. The
  // sound element therefore stands at index 2.
  const auto after_strays = [&](Address sound) { return Addresses{{0x2A}, foreign, sound}; };
  const Address hauler = ship(world, {});
  const Address outpost = space_base(world, {});

  const CorpoSnapshot info = read({
      .members = after_strays(corpo_member(world, null, 0)),
      .groups = after_strays(corpo_group(world, 0, "Crew")),
      .ships = after_strays(hauler),
      .bases = after_strays(outpost),
      .storages = after_strays(corpo_storage(world, null, 0)),
      .contracts = after_strays(contract_status(world, {})),
  });

  // The slot is the position in the game's list, so skipped elements leave gaps and the survivor
  // is not renumbered.
  EXPECT_THAT(each(info.members, &CorpoMemberInfo::slot), ElementsAre(2));
  EXPECT_THAT(each(info.groups, &CorpoGroupInfo::slot), ElementsAre(2));
  EXPECT_THAT(each(info.active_contracts, &ActiveContractInfo::slot), ElementsAre(2));
  EXPECT_THAT(each(info.owned_ships, &OwnedShipInfo::address), ElementsAre(hauler));
  EXPECT_THAT(each(info.owned_bases, &OwnedBaseInfo::address), ElementsAre(outpost));
  EXPECT_THAT(info.owned_ship_addresses, ElementsAre(foreign, hauler));
  EXPECT_THAT(info.owned_base_addresses, ElementsAre(foreign, outpost));
  // Ships and bases are counted by address, which includes foreign and gives 2. The other lists
  // are counted by the records made from them.
  EXPECT_THAT((std::array{info.member_count, info.group_count, info.active_contract_count,
                          info.storage_count, info.owned_ship_count, info.owned_base_count}),
              ElementsAre(1, 1, 1, 1, 2, 2));
}

TEST_F(Company, NamesAMembersGroupAfterTheLastNamedOneWithItsIndex) {
  const Address without_index = corpo_group(world, 0, "Lost");
  const Address without_group = corpo_member(world, null, 0);
  // Were an unreadable index taken as 0, the group "Lost" would give its name to the members with
  // index 0.
  memory.fail_reads(without_index + 0x30);
  memory.fail_reads(without_group + 0x38);

  const CorpoSnapshot info = read({
      .members = {corpo_member(world, null, 3), corpo_member(world, null, 0), without_group},
      .groups = {corpo_group(world, 3, "Old"), corpo_group(world, 3, "New"),
                 corpo_group(world, 3, ""), without_index},
  });

  // Three groups carry index 3: "New" replaces "Old", and the empty name after it replaces
  // nothing.
  EXPECT_THAT(each(info.members, &CorpoMemberInfo::group_name),
              ElementsAre("New", std::nullopt, std::nullopt));
}

TEST_F(Company, KnowsTheCapacityOfAStorageFromItsLevel) {
  Addresses storages;
  for (const std::int32_t level : {0, -1, 0, 1, 2, 3, 4, 5}) {
    storages.push_back(corpo_storage(world, null, level));
  }
  // An unreadable level must give no capacity. The third storage shows that a level of 0 that can
  // be read gives 3000.
  memory.fail_reads(storages[0] + 0x6C);

  EXPECT_THAT(each(read({.storages = storages}).storages, &StorageInfo::capacity),
              ElementsAre(std::nullopt, std::nullopt, 3000, 3000, 5000, 8000, 10000, std::nullopt));
}

// Holds two snapshot slots that collect fills up in place. A slot left empty is allowed, as the
// last test does with second.
class LoadedBases : public Company {
 protected:
  Address base_of(Address owner) { return space_base(world, {.owner = owner}); }

  void collect(const Addresses& loaded) {
    const Address home = planet(world, "Home");
    set_loaded_bases(world, home, loaded);
    collect_planet_bases(at(home), first, second);
  }

  std::optional<CorpoSnapshot> first;
  std::optional<CorpoSnapshot> second;
};

TEST_F(LoadedBases, JoinTheRecordOfTheirOwnerOnce) {
  const Address partner = corpo(world, "Partner");
  const Address listed = base_of(own);
  const Address unlisted = base_of(own);
  const Address partners = base_of(partner);
  first = read({.bases = {listed}});
  second = read_corpo_snapshot(at(partner));

  // Of these seven, only unlisted is new to the first record, and its repetition adds nothing. The
  // rival has no record here, one base has no owner, and the wreck carries own at 0x50 but is not
  // a base.
  collect({listed, unlisted, base_of(corpo(world, "Rival")), base_of(null), partners, unlisted,
           world.object("ent.Wreck", 0x400, {{0x50, own}})});

  EXPECT_THAT(each(first->owned_bases, &OwnedBaseInfo::address), ElementsAre(listed, unlisted));
  EXPECT_THAT(first->owned_base_addresses, ElementsAre(listed, unlisted));
  EXPECT_EQ(first->owned_base_count, 2U);
  EXPECT_THAT(second->owned_base_addresses, ElementsAre(partners));
}

TEST_F(LoadedBases, JoinOnlyTheFirstOfTwoRecordsOfOneCompany) {
  // Both records describe the same company, yet the base goes to the first one alone and is not
  // counted twice.
  first = second = read({});

  collect({base_of(own)});

  EXPECT_EQ(first->owned_base_count, 1U);
  EXPECT_EQ(second->owned_base_count, 0U);
}

TEST_F(LoadedBases, AreRefusedWhenThereAreMoreThan4096) {
  first = read({});

  // One element too many refuses the whole list. At 4096 it is accepted, and since the elements
  // are one and the same base the count rises to just 1.
  collect(Addresses(4097, base_of(own)));
  EXPECT_EQ(first->owned_base_count, 0U);

  collect(Addresses(4096, base_of(own)));
  EXPECT_EQ(first->owned_base_count, 1U);
}

}  // namespace
}  // namespace voidharbor::test
