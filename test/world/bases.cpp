/*
 * Lays out the parts of a space base in simulated memory, each builder writing its fields at fixed
 * offsets and returning the address of the new object. Parts refer to each other by address, so
 * tanks, buildings, connectors and routes are built before the base that lists them.
 */
#include "world/bases.h"

namespace voidharbor::test {

// The 128 slots of 8 bytes end at 0x400, inside the object; the tank at 0x1A0 is in slot 52.
Address building(World& world, const Building& building) {
  // The tank has no fixed place; any of the first 128 slots will do.
  return world.object(building.class_name, 0x440,
                      {{0x80, building.state},
                       {0xB0, building.position},
                       {0x160, building.storage},
                       {0x1A0, building.tank}});
}

Address fluid_tank(World& world, const Tank& tank) {
  // Capacity and quantity are neighbours only 4 bytes apart, so neither may be wider than that.
  return world.object("st.FluidTank", 0x40,
                      {{0x30, tank.content}, {0x38, tank.capacity}, {0x3C, tank.quantity}});
}

Address foundation(World& world, Vec3 position) {
  return world.object("ent.b.Foundation", 0xC8, {{0xB0, position}});
}

Address connector(World& world, const Connector& connector) {
  // The two end positions are separate vector objects reached by pointer, unlike the positions
  // that buildings and foundations hold in place.
  return world.object("ent.b.Connector", 0x160,
                      {{0x138, connector.item},
                       {0x140, connector.from},
                       {0x148, connector.to},
                       {0x150, world.vector_object(connector.from_position)},
                       {0x158, world.vector_object(connector.to_position)}});
}

Address drone_route(World& world, const DroneRoute& route) {
  return world.object("st.DroneRoute", 0x40,
                      {{0x18, route.deploy_time},
                       {0x20, route.from},
                       {0x28, route.item},
                       {0x30, route.to},
                       {0x38, route.transfer_index}});
}

Address space_base(World& world, const Base& base) {
  // The lists are reached in different ways: buildings and connectors through a proxy, foundations
  // through a plain array, and drone routes through a proxy at 0x70 of a record in between.
  return world.object("ent.SpaceBase", 0x400,
                      {{0x50, base.owner},
                       {0xA8, base.system},
                       {0xB0, base.position},
                       {0x130, base.planet},
                       {0x148, world.proxy(base.buildings)},
                       {0x150, world.proxy(base.connectors)},
                       {0x158, world.record(0x78, {{0x70, world.proxy(base.drone_routes)}})},
                       {0x160, base.name},
                       {0x168, base.abandoned_time},
                       {0x170, base.xp_claimed},
                       {0x174, base.xp_total},
                       {0x178, base.craft_time},
                       {0x1C0, world.array(base.foundations)}});
}

void set_loaded_bases(World& world, Address planet, const Addresses& bases) {
  // Points the planet at a new proxy, so a second call replaces the list instead of adding to it.
  world.put(planet + 0x168, world.proxy(bases));
}

}  // namespace voidharbor::test
