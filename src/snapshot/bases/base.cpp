/*
 * Turns a base object into an OwnedBaseInfo with its foundations, buildings, XP, links and drone
 * routes. Simple fields are filled in first, then add_buildings and add_transfers extend the same
 * record. Their order matters, because links and routes are read with a table of the buildings'
 * addresses. Lists are read under fixed limits.
 */
#include "snapshot/bases/base.h"

#include <algorithm>

#include "layout/base.h"
#include "layout/galaxy.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "snapshot/bases/game_time.h"

namespace voidharbor {
namespace {

namespace fields = layout::base;

constexpr std::size_t max_loaded_bases = 4096;
constexpr std::size_t max_buildings = 512;
constexpr std::size_t max_connectors = 512;
constexpr std::size_t max_foundations = 2048;
constexpr std::size_t max_drone_routes = 1024;
constexpr std::int32_t max_xp = 100'000'000;

std::optional<BaseFoundationInfo> read_base_foundation(const Object& foundation,
                                                       std::uint32_t slot) {
  // Keeps elements of another class out of the foundations.
  if (!foundation.is(layout::foundation::class_name)) return std::nullopt;
  return BaseFoundationInfo{
      .slot = slot,
      .address = foundation.address(),
      .class_name = layout::foundation::class_name,
      .position = read_vec3_f64(foundation, layout::foundation::position, world_position_bound),
  };
}

std::optional<BaseXpInfo> read_xp(const Object& base) {
  BaseXpInfo xp{
      .claimed = within(base.get(fields::xp_claimed), 0, max_xp),
      .total = within(base.get(fields::xp_total), 0, max_xp),
      .cumulated_craft_time = read_game_time(base, fields::cumulated_craft_time),
  };
  // A base with any one of the three values still gets an XP record, with the others left empty.
  if (!xp.claimed && !xp.total && !xp.cumulated_craft_time) return std::nullopt;
  // A total of 500 with 200 claimed leaves 300, and a claimed value above the total gives 0, not a
  // negative number. If either is missing, the result stays empty, because it is unknown and not
  // 0.
  if (xp.claimed && xp.total) xp.available = std::max(*xp.total - *xp.claimed, 0);
  return xp;
}

// A base in use has 0 here.
std::optional<double> read_abandoned_time(const Object& base) {
  const auto time = read_game_time(base, fields::abandoned_time);
  // An empty optional compares as less than 0, so a time that could not be read also ends up as no
  // value.
  return time > 0 ? time : std::nullopt;
}

void add_buildings(const Object& base, OwnedBaseInfo& info) {
  const Objects list = read_array_proxy_pointers(base.get(fields::buildings), max_buildings);
  // Counts the pointers in the list, while building_count below counts the buildings that could be
  // read. With 10 pointers of which 9 can be read, the two are 10 and 9.
  info.declared_building_count = count_of(list);
  info.buildings = read_each(list, read_building);
  info.building_count = count_of(info.buildings);
  for (const BaseBuildingInfo& building : info.buildings) {
    // The base's inventory is the buildings' inventories joined in list order.
    append(info.inventory, building.inventory);
  }
}

// Must run after add_buildings, since it finds buildings through info.buildings. Run earlier, the
// table would be empty.
void add_transfers(const Object& base, OwnedBaseInfo& info) {
  BuildingSlots slots;
  // Maps each building's address to its slot, so that the readers of links and routes can look up
  // a building from a pointer.
  for (const BaseBuildingInfo& building : info.buildings) slots[building.address] = building.slot;

  const Objects connectors =
      read_array_proxy_pointers(base.get(fields::connectors), max_connectors);
  // Taken from the pointer list, so it also includes connectors that give no link.
  info.connector_count = count_of(connectors);
  info.links = read_each(connectors, [&](const Object& connector, std::uint32_t slot) {
    return read_base_link(connector, slot, slots);
  });

  const Objects routes = read_array_proxy_pointers(
      base.get(fields::drones).get(layout::base_drones::routes), max_drone_routes);
  info.drone_routes = read_each(routes, [&](const Object& route, std::uint32_t slot) {
    return read_drone_route(route, slot, slots);
  });
}

}  // namespace

std::optional<OwnedBaseInfo> read_space_base(const Object& base) {
  // Checked before any field is read, since the offsets below hold for this class alone.
  if (!base.is(fields::class_name)) return std::nullopt;
  OwnedBaseInfo info{
      .address = base.address(),
      .foundations =
          read_each(read_array_obj_pointers(base.get(fields::foundations), max_foundations),
                    read_base_foundation),
      .class_name = fields::class_name,
      .name = base.get(fields::name),
      .system_address = base.get(fields::system).pointer(),
      .planet_address = base.get(fields::planet).pointer(),
      .position = read_vec3_f64(base, fields::position, world_position_bound),
      .abandoned_time = read_abandoned_time(base),
      .xp = read_xp(base),
  };
  add_buildings(base, info);
  add_transfers(base, info);
  return info;
}

// Elements of other classes are filtered out here, and read_space_base checks the class again for
// callers that get a base in another way.
Objects read_loaded_bases(const Object& planet) {
  return of_class(read_array_proxy_pointers(planet.get(layout::planet::bases), max_loaded_bases),
                  fields::class_name);
}

}  // namespace voidharbor
