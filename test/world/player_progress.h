// What a player has learnt, unlocked and sold.
#pragma once

#include <string>

#include "world/world.h"

namespace voidharbor::test {

struct PlayerProgress {
  Addresses attributes;
  Addresses blueprints;
  Addresses permits;
  Addresses custos;
  Addresses science;
  // A count here stands for a list: 5 makes set_progress write a list of five default addresses.
  std::size_t finished_crafts = 0;
  std::size_t completed_missions = 0;
  std::size_t static_missions = 0;
  // The C++ type of a field sets how it is written, so a double must not become an integer here
  // without a matching change of layout.
  double total_bought = 0;
  double total_sold = 0;
  std::int32_t current_sold = 0;
  std::int32_t current_sold_bonus = 0;
  std::int32_t last_sold_day = 0;
  std::int32_t locate_instance_uses = 0;
};

void set_progress(World& world, Address object, const PlayerProgress& progress);
Address player_attribute(World& world, const std::string& kind, std::int32_t level,
                         std::int32_t exp);

}  // namespace voidharbor::test
