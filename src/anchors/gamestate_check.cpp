/*
 * Judges a candidate by following it from its class to its list of systems, to the backing array,
 * and to a few of the systems themselves. Each step relies on the one before, and the first
 * failure ends the check with a reason in words. What was read is written into the GameStateCheck
 * along the way, so a rejected candidate still shows how far it got. The recorded variant adds the
 * outcome to the Session's diagnostics, while the plain one leaves them alone.
 */
#include "anchors/gamestate_check.h"

#include "layout/galaxy.h"
#include "layout/game.h"
#include "layout/hashlink.h"
#include "memory/lists.h"
#include "memory/object.h"
#include "text/placeholders.h"
#include "text/strings.h"

namespace voidharbor {
namespace {

constexpr std::int32_t min_systems = 8;
constexpr std::uint64_t min_named_samples = 2;
constexpr std::size_t max_examples = 10;

using Rejection = std::optional<std::string>;

std::vector<std::uint64_t> sample_indices(std::uint64_t count) {
  if (count == 0) return {};
  // Takes both ends and points between: 100 systems give 0, 1, 25, 50 and 99. Small counts repeat
  // an index, as 1 gives only zeros, hence the deduplication. A count of zero has to return
  // earlier, since `count - 1` would wrap around.
  std::vector<std::uint64_t> indexes{0, count > 1 ? 1U : 0U, count / 4, count / 2, count - 1};
  sort_and_deduplicate(indexes);
  return indexes;
}

Rejection reject_pointer(const Object& target, std::string_view name, std::string_view owner,
                         layout::Field<layout::Pointer> field) {
  // The three failures are told apart in order: the field could not be read, it holds zero, or it
  // holds an address outside the readable regions.
  if (target) return std::nullopt;
  if (!target.word()) return format("{} pointer unreadable at {}+{}", name, owner, field.offset);
  if (target.address() == Address{}) return format("{} pointer missing: got 0x0", name);
  return format("{} pointer is not in a readable region: got {}", name, target.address());
}

Rejection reject_length(std::optional<std::int32_t> length) {
  if (!length) {
    return format("systems length unreadable at systems+{}", layout::array_obj::length.offset);
  }
  // Both bounds are inclusive: 8 and 20000 pass, 7 and 20001 do not. This also stops negative
  // lengths, which would turn into huge unsigned counts in sample_indices.
  if (*length >= min_systems && *length <= max_systems) return std::nullopt;
  return format("systems length out of range: got {}, expected {}..{}", *length, min_systems,
                max_systems);
}

Rejection sample_systems(const Object& backing, GameStateCheck& check) {
  const Object elements = backing.part_at(layout::backing_array::first_element.offset);
  check.sampled_indexes = sample_indices(*check.systems_len);
  for (const std::uint64_t index : check.sampled_indexes) {
    const Object system = elements.slot(index);
    // A slot without a readable class counts towards neither total, and does not reject the
    // candidate by itself.
    if (!class_name_of(system)) continue;
    ++check.sampled_classes;
    if (system.get(layout::system::data).get(layout::data_record::name)) ++check.sampled_names;
  }
  // Any length that gets this far yields five distinct samples, so up to three of them may lack a
  // name.
  if (check.sampled_names >= min_named_samples) return std::nullopt;
  return format("sampled systems named count too low: got {}, expected >= {}", check.sampled_names,
                min_named_samples);
}

Rejection examine(const Object& candidate, GameStateCheck& check) {
  using namespace layout;
  // Each value is stored before it is tested, so that the report shows the very value that led to
  // the rejection.
  check.class_name = class_name_of(candidate);
  if (check.class_name != game_state::class_name) {
    return format("class mismatch: got {}, expected {}", or_unknown(check.class_name),
                  game_state::class_name);
  }

  const Object systems = candidate.get(game_state::systems);
  check.systems = systems.word();
  if (auto why = reject_pointer(systems, "systems", "GameState", game_state::systems)) return why;

  check.systems_len = systems.get(array_obj::length);
  if (auto why = reject_length(check.systems_len)) return why;

  const Object backing = systems.get(array_obj::backing);
  check.varray = backing.word();
  if (auto why = reject_pointer(backing, "systems backing array", "systems", array_obj::backing)) {
    return why;
  }
  return sample_systems(backing, check);
}

}  // namespace

GameStateCheck validate_gamestate(Session& session, Address candidate) {
  GameStateCheck check{.candidate = candidate};
  check.error = examine(Object::unchecked(session, candidate), check);
  return check;
}

bool validate_gamestate_recorded(Session& session, Address candidate) {
  const GameStateCheck check = validate_gamestate(session, candidate);
  AnchorDiagnostics& diagnostics = session.anchor_diagnostics;
  ++diagnostics.candidate_count;
  if (check.valid()) {
    // Only the first accepted candidate is kept; later ones still add to the count.
    if (!diagnostics.accepted) diagnostics.accepted = format_gamestate_candidate(check);
    return true;
  }

  // The key is the whole reason, including the values in it, so lengths of 3 and 5 are counted as
  // separate reasons.
  ++diagnostics.rejects[*check.error];
  if (diagnostics.examples.size() < max_examples) {
    diagnostics.examples.push_back(format_gamestate_candidate(check));
  }
  return false;
}

// For a candidate rejected early, the fields after the failed step show placeholders, an empty
// list or zero counts.
std::string format_gamestate_candidate(const GameStateCheck& check) {
  return format(
      "candidate={} class={} systems={} systemsLen={} expectedLen={}..{} varray={} "
      "sampledIndexes=[{}] sampledClasses={} sampledNames={} reason={}",
      check.candidate, or_unknown(check.class_name), or_none(check.systems),
      or_unreadable(check.systems_len), min_systems, max_systems, or_none(check.varray),
      join(check.sampled_indexes, ","), check.sampled_classes, check.sampled_names,
      check.error.value_or("accepted"));
}

}  // namespace voidharbor
