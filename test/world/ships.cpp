/*
 * Lays out ships in a World from the inside out: piece() and skill() return addresses, those of
 * the pieces go into the list of ship_data(), and ship() takes the address of that data along with
 * the lists of skills. Numbers are copied with the width of their C++ type, a text becomes a
 * String object behind a pointer, and a list goes behind a proxy, so an empty list or text still
 * gives an object and not null.
 */
#include "world/ships.h"

namespace voidharbor::test {

Address piece(World& world, const Piece& piece) {
  return world.object("st.dat.Piece", 0xA0,
                      {{0x30, piece.id},
                       {0x38, piece.guid},
                       {0x40, world.proxy(Addresses(piece.patches))},
                       {0x48, piece.variant},
                       {0x50, world.int_array(piece.links)},
                       {0x58, world.vector_object(piece.position)},
                       {0x60, world.vector_object(piece.rotation)},
                       {0x68, world.vector_object(piece.sub_translation)},
                       {0x70, world.vector_object(piece.sub_rotation)},
                       {0x78, piece.options},
                       {0x80, piece.module_guid},
                       {0x88, world.proxy(Addresses(piece.module_patches))},
                       {0x90, piece.primary_color},
                       {0x94, piece.secondary_color},
                       {0x98, piece.material_guid}});
}

Address ship_data(World& world, const ShipData& data) {
  return world.record(0x60, {{0x30, data.version},
                             {0x38, data.name},
                             {0x40, data.kind},
                             {0x48, world.proxy(data.pieces)},
                             {0x50, world.proxy(Addresses(data.decals))},
                             {0x58, world.proxy(Addresses(data.groups))}});
}

Address ship(World& world, const Ship& ship) {
  // A count sits at 0x08 of a small record of its own. A reader of the modules follows 0x270, then
  // 0x08, to that record; for the systems the path is 0x298, then 0xA8.
  const auto counter = [&](std::int32_t count) { return world.record(0x10, {{0x08, count}}); };
  return world.object("ent.Ship", 0x400,
                      {{0xB0, ship.position},
                       {0x130, ship.planet},
                       {0x198, ship.system},
                       {0x1F0, ship.data},
                       {0x210, world.proxy(ship.skills)},
                       {0x218, world.proxy(ship.more_skills)},
                       {0x248, ship.mode},
                       {0x270, world.record(0x10, {{0x08, counter(ship.modules)}})},
                       {0x290, ship.storage},
                       {0x298, world.record(0xB0, {{0xA8, counter(ship.systems)}})}});
}

Address skill(World& world, const std::string& name) {
  return world.object("st.dat.Skill", 0x38, {{0x30, name}});
}

}  // namespace voidharbor::test
