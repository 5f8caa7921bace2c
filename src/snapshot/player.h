// Who the player is, what the player owns, and where the player is.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>

#include "places/location.h"
#include "resources/discovery.h"
#include "snapshot/company/company.h"
#include "snapshot/inventory.h"
#include "snapshot/player_progress.h"

namespace voidharbor {

struct PlayerSnapshot {
  double credits = 0;
  std::int64_t raw_credits = 0;
  Inventory inventory;
  Lines validation;
  std::optional<std::string> uid;
  std::optional<std::string> name;
  std::optional<std::int32_t> level;
  std::optional<std::int32_t> nxt;
  std::optional<CorpoSnapshot> corpo;
  std::optional<CorpoSnapshot> profile_corpo;
  std::optional<ProgressSnapshot> progress;
  std::optional<std::int32_t> inventory_count;
  std::optional<LocationSnapshot> location;
  std::optional<DiscoverySnapshot> discovery;
};

// Fails when the player chain is broken. May scan, for the discovery record.
std::expected<PlayerSnapshot, std::string> read_player_snapshot(const Object& player);

}  // namespace voidharbor
