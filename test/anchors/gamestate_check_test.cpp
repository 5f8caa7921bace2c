/*
 * Pins down how a candidate address is judged to be a GameState. The check walks from the class to
 * the systems list, its length, its backing array and a few sampled systems, and stops at the
 * first fault, whose text becomes the reason. The same result can be printed as one line, with
 * placeholders for what was not reached, and the recorded variant also feeds the session's
 * diagnostics.
 */
#include "anchors/gamestate_check.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

class GameStateChecks : public GameTest {
 protected:
  Address with_list(Address list) { return world.object("st.GameState", 0x80, {{0x78, list}}); }
  // Builds only the list header, so a length can be paired with a backing array that does not
  // match it.
  Address with_systems(std::int32_t length, Address backing) {
    return with_list(world.record(0x18, {{0x08, length}, {0x10, backing}}));
  }
  std::string line_of(Address candidate) {
    return format_gamestate_candidate(validate_gamestate(session(), candidate));
  }

  const Address unnamed = star_system(world, "sys", "");
  const Address named = game.systems[0];
};

TEST_F(GameStateChecks, GiveTheFirstFaultAsTheReason) {
  const Address hidden_list = with_list(null);
  const Address hidden_backing = world.array(game.systems);
  memory.fail_reads(hidden_list + 0x78);
  memory.fail_reads(hidden_backing + 0x10);

  // The cases follow the order of the check, so each candidate passes the steps of the cases
  // before it. The null backing arrays show this: lengths 7 and 20001 are reported before the null
  // is looked at, while 8 is accepted and the null becomes the fault. In the last case, the eight
  // systems are sampled at 0, 1, 2, 4 and 7, which leaves one named system; the named ones at 3, 5
  // and 6 do not help.
  const std::pair<Address, std::string> cases[] = {
      {game.player, "class mismatch: got st.Player, expected st.GameState"},
      {unmapped, "class mismatch: got <unknown>, expected st.GameState"},
      {hidden_list, "systems pointer unreadable at GameState+120"},
      {with_list(null), "systems pointer missing: got 0x0"},
      {with_list({0xABC}), "systems pointer is not in a readable region: got 0xABC"},
      {with_list(unmapped), "systems length unreadable at systems+8"},
      {with_systems(7, null), "systems length out of range: got 7, expected 8..20000"},
      {with_systems(20001, null), "systems length out of range: got 20001, expected 8..20000"},
      {with_systems(-1, null), "systems length out of range: got -1, expected 8..20000"},
      {with_list(hidden_backing), "systems backing array pointer unreadable at systems+16"},
      {with_systems(8, null), "systems backing array pointer missing: got 0x0"},
      {with_systems(8, {0xABC}),
       "systems backing array pointer is not in a readable region: got 0xABC"},
      {with_systems(20000, unmapped), "sampled systems named count too low: got 0, expected >= 2"},
      {game_state(world, {named, unnamed, unnamed, named, unnamed, named, named, unnamed}),
       "sampled systems named count too low: got 1, expected >= 2"},
  };
  for (const auto& [candidate, reason] : cases) {
    EXPECT_EQ(validate_gamestate(session(), candidate).error, reason);
  }
}

TEST_F(GameStateChecks, PrintAsMuchAsTheySaw) {
  const Address empty = with_list(null);
  EXPECT_EQ(line_of(empty),
            format("candidate={} class=st.GameState systems=0x0 systemsLen=<unreadable> "
                   "expectedLen=8..20000 varray=<none> sampledIndexes=[] sampledClasses=0 "
                   "sampledNames=0 reason=systems pointer missing: got 0x0",
                   empty));

  // With 412 systems the samples are 0, 1, 412/4 = 103, 412/2 = 206 and 411. The other entries
  // stay null, so a sample taken elsewhere would change the counts.
  Addresses systems(412);
  systems[1] = unnamed;
  systems[103] = named;
  // This record has a name but no class and adds to neither count. The object at 411 adds to both,
  // although its class is not that of a star system.
  systems[206] = world.record(0x158, {{0x150, world.word(named + 0x150)}});
  systems[411] = world.object("ent.Nebula", 0x158, {{0x150, world.word(named + 0x150)}});
  const Address list = world.array(systems);
  const Address sparse = with_list(list);
  EXPECT_EQ(line_of(sparse),
            format("candidate={} class=st.GameState systems={} systemsLen=412 expectedLen=8..20000 "
                   "varray={} sampledIndexes=[0,1,103,206,411] sampledClasses=3 sampledNames=2 "
                   "reason=accepted",
                   sparse, list, world.word(list + 0x10)));
}

TEST_F(GameStateChecks, RecordEveryRejectionButOnlyTenExamplesAndTheFirstAcceptance) {
  Lines rejected;
  for (int i = 0; i < 11; ++i) {
    const Address candidate = with_list(null);
    // Printing a line uses the check that does not record, so these calls leave the count below at
    // 11 rejections plus 2 acceptances.
    rejected.push_back(line_of(candidate));
    EXPECT_FALSE(validate_gamestate_recorded(session(), candidate));
  }
  EXPECT_TRUE(validate_gamestate_recorded(session(), game.game_state));
  EXPECT_TRUE(validate_gamestate_recorded(session(), game_state(world, game.systems)));

  const AnchorDiagnostics& diagnostics = session().anchor_diagnostics;
  EXPECT_EQ(diagnostics.candidate_count, 13U);
  EXPECT_THAT(diagnostics.rejects, ElementsAre(Pair("systems pointer missing: got 0x0", 11)));
  // The eleventh line is missing from the examples, but still counted among the rejections.
  EXPECT_THAT(diagnostics.examples, ElementsAreArray(rejected.data(), 10));
  EXPECT_EQ(diagnostics.accepted, line_of(game.game_state));
}

}  // namespace
}  // namespace voidharbor::test
