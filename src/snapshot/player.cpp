#include "snapshot/player.h"

#include <utility>

#include "anchors/player_chain.h"
#include "layout/company.h"
#include "layout/galaxy.h"
#include "layout/player.h"

namespace voidharbor {
namespace {

std::unexpected<std::string> missing(std::string_view owner, auto field, std::string_view what) {
  return std::unexpected(format("{}+{} {} missing", owner, field.offset, what));
}

}  // namespace

std::expected<PlayerSnapshot, std::string> read_player_snapshot(const Object& player) {
  namespace fields = layout::player;
  auto chain = verify_player_chain(player);
  if (!chain) return std::unexpected(chain.error());

  // The check has just seen these, but the game runs on.
  const Object corpo = player.get(fields::corpo);
  if (!corpo) return missing("Player", fields::corpo, "Corpo pointer");
  const Object progress = player.get(fields::progress);
  if (!progress) return missing("Player", fields::progress, "PlayerProgress pointer");
  const auto raw_credits = corpo.get(layout::corpo::credits);
  if (!raw_credits) return missing("Corpo", layout::corpo::credits, "credits");

  const Object profile = player.get(fields::profile);
  StorageContent storage = read_inventory_items(player.get(fields::storage).unchecked());
  PlayerSnapshot snapshot{
      .credits = to_credits(*raw_credits),
      .raw_credits = *raw_credits,
      .inventory = std::move(storage.rows),
      .validation = std::move(*chain),
      .uid = player.get(fields::uid),
      .name = profile.get(layout::profile::name),
      .level = player.get(fields::level),
      .nxt = progress.get(layout::player_progress::nxt),
      .inventory_count = storage.count,
      .location = read_persona_location(player),
  };
  // The discovery search may scan for a while; the companies are read after it, just before the
  // planet's bases that join them, so that the game has little time to move them in between.
  if (snapshot.location) {
    snapshot.discovery = read_current_planet_discovery(player.session(), *snapshot.location);
  }
  snapshot.corpo = read_corpo_snapshot(corpo);
  snapshot.profile_corpo = read_corpo_snapshot(profile.get(layout::profile::corpo));
  collect_planet_bases(read_persona_planet(player).as(layout::planet::class_name), snapshot.corpo,
                       snapshot.profile_corpo);
  snapshot.progress = read_progress_snapshot(progress);
  return snapshot;
}

}  // namespace voidharbor
