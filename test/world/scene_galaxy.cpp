// The scene's galaxy, and the places in it where the player can be.
#include <random>

#include "world/galaxy.h"
#include "world/resources.h"
#include "world/scene.h"

namespace voidharbor::test {
namespace {

Address home_planet(World& world, Scene& scene) {
  const Address home = planet(world, "Verdance");
  set_uid_and_position(world, home, 501, {10.5, -20.25, 30});
  set_properties(world, home, -6, boxed(world, 1.5));
  set_recipes(world, home, {recipe(world, "Ores", "North"), recipe(world, "Gases")});
  set_terrain(world, home,
              {terrain_choice(world, {.name = "Craters", .slot = 6, .file = 12}),
               terrain_choice(world, {.name = "Canyon", .slot = 3})});

  assign_instances(world, home, {dock_horizon, intelligence_center_2});
  // Only dock_horizon is named in both lists. intelligence_center_2 is assigned without an
  // entrance here, and 0xE117 has an entrance without being named among the assigned instances.
  set_loaded_entrances(world, home,
                       {instance_entrance(world, dock_horizon, {100, 200, 300}),
                        instance_entrance(world, 0xE117, {-4, -5, -6})});

  set_summary_ids(world, home, {"IronOre", "Quartz", "ShipWreck_Core"});
  // The low half 0x0064 is a count of 100, and the high half 0x0503 has the flags. The second
  // value has a count of 126.
  const Address first = scene.named("summaryValue0", summary_value(world, 0x0503'0064));
  const Address second = scene.named("summaryValue1", summary_value(world, 0x0082'007E));
  // The map is built from its slots, not with summary_map, because that would make the values
  // itself and leave no address to name. The discovery record lists the key 0x2A but not 0x1F0, so
  // one entry is discovered and the other is not.
  set_summary_map(world, home, world.int64_map({{0x2A, first}, {0x1F0, second}}));
  // The numbers are positions in the list of ids: two nodes of IronOre, one of Quartz and one of
  // ShipWreck_Core.
  const Address nodes =
      set_nodes(world, home, {"IronOre", "Quartz", "ShipWreck_Core"}, {{0}, {1}, {2}, {0}}).address;
  // Overwrites the count of 4 that set_nodes stored, while the planet still has a single chunk. A
  // reader that believed the count would run far past it.
  scene.events["garble-node-count"] = [&world, nodes] { world.put(nodes + 0x60, INT32_MAX); };
  return home;
}

// System 0 has something for every key of a snapshot, System 1 a little, and the others nothing.
void add_home(World& world, Scene& scene) {
  const Addresses& systems = scene.game.systems;
  scene.home_planet = home_planet(world, scene);
  scene.unexplored_planet = planet(world, "P_Desert");
  scene.station = station(world, "Horizon");

  set_uid_and_position(world, systems[0], 1, {1000.5, -2000, 3000});
  set_star(world, systems[0], "RedStar", boxed(world, 1.25));
  set_planets(world, systems[0],
              {scene.home_planet, scene.unexplored_planet, planet(world, "", "ent.Asteroid")});
  set_stations(world, systems[0], {scene.station});
  set_connections(world, systems[0], {systems[1], systems[2]});
  sector(world, 0x5EC7, {systems[0]});

  // The top bit is set, so the uid is negative when read as signed, and cut to 32 bits it would be
  // 1000.
  set_uid_and_position(world, systems[1], 0xFFFF'FFFF'0000'03E8, {7, 8, 9});
  set_connections(world, systems[1], {systems[0]});
  // The systems are listed backwards, so a system's place in its sector differs from its place in
  // the galaxy. The game needs at least five systems for this.
  sector(world, 0x5EC8, {systems[4], systems[3], systems[2], systems[1]});

  scene.named("homeSystem", systems[0]);
  scene.named("homePlanet", scene.home_planet);
  scene.named("unexploredPlanet", scene.unexplored_planet);
  scene.named("station", scene.station);
  scene.named("discoveryRecord",
              discovery_record(world, scene.home_planet,
                               {.common_guids = {0x2A}, .unique_nodes = {1, -5}}));
}

// A planet as the game keeps it while the player is elsewhere: summaries, but no nodes.
Address charted_planet(World& world, std::uint32_t number, const std::vector<std::string>& ids) {
  // Seeding with the number gives a planet the same contents in every run.
  std::mt19937 random(number);
  // Each property follows from the number. Planet 19 is called P_Rock19, is an asteroid, and gets
  // the property 3 and a boxed 0.75. Planet 4 has an empty name and a null instead of the box.
  const Address made = planet(world, number % 4 == 0 ? "" : format("P_Rock{}", number),
                              number % 10 == 9 ? "ent.Asteroid" : "ent.Planet");
  set_uid_and_position(world, made, 10'000 + number, {number * 1.5, number * -2.5, 40});
  set_properties(world, made, static_cast<std::int32_t>(number % 8),
                 number % 2 == 0 ? null : boxed(world, 0.75));
  assign_instances(world, made, {abandoned_mine, intelligence_center_2});

  Addresses recipes, choices;
  std::vector<SummaryEntry> summary;
  for (std::int32_t i = 0; i < 6; ++i) {
    // Six recipes share five possible groups, so at least two of them fall into the same one.
    recipes.push_back(recipe(world, format("Group{}", random() % 5), i % 2 == 0 ? "" : "North"));
    choices.push_back(terrain_choice(world, {.slot = i, .file = i, .kind = 4 + i % 2}));
  }
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // The mask limits the count to 12 bits, and the final 1 keeps it from being zero, so it lies
    // between 1 and 4095. Braces evaluate from left to right, which fixes the order of the two
    // random numbers.
    summary.push_back({0x0123'4567'0000'0000U + random(),
                       static_cast<std::uint32_t>((random() & 0x0783'0FFF) | 1)});
  }
  set_recipes(world, made, recipes);
  set_terrain(world, made, choices);
  set_summary_ids(world, made, ids);
  set_summary_map(world, made, summary_map(world, summary));
  return made;
}

// Grows the galaxy to 400 systems and 1,600 planets, 60 of them with 2,000 nodes. None of those
// has a wreck, so each is walked to its end.
void add_far_systems(World& world, Game& game) {
  constexpr std::size_t system_count = 400, planet_count = 1600, sector_size = 49;
  const std::vector<std::string> ids{"IronOre", "CopperOre", "Quartz", "Sulfur",
                                     "Ice",     "Graphite",  "Cobalt", "Titanium"};
  std::vector<Node> nodes;
  for (std::int32_t i = 0; i < 2000; ++i) nodes.push_back({.type = i % 8, .x = 1.0f + i});

  Addresses& systems = game.systems;
  const std::size_t first = systems.size();
  std::vector<Addresses> planets(system_count - first);
  // Starts at 3 because the home system already has three planets, which brings the total to 1600.
  for (std::uint32_t number = 3; number < planet_count; ++number) {
    const Address made = charted_planet(world, number, ids);
    // True for 26, 52 and so on up to 1560. The second condition leaves out 1586, which would be
    // the 61st.
    if (number % 26 == 0 && number / 26 <= 60) set_nodes(world, made, ids, nodes);
    // Deals the planets out to the new systems in turn, so their numbers of planets differ by one
    // at most.
    planets[number % planets.size()].push_back(made);
  }

  for (std::size_t i = first; i < system_count; ++i) {
    const Address system = star_system(world, format("sys{}", i), format("System {}", i));
    set_uid_and_position(world, system, 1000 + i, {i * 10.5, i * -3.25, 12});
    set_star(world, system, "YellowStar", boxed(world, 0.5 + i % 4));
    set_planets(world, system, planets[i - first]);
    set_stations(world, system, i % 8 == 0 ? Addresses{station(world, "Outpost")} : Addresses{});
    // Connects to earlier systems only, which are in the list already. At least seven must exist
    // before the loop, or i - 7 would wrap round.
    set_connections(world, system, {systems[i - 1], systems[i - 3], systems[i - 7]});
    systems.push_back(system);
    // Puts the last 49 new systems into a sector each time that many have been added. A shorter
    // rest would stay without one.
    if ((systems.size() - first) % sector_size == 0) {
      sector(world, 0x5000 + i, {systems.end() - sector_size, systems.end()});
    }
  }
  // The loop only grew the C++ list, so the World needs a new array to see the added systems.
  world.put(game.game_state + 0x78, world.array(systems));
}

void add_travel(World& world, Scene& scene) {
  const Game& game = scene.game;
  // The second vector has length 1, as 0.36 + 0.64 = 1, and is at right angles to the third.
  const Address ship =
      world.object("ent.Ship", 0x400,
                   {{0xB0, Vec3{40, 50, 60}}, {0x148, Vec3{0.6, 0, -0.8}}, {0x160, Vec3{0, 1, 0}}});
  const Address instance = world.object("ent.Instance", 0x400, {{0x130, scene.home_planet}});
  scene.named("persona", game.persona);
  scene.named("flownShip", ship);
  scene.named("instance", instance);

  // The planet's address is copied into the event, so the event does not depend on the Scene
  // staying where it is.
  scene.events["land"] = [&world, game, home = scene.home_planet] { land_on(world, game, home); };
  scene.events["land-on-unexplored"] = [&world, game, unexplored = scene.unexplored_planet] {
    land_on(world, game, unexplored);
  };
  scene.events["dock"] = [&world, game, dock = scene.station] { dock_at(world, game, dock, 3); };
  scene.events["fly"] = [&world, game, ship] {
    set_location(world, game, 0, null);
    world.put(game.persona + 0x130, null);
    world.put(game.player + 0x88, ship);
  };
  scene.events["enter-instance"] = [&world, game, instance] {
    set_location(world, game, 3, instance);
    world.put(game.persona + 0x130, null);
  };
  land_on(world, game, scene.home_planet);
}

}  // namespace

void add_galaxy(World& world, Scene& scene, SceneSize size) {
  add_home(world, scene);
  if (size == SceneSize::large) add_far_systems(world, scene.game);
  // Comes after the far systems, so that the Game copied into the travel events has the full list
  // of systems.
  add_travel(world, scene);

  const Address params = connect_to(world, scene.game);
  scene.named("params", params);
  scene.named("serverData", world.word(params + 0x28));
}

}  // namespace voidharbor::test
