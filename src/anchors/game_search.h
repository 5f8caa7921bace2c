// The Game object bridges the GameState and the Player, so it is found by what it points to.
#pragma once

#include <optional>

#include "memory/object.h"
#include "memory/progress.h"

namespace voidharbor {

struct FoundGame {
  Address game;
  Address game_state;  // the one that this Game points to
};

bool is_game_of(const Object& game, Address game_state);

// The same, and it points to a Player.
bool is_game_with_player(const Object& game, Address game_state);

// Prefers the Game of `game_state`. That may be a GameState left over from an earlier server, so
// failing that, the Game of any valid GameState will do.
std::optional<FoundGame> find_game(Session& session, Address game_state, ProgressSink& sink);

}  // namespace voidharbor
