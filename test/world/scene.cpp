/*
 * Puts a whole game together in a World, with named addresses and with events that change the game
 * later. build_scene starts from a running game and passes one Scene through each step. The galaxy
 * has to come before the company and the market, which use the planets and the station that it
 * stores in the Scene.
 */
#include "world/scene.h"

#include <cstring>
#include <random>

namespace voidharbor::test {
namespace {

void add_lifecycle(World& world, Scene& scene) {
  const Game& game = scene.game;
  scene.named("game", game.game);
  scene.named("gameState", game.game_state);
  scene.named("player", game.player);

  // The events copy the Game, because a reference to scene.game could dangle once the Scene is
  // moved or copied.
  scene.events["load"] = [&world, game] { set_status(world, game, initializing); };
  scene.events["play"] = [&world, game] { set_status(world, game, active); };
  scene.events["quit-to-menu"] = [&world, game] { set_disposed(world, game, true); };
  scene.events["join-another-server"] = [&world, game] {
    // The old state loses its list of systems first, so a reader that still holds its address
    // finds none there.
    world.put(game.game_state + 0x78, null);
    world.put(game.game + 0x48, game_state(world, game.systems));
    set_disposed(world, game, false);
  };
}

}  // namespace

Scene build_scene(World& world, SceneSize size) {
  Scene scene{.game = running_game(world)};
  add_galaxy(world, scene, size);
  add_company(world, scene, size);
  add_market(world, scene, size);
  add_menu(world, scene);
  add_lifecycle(world, scene);
  return scene;
}

void add_filler(World& world, std::size_t mebibytes) {
  constexpr std::size_t size = 0x20'0000;
  std::mt19937_64 random;
  for (std::size_t filled = 0; filled < mebibytes << 20; filled += size) {
    const Address base = world.allocate_region(size);
    std::byte* const bytes = world.bytes(base, size).data();
    for (std::size_t offset = 0; offset < size; offset += 8) {
      const std::uint64_t noise = random();
      // The second kind is an address in this same region, rounded down to 8 bytes: a remainder of
      // 4661 becomes 4656. The third keeps the top 10 bits, so it is at most 1023.
      const std::uint64_t kinds[] = {0, base.value + (noise >> 8) % size / 8 * 8, noise >> 54,
                                     noise};
      std::memcpy(bytes + offset, &kinds[noise % 4], 8);
    }
  }
}

}  // namespace voidharbor::test
