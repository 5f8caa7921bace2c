/*
 * Checks read_player_snapshot when memory changes underneath it. The reader first checks the chain
 * of objects and then reads the sections, and most tests step in between the two. Losing a
 * required field fails the whole read, while losing an optional object costs its section.
 */
#include "snapshot/player.h"

#include "support/fixtures.h"
#include "world/bases.h"

namespace voidharbor::test {
namespace {

class PlayerPart : public GameTest {
 protected:
  auto read() { return read_player_snapshot(at(game.player)); }

  // Runs `change` when the check of the player chain has come to its last link.
  void after_the_check(std::function<void()> change) {
    // Depends on this being the last read of the check. If the check read further, it would notice
    // the change itself and the tests would cover a different failure.
    memory.after_read(game.storage + 0x50, std::move(change));
  }
};

TEST_F(PlayerPart, FailsWhenTheGameTakesAwayWhatWasJustChecked) {
  const std::pair<Address, std::string> cases[] = {
      {game.player + 0x98, "Player+152 Corpo pointer missing"},
      {game.player + 0xA0, "Player+160 PlayerProgress pointer missing"},
      {game.corpo + 0xC0, "Corpo+192 credits missing"},
  };
  for (const auto& [field, error] : cases) {
    // The fault from the previous case would otherwise still be there and stop the read with the
    // wrong message.
    memory.clear_faults();
    after_the_check([this, lost = field] { memory.fail_reads(lost); });
    EXPECT_EQ(read(), std::unexpected(error));
  }
}

TEST_F(PlayerPart, LosesOnlyTheSectionsWhoseObjectsAreGone) {
  after_the_check([&] {
    // Corpo and progress keep their pointers but change class. The credits survive even so, while
    // the corpo section that needs the class is gone.
    world.set(game.player, {{0x78, null}, {0x90, null}, {0xD8, null}});
    world.put(game.corpo, world.type("st.Other"));
    world.put(game.progress, world.type("st.Other"));
  });

  const PlayerSnapshot player = read().value();

  EXPECT_EQ(player.uid, "uid-1");
  EXPECT_EQ(player.credits, 1234.56);
  EXPECT_EQ(player.nxt, 42);
  EXPECT_THAT(player.validation, SizeIs(4));
  EXPECT_FALSE(player.name);
  EXPECT_FALSE(player.corpo);
  EXPECT_FALSE(player.profile_corpo);
  EXPECT_FALSE(player.progress);
  EXPECT_FALSE(player.inventory_count);
  EXPECT_FALSE(player.location);
  EXPECT_FALSE(player.discovery);
}

TEST_F(PlayerPart, TakesLoadedBasesFromAPlanetButNotFromAnAsteroid) {
  // The base belongs to the player's company on both bodies, so the kind of body makes the
  // difference between 1 and 0.
  const auto bases_found_on = [&](Address body) {
    set_loaded_bases(world, body, {space_base(world, {.owner = game.corpo})});
    land_on(world, game, body);
    return read().value().corpo.value().owned_base_count;
  };

  EXPECT_EQ(bases_found_on(planet(world, "Home")), 1U);
  EXPECT_EQ(bases_found_on(planet(world, "Rock", "ent.Asteroid")), 0U);
}

}  // namespace
}  // namespace voidharbor::test
