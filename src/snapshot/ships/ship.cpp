/*
 * Copies one ship out of the game's memory into an OwnedShipInfo that holds its own lists.
 * read_owned_ship checks the class, then follows the ship's data and storage objects and fills
 * most fields in a single initializer. Skills and pieces are kept as lists, while decals, groups,
 * modules and systems are reduced to counts. The two counts that depend on finished lists are set
 * last.
 */
#include "snapshot/ships/ship.h"

#include <utility>

#include "layout/ship.h"
#include "memory/arrays.h"
#include "memory/lists.h"

namespace voidharbor {
namespace {

// Upper bounds handed to the array readers with each list read below.
constexpr std::size_t max_parts = 512;
constexpr std::size_t max_skills = 256;
constexpr std::size_t max_equipment = 2048;

std::vector<std::string> read_skill_names(const Object& ship) {
  std::vector<std::string> names;
  for (const auto list : layout::ship::skill_lists) {
    for (const Object& skill : read_array_proxy_pointers(ship.get(list), max_skills)) {
      const auto name = skill.as(layout::skill::class_name).get(layout::skill::name);
      // One skill may stand in several lists. The first sighting fixes its place, and a skill
      // whose name is absent is skipped.
      if (name && !contains(names, *name)) names.push_back(*name);
    }
  }
  return names;
}

Objects read_parts(const Object& list) { return read_array_proxy_pointers(list, max_parts); }

// Asks for a length alone, where read_parts fetches the pointers.
std::uint32_t count_equipment(const Object& list) {
  return read_array_obj_length(list.unchecked(), max_equipment);
}

}  // namespace

std::optional<OwnedShipInfo> read_owned_ship(const Object& ship) {
  namespace fields = layout::ship;
  if (!ship.is(fields::class_name)) return std::nullopt;
  const Object data = ship.get(fields::data);
  const Object storage = ship.get(fields::storage);
  StorageContent cargo = read_inventory_items(storage);

  OwnedShipInfo info{
      .address = ship.address(),
      .skill_names = read_skill_names(ship),
      .decal_count = count_of(read_parts(data.get(layout::ship_data::decals))),
      .group_count = count_of(read_parts(data.get(layout::ship_data::groups))),
      .module_count = count_equipment(ship.get(fields::modules).get(layout::ship_modules::list)),
      .system_count = count_equipment(ship.get(fields::systems).get(layout::ship_systems::list)),
      .inventory = std::move(cargo.rows),
      .pieces = read_each(read_parts(data.get(layout::ship_data::pieces)), read_ship_piece),
      .class_name = fields::class_name,
      .name = data.get(layout::ship_data::name),
      .kind = data.get(layout::ship_data::kind),
      .mode = ship.get(fields::mode),
      .version = data.get(layout::ship_data::version),
      .system_address = ship.get(fields::system).pointer(),
      .planet_address = ship.get(fields::planet).pointer(),
      .data_address = data.pointer(),
      .storage_address = storage.pointer(),
      .position = read_vec3_f64(ship, fields::position, world_position_bound),
      .inventory_count = cargo.count,
  };
  // Taken from the finished lists, so both counts match what was kept, not what the game's arrays
  // claim.
  info.skill_count = count_of(info.skill_names);
  info.piece_count = count_of(info.pieces);
  return info;
}

}  // namespace voidharbor
