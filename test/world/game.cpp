/*
 * Builds a small running game in a World and offers the setters that move it into other states.
 * running_game() makes the systems, the game state, the player with what belongs to them, and at
 * last the Game object, and returns all the addresses in a Game struct. The setters need that
 * struct, since they write through its status, game or persona address. The single makers also
 * serve to build further systems, planets, items and players.
 */
#include "world/game.h"

namespace voidharbor::test {
namespace {

// Systems and planets share this layout but keep its address at different offsets, 0x150 and
// 0x148.
Address data_record(World& world, const std::string& id, const std::string& name) {
  return world.record(0x80, {{0x40, world.string_or_null(id)}, {0x48, world.string_or_null(name)}});
}

}  // namespace

// The order matters. The systems come first, as the game state and the persona refer to them. The
// player and the objects around it point at each other, so the player is made without those links
// and gets them once the others have addresses.
Game running_game(World& world) {
  Game made;
  for (int i = 0; i < 8; ++i) {
    made.systems.push_back(star_system(world, format("sys{}", i), format("System {}", i)));
  }
  made.game_state = game_state(world, made.systems);

  made.player = player(world, "uid-1", "Ada");
  // player() returns only the player, so the profile that it made is read back from there.
  made.profile = world.word(made.player + 0x78);
  made.persona =
      world.object("ent.Persona", 0x400,
                   {{0xB0, Vec3{1, 2, 3}}, {0x198, made.systems[0]}, {0x1F8, made.player}});
  made.corpo = corpo(world, "Ada Freight");
  // The balance is in hundredths: 123456 stands for 1234.56 credits.
  world.set(made.corpo, {{0x78, made.player}, {0xC0, std::int64_t{123456}}});
  made.progress = world.object("st.PlayerProgress", 0x128, {{0x50, made.player}, {0x118, 42}});
  made.storage = world.object("st.PlayerStorage", 0x90, {{0x50, made.player}});
  world.set(
      made.player,
      {{0x90, made.persona}, {0x98, made.corpo}, {0xA0, made.progress}, {0xD8, made.storage}});
  // Writes through made.persona, so it cannot come before the persona is made.
  set_location(world, made, 0, null);

  made.status = world.record(0x10);
  made.game = world.object("Game", 0x400,
                           {{0x48, made.game_state}, {0x50, made.player}, {0x1B0, made.status}});
  set_status(world, made, active);
  return made;
}

Address game_state(World& world, const Addresses& systems) {
  const Address quadrant = world.record(0x78, {{0x70, "Orion"}});
  return world.object("st.GameState", 0x400, {{0x70, quadrant}, {0x78, world.array(systems)}});
}

Address star_system(World& world, const std::string& id, const std::string& name) {
  return world.object("ent.System", 0x200, {{0x150, data_record(world, id, name)}});
}

Address planet(World& world, const std::string& name, std::string_view class_name) {
  return world.object(class_name, 0x400, {{0x148, data_record(world, "", name)}});
}

void set_planets(World& world, Address system, const Addresses& planets) {
  world.put(system + 0x158, world.proxy(planets));
}

// The uid is kept on the player itself, the name on a separate profile.
Address player(World& world, const std::string& uid, const std::string& name) {
  const Address profile = world.object("st.Profile", 0x100, {{0x70, name}});
  return world.object("st.Player", 0x400, {{0x70, uid}, {0x78, profile}});
}

Address corpo(World& world, const std::string& name) {
  return world.object("st.Corpo", 0x400, {{0x80, name}});
}

Address item(World& world, std::uint64_t guid) {
  return world.object("st.Item", 0x28, {{0x08, guid}});
}

// The guid is at 0x08 as in item(), so code that reads only the guid can take either.
Address blueprint(World& world, std::uint64_t guid, std::uint64_t craft_guid) {
  return world.object("st.ItemBlueprint", 0x28, {{0x08, guid}, {0x20, craft_guid}});
}

// The status lives in a record of its own, to which the Game points. The enum is turned into a
// 32-bit integer before it is written: active becomes 3.
void set_status(World& world, const Game& game, GameStatus status) {
  world.put(game.status + 0x08, std::int32_t{status});
}

void set_disposed(World& world, const Game& game, bool disposed) {
  world.put(game.game + 0x28, disposed ? 1 : 0);
}

// Puts a new record in place of the old one, so no place or room is left over from an earlier
// location. The index tells the kinds apart: running_game() uses 0 with no place, dock_at() 1 and
// land_on() 2.
void set_location(World& world, const Game& game, std::int32_t constructor_index, Address place,
                  std::int32_t room) {
  world.put(game.persona + 0x200,
            world.record(0x20, {{0x08, constructor_index}, {0x10, place}, {0x18, room}}));
}

// Clears the planet at 0x130 too, or one set by an earlier land_on() would remain.
void dock_at(World& world, const Game& game, Address station, std::int32_t room) {
  set_location(world, game, 1, station, room);
  world.put(game.persona + 0x130, null);
}

// The planet is written twice, in the location and at 0x130 of the persona; set_location() alone
// would leave the second as it was.
void land_on(World& world, const Game& game, Address planet) {
  set_location(world, game, 2, planet);
  world.put(game.persona + 0x130, planet);
}

}  // namespace voidharbor::test
