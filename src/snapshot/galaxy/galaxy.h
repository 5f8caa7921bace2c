// Every star system that the game holds.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "memory/session.h"
#include "snapshot/galaxy/planet.h"
#include "text/lines.h"

namespace voidharbor {

struct StationInfo {
  std::optional<std::string> type;
};

// The optional members are independent readings, with two exceptions: star_size comes only with a
// star_type, and designation only with both a sector_index and a uid. A sector_guid64 may be
// present without a sector_index.
struct StarSystemInfo {
  std::vector<std::string> connections;
  std::vector<PlanetInfo> planets;
  std::vector<StationInfo> stations;
  std::optional<std::string> id;
  std::optional<std::string> name;
  std::optional<std::string> designation;
  std::optional<Guid64> sector_guid64;
  std::optional<std::int32_t> sector_index;
  std::optional<double> x;
  std::optional<double> y;
  std::optional<double> z;
  std::optional<std::string> star_type;
  std::optional<double> star_size;
  // All 64 bits, although the designation uses just the low half.
  std::optional<std::uint64_t> uid;
};

// Both counts are taken from `systems` after it is filled, so they cover what was read, not what
// the game claims.
struct GalaxySnapshot {
  std::uint32_t system_count = 0;
  std::uint32_t planet_count = 0;
  std::vector<StarSystemInfo> systems;
  Lines validation;
  std::optional<std::string> quadrant;
};

// Fails only when there is no list of systems.
std::expected<GalaxySnapshot, std::string> read_galaxy_systems(Session& session);

}  // namespace voidharbor
