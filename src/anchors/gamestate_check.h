// Tells the live GameState from the many words that only look like one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "memory/session.h"

namespace voidharbor {

inline constexpr std::int32_t max_systems = 20000;

// What the check saw, as far as it got.
struct GameStateCheck {
  Address candidate;
  std::optional<std::string> class_name;
  std::optional<Address> systems;
  std::optional<std::int32_t> systems_len;
  std::optional<Address> varray;
  std::vector<std::uint64_t> sampled_indexes;
  std::uint64_t sampled_classes = 0;
  std::uint64_t sampled_names = 0;
  std::optional<std::string> error;

  bool valid() const { return !error; }
};

// Valid for an object of the right class with a believable list of named star systems.
GameStateCheck validate_gamestate(Session& session, Address candidate);

// The same, and counted in the Session's AnchorDiagnostics.
bool validate_gamestate_recorded(Session& session, Address candidate);

std::string format_gamestate_candidate(const GameStateCheck& check);

}  // namespace voidharbor
