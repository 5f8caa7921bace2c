/*
 * Tests the walk that confirms a Player by its neighbours: the Corpo, the PlayerProgress and the
 * PlayerStorage. Each of them must have the right class and point back to the Player, and the
 * credits and NXT amounts must be in range. The walk ends with the first fault, or returns one
 * line for each object.
 */
#include "anchors/player_chain.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using PlayerChain = GameTest;

TEST_F(PlayerChain, StopsAtItsFirstFault) {
  const struct {
    Address field;
    Value value;
    std::string error;
  } cases[] = {
      // From the end of the chain to its start, so that each new fault hides the earlier ones.
      {game.storage + 0x50, game.corpo, "PlayerStorage+80 does not point back to Player"},
      {game.player + 0xD8, game.progress, "Player+216 is not st.PlayerStorage"},
      {game.player + 0xD8, null, "Player+216 PlayerStorage pointer missing"},
      {game.progress + 0x118, 1'000'000'001, "NXT value out of range: 1000000001"},
      {game.progress + 0x118, -1, "NXT value out of range: -1"},
      {game.progress + 0x50, null, "PlayerProgress+80 does not point back to Player"},
      {game.player + 0xA0, unmapped, "Player+160 is not st.PlayerProgress"},
      {game.player + 0xA0, Address{7}, "Player+160 PlayerProgress pointer missing"},
      {game.corpo + 0xC0, 100'000'000'000'001, "credits raw value out of range: 100000000000001"},
      {game.corpo + 0xC0, std::int64_t{-1}, "credits raw value out of range: -1"},
      {game.corpo + 0x78, game.profile, "Corpo+120 does not point back to Player"},
      {game.player + 0x98, game.profile, "Player+152 is not st.Corpo"},
      {game.player + 0x98, null, "Player+152 Corpo pointer missing"},
      {game.player, null, format("{} is not st.Player", game.player)},
  };
  // Because the faults pile up, a case passes only if its check comes before those of all the
  // earlier cases. Reordering the table would break this. The credits use an explicit 64-bit -1,
  // since a plain -1 is an int and would not fill the field, which still holds the large amount of
  // the case before.
  for (const auto& fault : cases) {
    world.put(fault.field, fault.value);
    EXPECT_EQ(error_of(verify_player_chain(at(game.player))), fault.error);
  }
}

TEST_F(PlayerChain, AcceptsTheLargestAmounts) {
  // Both limits are inclusive; one more of either is refused in the table above.
  world.put(game.corpo + 0xC0, 100'000'000'000'000);
  world.put(game.progress + 0x118, 1'000'000'000);

  EXPECT_EQ(error_of(verify_player_chain(at(game.player))), "no error");
}

TEST_F(PlayerChain, OfAllItsValuesOnlyTheCreditsMustBeReadable) {
  memory.fail_reads(game.progress + 0x118);
  // The 0x18 bytes cover both the content pointer and the count at 0x88.
  memory.fail_reads(game.storage + 0x78, 0x18);
  const Lines lines = verify_player_chain(at(game.player)).value();
  // An unreadable NXT value is shown as 0, unlike the storage fields, which show that they are
  // missing.
  EXPECT_EQ(lines.at(2), format("PlayerProgress={} nxt=0", game.progress));
  EXPECT_EQ(lines.at(3), format("PlayerStorage={} content=<none> count=<none>", game.storage));

  memory.fail_reads(game.corpo + 0xC0);
  EXPECT_EQ(error_of(verify_player_chain(at(game.player))), "Corpo+192 credits unreadable");
}

}  // namespace
}  // namespace voidharbor::test
