/*
 * Proves that an object taken for the Player is one, by following three of its pointers and
 * testing what lies at the other end. verify_player_chain tests the Player's own class, then walks
 * the links table. For each link, follow requires a pointer, the expected class and a way back to
 * the same Player, and only then lets the link's describe function produce the line. The first
 * failure becomes the whole result, so lines gathered before it are dropped.
 */
#include "anchors/player_chain.h"

#include <cstdint>

#include "layout/company.h"
#include "layout/items.h"
#include "layout/player.h"
#include "text/placeholders.h"

namespace voidharbor {
namespace {

constexpr std::int64_t max_raw_credits = 100'000'000'000'000;
constexpr std::int32_t max_nxt = 1'000'000'000;

using Finding = std::expected<std::string, std::string>;

Finding describe_corpo(const Object& corpo) {
  const auto credits = corpo.get(layout::corpo::credits);
  if (!credits) {
    return std::unexpected(format("Corpo+{} credits unreadable", layout::corpo::credits.offset));
  }
  // Both limits are themselves valid: 0 and 100'000'000'000'000 pass, -1 fails.
  if (*credits < 0 || *credits > max_raw_credits) {
    return std::unexpected(format("credits raw value out of range: {}", *credits));
  }
  return format("Corpo={} creditsRaw={}", corpo.address(), *credits);
}

Finding describe_progress(const Object& progress) {
  // An unreadable NXT counts as 0 and so passes the range test, whereas unreadable credits fail
  // the chain.
  const std::int32_t nxt = progress.get(layout::player_progress::nxt).value_or(0);
  if (nxt < 0 || nxt > max_nxt) return std::unexpected(format("NXT value out of range: {}", nxt));
  return format("PlayerProgress={} nxt={}", progress.address(), nxt);
}

// Has no failure of its own: a content pointer or count that cannot be read goes through or_none,
// and the chain still holds.
Finding describe_storage(const Object& storage) {
  return format("PlayerStorage={} content={} count={}", storage.address(),
                or_none(storage.get(layout::storage::content).word()),
                or_none(storage.get(layout::storage::item_count)));
}

// One pointer field of the Player and what must be true of its target. To check a further object,
// add a row to links; follow needs no change.
struct Link {
  std::string_view name;
  layout::Field<layout::Pointer> field;
  layout::ClassName class_name;
  layout::Field<layout::Pointer> back_reference;
  Finding (*describe)(const Object&);
};

constexpr Link links[] = {
    {"Corpo", layout::player::corpo, layout::corpo::class_name, layout::corpo::player,
     describe_corpo},
    {"PlayerProgress", layout::player::progress, layout::player_progress::class_name,
     layout::player_progress::player, describe_progress},
    {"PlayerStorage", layout::player::storage, layout::player_storage::class_name,
     layout::player_storage::player, describe_storage},
};

Finding follow(const Object& player, const Link& link) {
  const Object target = player.get(link.field);
  if (!target) {
    return std::unexpected(format("Player+{} {} pointer missing", link.field.offset, link.name));
  }
  if (!target.is(link.class_name)) {
    return std::unexpected(format("Player+{} is not {}", link.field.offset, link.class_name));
  }
  // The class alone would also accept another player's object; the back reference ties the target
  // to this Player.
  if (target.get(link.back_reference).word() != player.address()) {
    return std::unexpected(
        format("{}+{} does not point back to Player", link.name, link.back_reference.offset));
  }
  return link.describe(target);
}

}  // namespace

std::expected<Lines, std::string> verify_player_chain(const Object& player) {
  if (!player.is(layout::player::class_name)) {
    return std::unexpected(format("{} is not {}", player.address(), layout::player::class_name));
  }
  Lines lines{format("Player={}", player.address())};
  for (const Link& link : links) {
    const Finding finding = follow(player, link);
    if (!finding) return std::unexpected(finding.error());
    lines.push_back(*finding);
  }
  return lines;
}

}  // namespace voidharbor
