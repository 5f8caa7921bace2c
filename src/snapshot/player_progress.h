// What the player has learnt, unlocked and sold.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "memory/object.h"

namespace voidharbor {

struct PlayerAttributeInfo {
  std::uint32_t slot = 0;
  Address address;
  std::optional<std::string> kind;
  std::optional<std::int32_t> level;
  std::optional<std::int32_t> exp;
};

// The progress lists mix items, texts and plain numbers.
struct ProgressEntry {
  std::uint32_t slot = 0;
  std::optional<Address> address;
  std::optional<std::string> class_name;
  std::optional<std::string> text;
  std::optional<Address> scalar_hex;  // the word itself, when it is neither object nor text
  std::optional<Guid64> base_guid64;
  std::optional<Guid64> blueprint_craft_guid64;
};

struct ProgressSnapshot {
  std::vector<PlayerAttributeInfo> attributes;
  std::vector<ProgressEntry> known_blueprints;
  std::vector<ProgressEntry> permits;
  std::vector<ProgressEntry> unlocked_custos;
  std::vector<ProgressEntry> science_progress;
  std::uint32_t finished_craft_count = 0;
  std::uint32_t completed_mission_count = 0;
  std::uint32_t static_mission_count = 0;
  std::optional<double> total_bought_value;
  std::optional<double> total_sold_value;
  std::optional<std::int32_t> current_sold_value;
  std::optional<std::int32_t> current_sold_value_bonus;
  std::optional<std::int32_t> last_sold_day;
  std::optional<std::int32_t> locate_instance_uses;
};

// Absent unless the object is a player's progress.
std::optional<ProgressSnapshot> read_progress_snapshot(const Object& progress);

}  // namespace voidharbor
