/*
 * Tests the search that finds the GameState without any earlier anchor, by following its class
 * name to the description, from there to the type and on to the instances. It tries cheap scans
 * first: around one private copy of the name, then around all copies, then through all memory. The
 * fixture's helpers move the name and description away from the rest, so that each test forces a
 * certain stage, and the log endings show which scans ran.
 */
#include "anchors/gamestate_search.h"

#include <algorithm>

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

constexpr std::string_view no_instance =
    "found GameState type metadata but no instance passed validation";

// Before the live GameState lie words that hold its type: a subclass's reference to it, and the
// emptied GameState of an earlier server.
class GameStateSearch : public WorldTest {
 protected:
  // Earlier reports are dropped, so the endings checked after a call belong to that call alone.
  std::expected<Address, std::string> search() {
    log.reports.clear();
    return find_gamestate(session(), log.sink);
  }

  // What the world allocates next begins a region, this far behind the end of the last one.
  void move_on(std::uint64_t distance) { world.start_region(distance - 0x1'0000); }

  // The old text must be wiped before the pointer is replaced, because that pointer is the only
  // way here to find it. The new copy lands in the region that is current, so a call to move_on
  // decides how far away it is.
  void move_name() {
    world.put(world.word(description + 0x10), null);
    world.put(description + 0x10, world.name("st.GameState"));
  }

  // The new description takes over the old name pointer first, since move_name needs it to wipe
  // the old text. The type stays where it was and is only linked to the new description.
  void move_description_and_name() {
    description = world.record(0x50, {{0x10, world.word(description + 0x10)}});
    world.put(type + 0x08, description);
    move_name();
  }

  // The order of these members matters: the world allocates in this order, so the subclass and the
  // emptied GameState come before the live one and are met first.
  const Address type = world.type("st.GameState");
  Address description = world.word(type + 0x08);
  const Address subclass =
      world.record(0x100, {{0x10, world.name("st.GameStateView")}, {0x18, type}});
  const Address emptied = game_state(world, {});
  const Game game = running_game(world);
  ProgressLog log;

  const Lines near_first_name{
      "anchor:GameState class name private: hit limit reached",
      "anchor:GameState name refs local private: scan complete",
      "anchor:GameState type refs local private: scan complete",
      "anchor:GameState instances local private: validated hit",
  };
};

TEST_F(GameStateSearch, FirstLooksAroundOnePrivateCopyOfTheName) {
  EXPECT_EQ(search(), game.game_state);
  EXPECT_EQ(log.endings(), near_first_name);
  // The three hits are the super class field of the subclass, the type word of the emptied
  // GameState and that of the live one. Each is also checked as a candidate, hence the count of 3
  // below.
  EXPECT_EQ(log.counts().back(), "40000/40000 1/1 3 validated hit");
  EXPECT_THAT(session().gamestate_type_candidates, ElementsAre(type));
  EXPECT_EQ(session().anchor_diagnostics.candidate_count, 3U);
}

TEST_F(GameStateSearch, ReachesTwoMebibytesFromTheName) {
  // Only the name moves, so the description is now two mebibytes away from it, the farthest that
  // the scan for name references has to reach.
  move_on(2 * mebibyte);
  move_name();

  EXPECT_EQ(search(), game.game_state);
  EXPECT_EQ(log.endings(), near_first_name);
}

TEST_F(GameStateSearch, ReachesFourMebibytesFromTheDescription) {
  // Name and description move together, which keeps the first step short and puts the whole
  // distance between the description and its type.
  move_on(4 * mebibyte);
  move_description_and_name();

  EXPECT_EQ(search(), game.game_state);
  EXPECT_EQ(log.endings(), near_first_name);
}

TEST_F(GameStateSearch, LooksAroundEveryCopyOfTheNameWhenTheFirstIsAStray) {
  // Nothing refers to either of these copies. The one in the low heap is met first and uses up the
  // limit of the first scan, so the private round ends at its name references.
  const Address stray = world.name("st.GameState");
  std::ranges::copy(world.bytes(stray, 26), memory.map(low_heap, World::region_size).begin());

  EXPECT_EQ(search(), game.game_state);
  EXPECT_THAT(log.endings(), ElementsAre("anchor:GameState class name private: hit limit reached",
                                         "anchor:GameState name refs local private: scan complete",
                                         "anchor:GameState class name all: scan complete",
                                         "anchor:GameState name refs local all: scan complete",
                                         "anchor:GameState type refs local all: scan complete",
                                         "anchor:GameState instances local all: validated hit"));
}

TEST_F(GameStateSearch, FollowsTheChainThroughAllMemoryWhenItsLinksLieFarApart) {
  // One step of 0x10000 beyond the reach of the test above: both local rounds still find the
  // description next to the name, but not its type.
  move_on(4 * mebibyte + 0x1'0000);
  move_description_and_name();

  EXPECT_EQ(search(), game.game_state);
  EXPECT_THAT(log.endings(), ElementsAre("anchor:GameState class name private: hit limit reached",
                                         "anchor:GameState name refs local private: scan complete",
                                         "anchor:GameState type refs local private: scan complete",
                                         "anchor:GameState class name all: scan complete",
                                         "anchor:GameState name refs local all: scan complete",
                                         "anchor:GameState type refs local all: scan complete",
                                         "anchor:GameState name refs all: scan complete",
                                         "anchor:GameState type refs all: scan complete",
                                         "anchor:GameState instances all: validated hit"));
}

TEST_F(GameStateSearch, FindsClassRecordsInAnImageButInstancesOnlyInPrivateMemory) {
  // The extra 0x10000 puts the private region out of reach of the name, and no local scan appears
  // in the log.
  move_on(2 * mebibyte + 0x1'0000);
  move_description_and_name();
  memory.region_at(description).type = RegionType::image;

  EXPECT_EQ(search(), game.game_state);
  EXPECT_THAT(log.endings(), ElementsAre("anchor:GameState class name private: scan complete",
                                         "anchor:GameState class name all: scan complete",
                                         "anchor:GameState name refs all: scan complete",
                                         "anchor:GameState type refs all: scan complete",
                                         "anchor:GameState instances all: validated hit"));

  // The class records are still found here, so the failure comes from the instances alone.
  memory.region_at(game.game_state).type = RegionType::mapped;
  EXPECT_EQ(error_of(search()), no_instance);
}

TEST_F(GameStateSearch, GivesUpAtOnceWhenOnlyLongerNamesAreInMemory) {
  // Wipes the start of the name. The longer name of the subclass begins with the same text and
  // must not count as a match.
  world.put(world.word(description + 0x10), null);

  EXPECT_EQ(error_of(search()),
            "class name st.GameState not found in memory; game may not be loaded");
  EXPECT_THAT(log.endings(), ElementsAre("anchor:GameState class name private: scan complete",
                                         "anchor:GameState class name all: scan complete"));
}

TEST_F(GameStateSearch, AFailureReplacesTheRememberedTypesOnlyIfItFoundSome) {
  session().gamestate_type_candidates = {unmapped};
  // As a struct, the type no longer qualifies and the search finds none, so the old list stays.
  world.put(type, 21);
  EXPECT_EQ(error_of(search()), no_instance);
  EXPECT_THAT(session().gamestate_type_candidates, ElementsAre(unmapped));

  // Now the type qualifies again but its last sound instance is gone: the error is the same, yet
  // the list is replaced.
  world.put(type, 11);
  world.put(game.game_state + 0x78, null);
  EXPECT_EQ(error_of(search()), no_instance);
  EXPECT_THAT(session().gamestate_type_candidates, ElementsAre(type));
}

}  // namespace
}  // namespace voidharbor::test
