/*
 * Searches for the GameState in stages that widen: near one private copy of the class name, near
 * every copy in all memory, and finally through whole regions. Each stage turns names into type
 * records and hands them to find_instance, which accepts the first object that passes validation.
 * The type records are remembered in the Session, where the later search for the Game picks them
 * up through recover_gamestate_types.
 */
#include "anchors/gamestate_search.h"

#include <optional>
#include <utility>

#include "anchors/anchor_scans.h"
#include "anchors/gamestate_check.h"
#include "layout/game.h"

namespace voidharbor {
namespace {

constexpr layout::ClassName class_name = layout::game_state::class_name;

AnchorScans gamestate_scans(Session& session, ProgressSink& sink, std::string_view variant) {
  return {session, sink, "GameState", std::string(variant)};
}

std::optional<Address> find_instance(const AnchorScans& scans, const std::vector<Address>& types) {
  // Returning before the assignment keeps a stage without type records from wiping those
  // remembered earlier.
  if (types.empty()) return std::nullopt;
  Session& session = scans.session;
  session.gamestate_type_candidates = types;

  // Instances are looked for in private memory only, even when the type records came from a scan
  // of all memory. Each candidate tested here also counts in the diagnostics.
  const auto instance = scan_for_instances(
      *session.process, types, RegionScope::private_only, scans.phase("instances"),
      [&](const ScanHit& hit) { return validate_gamestate_recorded(session, hit.address); });
  if (!instance) return std::nullopt;
  return instance->address;
}

std::optional<Address> find_gamestate_local(Session& session, ProgressSink& sink, Needles names,
                                            std::string_view mode) {
  // With mode "private", the first scan reports as "anchor:GameState name refs local private".
  const AnchorScans scans = gamestate_scans(session, sink, format("local {}", mode));
  return find_instance(scans, scans.find_types_near(names));
}

}  // namespace

std::expected<Address, std::string> find_gamestate(Session& session, ProgressSink& sink) {
  const AnchorScans in_private = gamestate_scans(session, sink, "private");
  // The limit of one hit lets the scan end early. If that copy of the name leads nowhere, the next
  // stage collects all copies.
  const auto first_name = in_private.find_name(class_name, RegionScope::private_only, 1);
  if (const auto found = find_gamestate_local(session, sink, first_name, "private")) return *found;

  const AnchorScans in_all = gamestate_scans(session, sink, "all");
  const auto names = in_all.find_name(class_name, RegionScope::all);
  if (names.empty()) {
    return std::unexpected(
        format("class name {} not found in memory; game may not be loaded", class_name));
  }
  if (const auto found = find_gamestate_local(session, sink, names, "all")) return *found;
  if (const auto found = find_instance(in_all, in_all.find_types_in(RegionScope::all, names))) {
    return *found;
  }
  return std::unexpected("found GameState type metadata but no instance passed validation");
}

std::vector<Address> recover_gamestate_types(Session& session, ProgressSink& sink) {
  // Records found below are returned but not remembered. The result may be empty, so callers must
  // cope with having no types.
  if (!session.gamestate_type_candidates.empty()) return session.gamestate_type_candidates;
  const auto first_name =
      gamestate_scans(session, sink, "(fused)").find_name(class_name, RegionScope::private_only, 1);
  return gamestate_scans(session, sink, "local (recover)").find_types_near(first_name);
}

}  // namespace voidharbor
