// What fills the systems and planets of world/game.h, and the server that holds them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/game.h"

namespace voidharbor::test {

// The GUIDs of some instances that the reader knows by name.
inline constexpr std::uint64_t abandoned_mine = 0x9297B563CD7B3CE;
inline constexpr std::uint64_t dock_horizon = 0x9297B563D3CADA6;
inline constexpr std::uint64_t intelligence_center_2 = 0x9297B563C67F46A;

// A number as the game keeps it where it may be missing.
Address boxed(World& world, double number);

// For a system or a planet.
void set_uid_and_position(World& world, Address body, std::uint64_t uid, Vec3 position);

// Each of the systems is pointed at the new sector.
Address sector(World& world, std::uint64_t guid, const Addresses& systems);

// The size, a number or a box, goes into the slot after the type. Returns the star.
Address set_star(World& world, Address system, const std::string& type, const Value& size,
                 std::uint64_t type_slot = 4);

void set_connections(World& world, Address system, const Addresses& systems);

Address station(World& world, const std::string& id);
void set_stations(World& world, Address system, const Addresses& stations);

// The scale is a number, a box or null.
void set_properties(World& world, Address planet, std::int32_t flags, const Value& scale);

// An empty text is left out.
Address recipe(World& world, const std::string& group, const std::string& pin = "");
void set_recipes(World& world, Address planet, const Addresses& recipes);

struct TerrainChoice {
  std::string name = "Canyon";
  std::int32_t slot = 0;
  std::int32_t file = -1;
  std::int32_t kind = 5;  // a landmark
};
Address terrain_choice(World& world, const TerrainChoice& choice);
void set_terrain(World& world, Address planet, const Addresses& choices,
                 std::int32_t slot_count = 8);

void assign_instances(World& world, Address planet, const std::vector<std::uint64_t>& guids);
Address instance_entrance(World& world, std::uint64_t guid, Vec3 position);
void set_loaded_entrances(World& world, Address planet, const Addresses& entrances);

// The defaults agree with running_game(). An empty text is left out.
struct Server {
  std::string region_code = "eu";
  std::string server_id = "server-7";
  std::string realm_id = "Orion";
  std::string sid = "sid-5f3a";
  std::string user_id = "uid-1";
};

// Returns the Game's new params object.
Address connect_to(World& world, const Game& game, const Server& server = {});

}  // namespace voidharbor::test
