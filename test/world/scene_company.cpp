// The scene's player, and all that the player's companies own. Neighbouring fields differ in their
// values, so that a test can tell when two of them are swapped.
#include "world/bases.h"
#include "world/company.h"
#include "world/inventory.h"
#include "world/player_progress.h"
#include "world/scene.h"
#include "world/ships.h"

namespace voidharbor::test {
namespace {

Address amount_of(World& world, std::uint64_t guid, std::int32_t count) {
  return item_amount(world, item(world, guid), count);
}

void add_belongings(World& world, Scene& scene) {
  const Game& game = scene.game;
  // named stores the address and hands it back, so an object can be registered and used in one
  // expression.
  const Address ore = scene.named("carriedItem", item(world, 0xA1));
  // The storage holds three kinds of entry: a plain item amount, a blueprint with a negative
  // count, and the bare number 0x2A where an address should be.
  fill_storage(world, game.storage,
               {scene.named("carriedAmount", item_amount(world, ore, 120)),
                item_amount(world, blueprint(world, 0xB1, 0xC1), -4), Address{0x2A}});
  world.put(game.player + 0x80, 17);

  scene.named("playerProgress", game.progress);
  scene.named("playerStorage", game.storage);
  scene.named("playerStorageContent", world.word(game.storage + 0x78));
}

// The lists are uneven on purpose of coverage: attributes starts with a null, science ends with
// one, and custos has only the number 0x2A for an address. A test that counts entries has to
// decide whether these count. The negative bonus shows whether the sign survives.
PlayerProgress early_progress(World& world) {
  return {
      .attributes = {null, player_attribute(world, "Mining", 4, 950)},
      .blueprints = {blueprint(world, 0xB2, 0xC2)},
      .permits = {world.string("DeepCore")},
      .custos = {Address{0x2A}},
      .science = {item(world, 0xA2), null},
      .finished_crafts = 5,
      .completed_missions = 6,
      .static_missions = 7,
      .total_bought = 8000.5,
      .total_sold = 9000.25,
      .current_sold = 310,
      .current_sold_bonus = -15,
      .last_sold_day = 88,
      .locate_instance_uses = 2,
  };
}

// Built from the inside out, since each object holds the addresses of those below it: first the
// pieces, then the ship data, then the ship. It reads scene.home_planet, so the galaxy must be
// there already.
Address flagship(World& world, Scene& scene) {
  const Address cockpit = piece(world, {.id = 11,
                                        .guid = 0xF00D'0000'0000'00D1,
                                        .module_guid = 0xD2,
                                        .material_guid = 0xD3,
                                        .variant = 12,
                                        .primary_color = 0xFF8800,
                                        .secondary_color = -1,
                                        .options = 5,
                                        .links = {13, -14},
                                        .patches = 2,
                                        .module_patches = 3,
                                        .position = {1, 2, 3},
                                        .rotation = {4, 5, 6},
                                        .sub_translation = {7, 8, 9},
                                        .sub_rotation = {10, 11, 12}});
  // Made by hand with nothing set but the word at 0x78, so that the list also has a piece which
  // the piece helper did not fill.
  const Address scrap = world.object("st.dat.Piece", 0xA0, {{0x78, 0x13}});
  // The null sits between two pieces. A reader that stops at the first null would miss the last
  // one, and one that skips it finds two pieces in a list of three.
  const Address data = ship_data(world, {.name = "Heron",
                                         .kind = "Hauler",
                                         .version = 8,
                                         .pieces = {cockpit, null, scrap},
                                         .decals = 4,
                                         .groups = 5});
  const Address hold = storage(world, {amount_of(world, 0xA3, 30)});
  return scene.named("flagship",
                     ship(world, {.data = scene.named("flagshipData", data),
                                  .storage = scene.named("flagshipStorage", hold),
                                  .system = scene.game.systems[0],
                                  .planet = scene.home_planet,
                                  .position = {-100, 200.5, 300},
                                  .mode = "Landed",
                                  .skills = {skill(world, "Warp"), skill(world, "Scan")},
                                  .more_skills = {skill(world, "Tow")},
                                  .modules = 6,
                                  .systems = 7}));
}

// The warehouse and the smelter are made before the base, because the connectors and the drone
// routes need their addresses as well as the list of buildings. This base stands on the unexplored
// planet and is never put among that planet's loaded bases.
Address refinery_base(World& world, Scene& scene) {
  const Address warehouse = scene.named(
      "warehouse", building(world, {.state = "Idle",
                                    .position = {21, 22, 23},
                                    .storage = storage(world, {amount_of(world, 0xA4, 40)})}));
  const Address smelter = scene.named(
      "smelter", building(world, {.class_name = "ent.b.Smelter",
                                  .state = "Working",
                                  .position = {24, 25, 26},
                                  .storage = storage(world, {amount_of(world, 0xA5, 50)})}));
  // Holds more than its capacity, 1200 of 1000, so a fill level worked out from the two comes to
  // 120%.
  const Address overfull = fluid_tank(world, {.content = 0xF1, .capacity = 1000, .quantity = 1200});
  const Address cistern = building(
      world,
      {.class_name = "ent.b.Cistern", .state = "Full", .position = {27, 28, 29}, .tank = overfull});

  // Each list mixes full entries with sparse ones. The buildings include a null and a cistern with
  // nothing but its class name. The second connector is a raw object with only the word at 0x138
  // set, and the second drone route has no start and leads to the station instead of a building.
  return space_base(
      world,
      {
          .name = "Dune Refinery",
          .owner = scene.game.corpo,
          .system = scene.game.systems[0],
          .planet = scene.unexplored_planet,
          .position = {400, 500, -600},
          .buildings = {warehouse, null, smelter, cistern,
                        building(world, {.class_name = "ent.b.FTOilCistern"})},
          .foundations = {foundation(world, {31, 32, 33})},
          .connectors = {connector(world, {.from = warehouse,
                                           .to = smelter,
                                           .item = blueprint(world, 0xB3, 0xC3),
                                           .from_position = {34, 35, 36},
                                           .to_position = {37, 38, 39}}),
                         world.object("ent.b.Connector", 0x160, {{0x138, item(world, 0xA6)}})},
          .drone_routes = {drone_route(world, {.from = smelter,
                                               .to = warehouse,
                                               .item = blueprint(world, 0xB4, 0xC4),
                                               .deploy_time = 12.5,
                                               .transfer_index = -1}),
                           drone_route(world, {.to = scene.station, .item = item(world, 0xA7)})},
          .abandoned_time = 1500.5,
          .xp_claimed = 40,
          .xp_total = 100,
          .craft_time = 7200.25,
      });
}

Address ore_contract(World& world, Scene& scene) {
  // The contract is a chain of three objects, made from the far end: the definition has the texts
  // and the terms, the contract points to the definition, and the status points to the contract.
  // The rewards hold one raw object and the bare number 0x10 in place of an address.
  const Address definition = contract_definition(
      world, {.title = "Ore for Horizon",
              .id = "Delivery_Ore",
              .guid = "c0ffee",
              .client = "Horizon Works",
              .npc = "Foreman",
              .level = 3,
              .duration = 3600,
              .credit_formula = 1.75,
              .required_items = {contract_item(world, "IronOre", 500)},
              .rewards = {world.object("st.Reward", 0x10, {{0x08, 25}}), Address{0x10}}});
  const Address terms = contract(
      world, {.uid = 0xC0DE, .completion_count = 4, .gen_cycle = 60, .definition = definition});
  // The uid is -(2^53 + 1), which a double cannot hold: on a way through a double it would turn
  // into -9,007,199,254,740,992. The test value thus shows whether a reader keeps all 64 bits.
  return contract_status(world, {.uid = -9'007'199'254'740'993,
                                 .contract = scene.named("contract", terms),
                                 .delivered = {amount_of(world, 0xA8, 80)},
                                 .accepted_by = scene.game.player,
                                 .start_time = 86400.5,
                                 .start_cycle = 61,
                                 .completed_cycle = -1});
}

// The first member's 7 is also the number of the group Founders, while the 99 of the second, who
// has no player, matches none of the groups 7, 8 and 9. The empty string among the rights of
// Founders and the empty name of group 9 are there for readers to meet. Making the lists also
// registers the flagship, the listed base and the contract in the Scene.
CorpoLists young_company(World& world, Scene& scene) {
  return {
      .members = {corpo_member(world, scene.game.player, 7), corpo_member(world, null, 99)},
      .groups = {corpo_group(world, 7, "Founders", world.strings({"Invite", "", "Withdraw"})),
                 corpo_group(world, 8, "Pilots"), corpo_group(world, 9, "")},
      .ships = {flagship(world, scene)},
      .bases = {scene.named("listedBase", refinery_base(world, scene))},
      .storages = {corpo_storage(world, scene.station, 2, {amount_of(world, 0xA9, 90)})},
      .contracts = {ore_contract(world, scene)},
      .invites = 4,
      .completed_this_cycle = 5,
      .unlocked = 6,
  };
}

void add_home_base(World& world, Scene& scene) {
  // The company owns this base, but it is missing from the company's own list and can be found
  // only through the loaded bases of the home planet. With refinery_base it is the other way
  // round. Keep the two apart, or the names listedBase and unlistedBase stop being true.
  const Address base = space_base(world, {.name = "Verdance Camp",
                                          .owner = scene.game.corpo,
                                          .system = scene.game.systems[0],
                                          .planet = scene.home_planet,
                                          .position = {41, 42, 43}});
  set_loaded_bases(world, scene.home_planet, {scene.named("unlistedBase", base)});
}

// Its objects are bare or flawed.
void add_profile_company(World& world, Scene& scene) {
  const Address guild = scene.named("profileCorpo", corpo(world, "Orion Guild"));
  // The ships are an object with no fields set and a plain record that is made without a class
  // name. The base has only a pointer back to the guild, and the contract is built wholly from
  // defaults.
  set_corpo_lists(world, guild,
                  {.ships = {world.object("ent.Ship", 0x400), world.record(0x10)},
                   .bases = {world.object("ent.SpaceBase", 0x400, {{0x50, guild}})},
                   .contracts = {contract_status(world, {.contract = contract(world, {})})}});
  // The type is spelled out because a plain -5 would be an int, and the type of a value decides
  // how wide it is written.
  world.set(guild, {{0xB0, world.record(0x70)}, {0xC0, std::int64_t{-5}}});
  // The profile now leads to this guild, not to scene.game.corpo, so a reader that takes the wrong
  // path to the company gets a different name.
  world.put(scene.game.profile + 0x78, guild);
}

Address large_ship(World& world, const Scene& scene, std::int32_t number) {
  Addresses pieces;
  for (std::int32_t id = 0; id < 150; ++id) {
    // The pieces form a chain by id. The first links back to -1 and the last on to 150, and
    // neither is the id of a piece. For id 47 the guid is 0xD007, the options are 15, the patches
    // 2 and x is 23.5. The guids repeat after 20 pieces. The U suffixes make the results unsigned,
    // since braces reject a signed variable for an unsigned field.
    pieces.push_back(piece(world, {.id = id,
                                   .guid = 0xD000U + id % 20,
                                   .options = id % 16,
                                   .links = {id - 1, id + 1},
                                   .patches = id % 3U,
                                   .position = {id * 0.5, 1, -2}}));
  }
  const Address data =
      ship_data(world, {.name = format("Hauler {}", number), .kind = "Hauler", .pieces = pieces});
  // No planet is given, unlike for the flagship.
  return ship(world, {.data = data,
                      .storage = storage(world, goods(world, 30)),
                      .system = scene.game.systems[0],
                      .mode = "Docked",
                      .skills = {skill(world, "Warp"), skill(world, "Scan")},
                      .modules = 20,
                      .systems = 8});
}

// A chain of 60 buildings, of which every tenth is a cistern.
Address large_base(World& world, const Scene& scene, std::int32_t number) {
  Base base{.name = format("Works {}", number),
            .owner = scene.game.corpo,
            .system = scene.game.systems[0],
            .planet = scene.unexplored_planet};
  for (std::int32_t i = 0; i < 60; ++i) {
    Building plan{.state = "Working", .position = {i * 8.0, 0, 4}};
    // True for 9, 19 and so on up to 59, which makes six cisterns. Their quantities run from 90 to
    // 590, all below the capacity of 1000. The other 54 buildings get a storage, so no building
    // here has both.
    if (i % 10 == 9) {
      plan.class_name = "ent.b.Cistern";
      plan.tank = fluid_tank(world, {.content = 0xF1, .capacity = 1000, .quantity = 10 * i});
    } else {
      plan.storage = storage(world, goods(world, 4));
    }
    const Address made = building(world, plan);
    const Address cargo = item(world, 0xA1);
    // made joins the list only at the end of the pass, so back() is still the building before it.
    // The first building has none before it and is left out, which also keeps back() off an empty
    // list. That gives 59 connectors.
    if (i > 0) base.connectors.push_back(connector(world, {base.buildings.back(), made, cargo}));
    // Ten routes, from buildings 5, 11 and so on up to 59, all lead to the first building. It is
    // in the list by then, as i is at least 5.
    if (i % 6 == 5) {
      base.drone_routes.push_back(drone_route(world, {made, base.buildings[0], cargo}));
    }
    base.foundations.push_back(foundation(world, plan.position));
    base.buildings.push_back(made);
  }
  return space_base(world, base);
}

// Adds 10 ships of 150 pieces and 6 bases of 60 buildings, with people and goods to match.
void add_years_of_play(World& world, const Scene& scene, CorpoLists& lists,
                       PlayerProgress& progress) {
  // All additions go behind the entries of the small scene, which keep their positions in the
  // lists. The 8 is the number of the group Pilots, and the uids run from uid-10 to uid-19.
  for (std::int32_t i = 0; i < 10; ++i) {
    lists.ships.push_back(large_ship(world, scene, i));
    lists.members.push_back(corpo_member(world, player(world, format("uid-1{}", i), "Pilot"), 8));
  }
  // The storages are added in step with the bases, but all six belong to the same station.
  for (std::int32_t i = 0; i < 6; ++i) {
    lists.bases.push_back(large_base(world, scene, i));
    lists.storages.push_back(corpo_storage(world, scene.station, 4, goods(world, 100)));
  }
  // The two guids of a blueprint rise together, from 0xB000 and 0xC000 to 0xB0C7 and 0xC0C7, so no
  // two of these blueprints share one.
  for (std::uint64_t i = 0; i < 200; ++i) {
    progress.blueprints.push_back(blueprint(world, 0xB000 + i, 0xC000 + i));
  }
}

}  // namespace

void add_company(World& world, Scene& scene, SceneSize size) {
  // The lists are collected in plain C++ values first and written once at the end, so the large
  // size only has to append to them before set_corpo_lists and set_progress run. This step needs
  // the planets and the station in the Scene.
  CorpoLists lists = young_company(world, scene);
  PlayerProgress progress = early_progress(world);
  if (size == SceneSize::large) add_years_of_play(world, scene, lists, progress);

  const Address company = scene.named("corpo", scene.game.corpo);
  world.set(company, {{0x88, "We haul anything"},
                      {0x90, "Refuel before you dock"},
                      {0x98, 71},
                      {0x9C, 72},
                      {0xA0, 73},
                      {0xA4, 74},
                      {0xA8, 75},
                      {0xC8, 76},
                      {0x108, 77}});
  set_corpo_lists(world, company, lists);
  set_progress(world, scene.game.progress, progress);

  add_belongings(world, scene);
  add_home_base(world, scene);
  add_profile_company(world, scene);
}

}  // namespace voidharbor::test
