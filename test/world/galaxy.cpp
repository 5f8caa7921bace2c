/*
 * Adds to the bodies made by star_system() and planet() what a bare one lacks: a sector, a star,
 * stations, terrain, recipes and instances. The makers return the address of something new, and
 * the setters store a pointer to it in a system, a planet or the Game. Stars, properties and
 * recipes go into the data record behind the body, not into the body itself, so that record must
 * exist first. Setting the same thing again replaces the pointer.
 */
#include "world/galaxy.h"

#include "world/resources.h"

namespace voidharbor::test {

Address boxed(World& world, double number) { return world.record(0x10, {{0x08, number}}); }

// One function serves both kinds of body because both keep these fields at the same offsets.
void set_uid_and_position(World& world, Address body, std::uint64_t uid, Vec3 position) {
  world.set(body, {{0x08, uid}, {0xB0, position}});
}

// Links both ways: the sector lists the systems, and each system points back from 0x148. A system
// given to two sectors points at the later one. Pass no planets, whose word at 0x148 leads to
// their data record.
Address sector(World& world, std::uint64_t guid, const Addresses& systems) {
  const Address made = world.record(0x88, {{0x70, guid}, {0x80, world.proxy(systems)}});
  for (const Address system : systems) world.put(system + 0x148, made);
  return made;
}

// The slot counts words of eight bytes: the default 4 puts the type at 0x20 and the size at 0x28.
// The record has 26 words, so 24 is the last slot that leaves room for the size.
Address set_star(World& world, Address system, const std::string& type, const Value& size,
                 std::uint64_t type_slot) {
  const Address star = world.record(0xD0, {{8 * type_slot, type}, {8 * type_slot + 8, size}});
  world.put(world.word(system + 0x150) + 0x50, star);
  return star;
}

void set_connections(World& world, Address system, const Addresses& systems) {
  world.put(system + 0x180, world.proxy(systems));
}

Address station(World& world, const std::string& id) {
  return world.object("ent.b.Station", 0x2400, {{0x138, id}});
}

void set_stations(World& world, Address system, const Addresses& stations) {
  world.put(system + 0x160, world.proxy(stations));
}

// Makes a new record each time, so flags and scale are always replaced together.
void set_properties(World& world, Address planet, std::int32_t flags, const Value& scale) {
  world.put(world.word(planet + 0x148) + 0x58, world.record(0x68, {{0x40, flags}, {0x60, scale}}));
}

Address recipe(World& world, const std::string& group, const std::string& pin) {
  return world.record(0x80,
                      {{0x30, world.string_or_null(group)}, {0x40, world.string_or_null(pin)}});
}

// The list sits beside the properties in the data record, at 0x60 and 0x58, so the two setters can
// run in either order.
void set_recipes(World& world, Address planet, const Addresses& recipes) {
  world.put(world.word(planet + 0x148) + 0x60, world.array(recipes));
}

Address terrain_choice(World& world, const TerrainChoice& choice) {
  return world.record(
      0x50, {{0x38, choice.file}, {0x3C, choice.kind}, {0x40, choice.name}, {0x48, choice.slot}});
}

// The slots are an array object with a length and no elements: only their number is given. The
// choices carry the slot that each belongs to.
void set_terrain(World& world, Address planet, const Addresses& choices, std::int32_t slot_count) {
  const Address slots = world.object("hl.types.ArrayObj", 0x18, {{0x08, slot_count}});
  world.put(planet + 0x178, world.record(0x50, {{0x38, world.array(choices)}, {0x48, slots}}));
}

// The padding has to be allocated directly after the holder, before anything else is made.
void assign_instances(World& world, Address planet, const std::vector<std::uint64_t>& guids) {
  world.put(planet + 0x150, world.proxy_of(world.guid_array(guids)));
  // Sixteen words of the holder are searched for arrays. Keep the next object out of them.
  world.allocate(0x10);
}

Address instance_entrance(World& world, std::uint64_t guid, Vec3 position) {
  return world.object("ent.b.InstanceEntrance", 0x200, {{0xB0, position}, {0x1B8, guid}});
}

// The list hangs on the planet's resource manager, not on the planet.
void set_loaded_entrances(World& world, Address planet, const Addresses& entrances) {
  world.put(resource_manager(world, planet) + 0x80, world.proxy(entrances));
}

// The texts are two steps from the Game: 0xE8 leads to the params, and 0x28 in those to the data.
Address connect_to(World& world, const Game& game, const Server& server) {
  const Address data = world.record(0x28, {{0x00, world.string_or_null(server.region_code)},
                                           {0x08, world.string_or_null(server.server_id)},
                                           {0x10, world.string_or_null(server.realm_id)},
                                           {0x18, world.string_or_null(server.sid)},
                                           {0x20, world.string_or_null(server.user_id)}});
  const Address params = world.record(0x30, {{0x28, data}});
  world.put(game.game + 0xE8, params);
  return params;
}

}  // namespace voidharbor::test
