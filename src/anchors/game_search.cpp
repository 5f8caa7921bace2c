/*
 * Finds a Game from either end: by the words that refer to a GameState, or by the name of its own
 * class. The first way reuses the GameState's type records, so that a single pass can also collect
 * other GameStates to try next. The second way needs no GameState to start from, and serves when
 * no reference leads to a Game. Whichever way succeeds, the result pairs the Game with the
 * GameState it points to, which need not be the one given.
 */
#include "anchors/game_search.h"

#include <vector>

#include "anchors/anchor_scans.h"
#include "anchors/gamestate_check.h"
#include "anchors/gamestate_search.h"
#include "layout/game.h"
#include "layout/player.h"

namespace voidharbor {
namespace {

constexpr std::uint64_t game_state_offset = layout::game::game_state.offset;

bool has_player(const Object& game) {
  return game.get(layout::game::player).is(layout::player::class_name);
}

// Whether a word that holds a GameState is the field of a Game.
bool lies_in_game(Session& session, const ScanHit& hit) {
  return is_game_with_player(object_around(session, hit.address, game_state_offset), hit.value);
}

std::optional<FoundGame> find_by_references(Session& session, Address game_state,
                                            ProgressSink& sink) {
  std::vector<Address> needles = recover_gamestate_types(session, sink);
  needles.push_back(game_state);

  // One pass looks for the Game and, in case there is none, for the other GameStates.
  std::vector<Address> others;
  // The needles are of two kinds, and the hit's value tells them apart. A word that holds
  // `game_state` may be a field of a Game. A word that holds a type record may be the start of a
  // GameState, which is noted while the pass goes on.
  const auto fused = [&](const ScanHit& hit) {
    if (hit.value == game_state) return lies_in_game(session, hit);
    // The given GameState is left out of `others`, because this pass already tests the references
    // to it.
    if (validate_gamestate_recorded(session, hit.address) && hit.address != game_state) {
      others.push_back(hit.address);
    }
    return false;
  };
  auto reference = scan_for_instances(*session.process, needles, RegionScope::private_only,
                                      {"anchor:Game+GameState (fused)", &sink}, fused);
  if (!reference) {
    reference = scan_for_instances(*session.process, others, RegionScope::private_only,
                                   {"anchor:Game refs (multi)", &sink},
                                   [&](const ScanHit& hit) { return lies_in_game(session, hit); });
  }
  if (!reference) return std::nullopt;
  // The hit is the field, not the object, so the offset is taken off. If the offset were 0x40, a
  // hit at 0x1040 would mean a Game at 0x1000.
  return FoundGame{reference->address - game_state_offset, reference->value};
}

std::optional<FoundGame> find_by_class(Session& session, RegionScope scope, ProgressSink& sink) {
  const AnchorScans scans{session, sink, "Game", scope == RegionScope::all ? "all" : "private"};
  const auto types = scans.find_types_in(scope, scans.find_name(layout::game::class_name, scope));

  std::optional<FoundGame> found;
  scan_for_instances(
      *session.process, types, scope, scans.phase("instances"), [&](const ScanHit& hit) {
        // The hit lies on a type pointer, the first word of a HashLink object, so its address is
        // that of the object.
        const Object game = Object::unchecked(session, hit.address).as(layout::game::class_name);
        const Object game_state = game.get(layout::game::game_state);
        // The full validation samples the list of systems, so it comes after the tests that read
        // only a few words.
        if (game_state && has_player(game) &&
            validate_gamestate(session, game_state.address()).valid()) {
          // The pair is kept here because the hit's value is the type record, not the GameState.
          found = {game.address(), game_state.address()};
        }
        return found.has_value();
      });
  return found;
}

}  // namespace

bool is_game_of(const Object& game, Address game_state) {
  // An unreadable field gives an empty word, which equals no address, so the answer is then false.
  return game.as(layout::game::class_name).get(layout::game::game_state).word() == game_state;
}

bool is_game_with_player(const Object& game, Address game_state) {
  return is_game_of(game, game_state) && has_player(game);
}

// The order goes from narrow to wide: references in private memory, then the class name there,
// then the class name in all memory. Each step runs only when the one before found nothing.
std::optional<FoundGame> find_game(Session& session, Address game_state, ProgressSink& sink) {
  if (const auto found = find_by_references(session, game_state, sink)) return found;
  if (const auto found = find_by_class(session, RegionScope::private_only, sink)) return found;
  return find_by_class(session, RegionScope::all, sink);
}

}  // namespace voidharbor
