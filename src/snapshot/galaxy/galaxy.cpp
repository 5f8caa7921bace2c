/*
 * Builds the galaxy snapshot in one pass over the game's list of systems. Each listed system goes
 * through read_system, which reads its own fields, connections, planets and stations, and then
 * lets add_star and add_sector fill in what takes a search. Two memories spare repeated work: the
 * Session keeps the slot where a star's type was found, and a SectorsRead map, made anew for each
 * call, keeps the sectors. A missing system list fails the whole read.
 */
#include "snapshot/galaxy/galaxy.h"

#include <string_view>
#include <unordered_map>
#include <utility>

#include "anchors/anchors.h"
#include "layout/galaxy.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "memory/names.h"
#include "places/galaxy_walk.h"
#include "snapshot/galaxy/designation.h"
#include "snapshot/galaxy/float_slot.h"
#include "text/numbers.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_connections = 5000;
constexpr std::size_t max_stations = 256;
constexpr std::size_t max_systems_in_sector = 20000;

// Under this key the Session remembers the slot of the star's type.
constexpr std::string_view star_slot_key = "__star__";

// The part of a sector that its systems share. A system's place in `systems` becomes its
// sector_index and feeds its designation, so the order must stay as it was read.
struct Sector {
  std::optional<Guid64> guid;
  Objects systems;
};

// Many systems share a sector, so each is read once for a whole galaxy.
using SectorsRead = std::unordered_map<Address, Sector>;

// The slot is kept beside the text because add_star looks for the size in the slot right after it.
struct StarType {
  std::size_t slot;
  std::string text;
};

std::optional<StarType> find_star_type(const Object& star) {
  if (!star) return std::nullopt;
  auto& cache = star.session().class_slot_cache;
  // A remembered slot needs only a readable text, not the marker. When it has none, the search
  // below runs again for this star.
  if (const auto remembered = cache.find(star_slot_key); remembered != cache.end()) {
    const std::size_t slot = remembered->second;
    if (const auto text = read_hl_string(star.slot(slot))) return StarType{slot, *text};
  }

  for (auto slot = layout::star::first_type_slot; slot <= layout::star::last_type_slot; ++slot) {
    const auto text = read_hl_string(star.slot(slot));
    if (text && text->contains(layout::star::type_marker)) {
      // An entry may already be there from a star whose type lay elsewhere, and a plain insert
      // would keep that old slot.
      cache.insert_or_assign(std::string(star_slot_key), slot);
      return StarType{slot, *text};
    }
  }
  return std::nullopt;
}

// Without a type there is no size either, since the size is found only by its place: a type in
// slot 5 means a size in slot 6. A boxed size is kept as read, and one held in the word itself is
// rounded.
void add_star(const Object& star, StarSystemInfo& info) {
  const auto type = find_star_type(star);
  if (!type) return;
  info.star_type = type->text;
  if (const auto size = read_small_float_slot(star.slot(type->slot + 1))) {
    info.star_size = size->boxed ? size->value : round_to_four_decimals(size->value);
  }
}

// Needs info.uid to be set already, because the uid seeds the designation.
void add_sector(const Object& system, SectorsRead& sectors, StarSystemInfo& info) {
  const Object object = system.get(layout::system::sector);
  if (!object) return;
  // For a new address this puts an empty Sector into the map, and `sector` refers to that entry,
  // so filling it below also serves the systems that come later. What could not be read is
  // remembered as well and is not tried again in this call.
  const auto [entry, is_new] = sectors.try_emplace(object.address());
  Sector& sector = entry->second;
  if (is_new) {
    sector.guid = object.get(layout::sector::guid);
    sector.systems =
        read_array_proxy_pointers(object.get(layout::sector::systems), max_systems_in_sector);
  }

  info.sector_guid64 = sector.guid;
  const auto index = position_in(sector.systems, system);
  info.sector_index = index;
  // Tests that an index is present, not that it is nonzero, so index 0 gets a designation too. The
  // cast keeps the low 32 bits of the uid: 0x100000005 gives the seed 5.
  if (index && info.uid) {
    info.designation = system_designation(static_cast<std::uint32_t>(*info.uid), *index);
  }
}

// Takes just the id from each neighbour's data record. Neighbours are not read as systems here, so
// two systems that link to each other cause no recursion.
std::vector<std::string> read_connections(const Object& system) {
  return read_each(
      read_array_proxy_pointers(system.get(layout::system::connections), max_connections),
      [](const Object& other) {
        return other.get(layout::system::data).get(layout::data_record::id);
      });
}

// The class name is all that is kept of a station, so one without a readable class gives nothing.
std::optional<StationInfo> read_station(const Object& station) {
  auto type = class_name_of(station);
  if (!type) return std::nullopt;
  return StationInfo{std::move(type)};
}

// Position, uid and lists come from the system object, while id, name and star come from its data
// record. The system's name is also handed to every planet, which may need it for its own name.
std::optional<StarSystemInfo> read_system(const Object& system, SectorsRead& sectors) {
  if (!system) return std::nullopt;
  const Object data = system.get(layout::system::data);
  const auto name = data.get(layout::data_record::name);
  const auto [x, y, z] = read_components(system, layout::system::position);

  StarSystemInfo info{
      .connections = read_connections(system),
      .planets = read_each(read_planet_list(system),
                           [&](const Object& planet, std::uint32_t index) {
                             return read_planet(planet, index, name);
                           }),
      .stations =
          read_each(read_array_proxy_pointers(system.get(layout::system::stations), max_stations),
                    read_station),
      .id = data.get(layout::data_record::id),
      .name = name,
      .x = x,
      .y = y,
      .z = z,
      .uid = system.get(layout::system::uid),
  };
  // These two calls complete an `info` that already holds the uid, which add_sector depends on.
  add_star(data.get(layout::system_data::star), info);
  add_sector(system, sectors, info);
  return info;
}

}  // namespace

std::expected<GalaxySnapshot, std::string> read_galaxy_systems(Session& session) {
  const auto list = read_system_list(session);
  if (!list) return std::unexpected(list.error());

  // Keyed by address, so it must not outlive this read: the running game may later put something
  // else at the same place.
  SectorsRead sectors;
  // The validation line counts the pointers in the list, while system_count counts the systems
  // that were read from them.
  GalaxySnapshot galaxy{
      .systems =
          read_each(*list, [&](const Object& system) { return read_system(system, sectors); }),
      .validation = {format("systems={}", list->size())},
      .quadrant = read_nested_short_name(anchored_game_state(session)),
  };
  if (galaxy.quadrant) add_line(galaxy.validation, "quadrant={}", *galaxy.quadrant);
  galaxy.system_count = count_of(galaxy.systems);
  for (const StarSystemInfo& system : galaxy.systems) {
    galaxy.planet_count += count_of(system.planets);
  }
  return galaxy;
}

}  // namespace voidharbor
