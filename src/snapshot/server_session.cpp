/*
 * Describes the server connection from the texts in the anchored Game's parameters.
 * read_server_session reads the texts, derives the region's name and the play mode from them, and
 * then lets validate compare them with the GameState and the Player. Disagreements and gaps become
 * validation lines and do not stop the read; only missing parameters do.
 */
#include "snapshot/server_session.h"

#include <utility>

#include "anchors/anchors.h"
#include "layout/game.h"
#include "layout/player.h"
#include "memory/names.h"
#include "text/strings.h"

namespace voidharbor {
namespace {

namespace fields = layout::server_data;

using Text = std::optional<std::string>;

// The codes are in lower case because they are compared with a region code that normalized has
// already lowered.
constexpr std::pair<std::string_view, std::string_view> region_names[] = {
    {"na", "North America"}, {"eu", "Europe"},        {"asia", "Asia"},
    {"china", "China"},      {"off", "Solo Offline"},
};

// Trimmed and in lower case; absent when nothing is left.
Text normalized(const Text& text) {
  if (!text || trim(*text).empty()) return std::nullopt;
  return ascii_lower(trim(*text));
}

// An absent code matches no entry. The returned view points into the constant table, so it stays
// valid after the call and can be stored in the result.
std::optional<std::string_view> region_display_name(const Text& region_code) {
  for (const auto& [code, name] : region_names) {
    if (region_code == code) return name;
  }
  return std::nullopt;
}

// Normalizes for itself, because the realm ID arrives here as the game stores it: " Off " counts
// as offline.
bool is_offline_text(const Text& text) {
  const Text word = normalized(text);
  return word == "offline" || word == "off";
}

// Unknown only when both texts are absent. One offline word in either is enough: "eu" with realm
// "Offline" is offline, and "eu" with no realm is online.
std::optional<std::string_view> play_mode(const Text& region_code, const Text& realm_id) {
  if (!region_code && !realm_id) return std::nullopt;
  return is_offline_text(region_code) || is_offline_text(realm_id) ? "offline" : "online";
}

// An absent text disagrees with nothing, so a gap is not reported as a mismatch. Callers also rely
// on this to dereference both texts after a true result.
bool disagree(const Text& left, const Text& right) {
  return left && right && !equals_ignoring_case(*left, *right);
}

Lines validate(const ServerSessionInfo& info, Session& session) {
  Lines lines;
  // Names the field by its offset, so that a line shows where in the data the text was expected.
  const auto require = [&](const Text& text, auto field, std::string_view what) {
    if (!text) add_line(lines, "Game.params data+{} {} missing", field.offset, what);
  };
  require(info.region_code, fields::region_code, "region code");
  require(info.server_id, fields::server_id, "server ID");
  require(info.realm_id, fields::realm_id, "realm ID");
  require(info.user_id, fields::user_id, "user ID");

  // Tells a code that the table lacks from a missing code, which already has its line above.
  if (info.region_code && !info.region) {
    add_line(lines, "unknown server region code {}", *info.region_code);
  }
  if (const Text quadrant = read_nested_short_name(anchored_game_state(session));
      disagree(info.realm_id, quadrant)) {
    add_line(lines, "realm ID {} does not match GameState quadrant {}", *info.realm_id, *quadrant);
  }
  if (const Text uid = anchored_player(session).get(layout::player::uid);
      disagree(info.user_id, uid)) {
    add_line(lines, "session user ID {} does not match Player UID {}", *info.user_id, *uid);
  }
  return lines;
}

}  // namespace

// Parameters without data still give a result: their address, absent texts and a single validation
// line.
std::optional<ServerSessionInfo> read_server_session(Session& session) {
  const Object params = anchored_game(session).get(layout::game::params);
  if (!params) return std::nullopt;
  const Object data = params.get(layout::game_params::data);
  // In the order in which the game lays the texts out.
  const Text region_code = normalized(data.get(fields::region_code));
  Text server_id = data.get(fields::server_id);
  const Text realm_id = data.get(fields::realm_id);
  Text sid = data.get(fields::sid);
  Text user_id = data.get(fields::user_id);

  // The region code and the realm ID are copied because several members need them; the other texts
  // are used once and moved.
  ServerSessionInfo info{
      .server_name = realm_id,
      .realm_id = realm_id,
      .region_code = region_code,
      .region = region_display_name(region_code),
      .play_mode = play_mode(region_code, realm_id),
      .server_id = std::move(server_id),
      .sid = std::move(sid),
      .user_id = std::move(user_id),
      .params_address = params.address(),
      .data_address = data.pointer(),
  };
  // With no data all four required texts would be missing for the same reason, so one line about
  // the pointer replaces them.
  info.validation =
      data ? validate(info, session)
           : Lines{format("Game.params+{} data pointer missing", layout::game_params::data.offset)};
  return info;
}

}  // namespace voidharbor
