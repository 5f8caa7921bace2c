// The least that passes for a running game: its roots, a player and a few empty systems.
#pragma once

#include <string>

#include "world/world.h"

namespace voidharbor::test {

enum GameStatus : std::int32_t {
  connecting,
  reconnecting,
  initializing,
  active,
  disconnected,
  changing_server,
};

struct Game {
  Address game;
  Address status;
  Address game_state;
  Addresses systems;  // "System 0" to "System 7", with the ids "sys0" to "sys7"

  Address player;  // uid "uid-1", named "Ada"
  Address profile;
  Address persona;   // aboard no ship in particular, in System 0
  Address corpo;     // "Ada Freight", with 1234.56 credits
  Address progress;  // 42 NXT
  Address storage;
};

Game running_game(World& world);

// A GameState in the quadrant "Orion".
Address game_state(World& world, const Addresses& systems);

// An empty id or name is left out, here and for a planet.
Address star_system(World& world, const std::string& id, const std::string& name);
Address planet(World& world, const std::string& name, std::string_view class_name = "ent.Planet");
void set_planets(World& world, Address system, const Addresses& planets);

Address player(World& world, const std::string& uid, const std::string& name);
Address corpo(World& world, const std::string& name);
Address item(World& world, std::uint64_t guid);
Address blueprint(World& world, std::uint64_t guid, std::uint64_t craft_guid);

void set_status(World& world, const Game& game, GameStatus status);
void set_disposed(World& world, const Game& game, bool disposed);

void set_location(World& world, const Game& game, std::int32_t constructor_index, Address place,
                  std::int32_t room = 0);
void dock_at(World& world, const Game& game, Address station, std::int32_t room = 0);
void land_on(World& world, const Game& game, Address planet);

}  // namespace voidharbor::test
