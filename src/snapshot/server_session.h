// The server that the game is connected to.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "memory/session.h"
#include "text/lines.h"

namespace voidharbor {

struct ServerSessionInfo {
  Lines validation;  // what is missing, or at odds with the GameState or the Player
  std::optional<std::string> server_name;
  std::optional<std::string> realm_id;
  std::optional<std::string> region_code;
  std::optional<std::string_view> region;
  std::optional<std::string_view> play_mode;
  std::optional<std::string> server_id;
  std::optional<std::string> sid;  // identifies the player's connection: it goes into no line
  std::optional<std::string> user_id;
  std::optional<Address> params_address;
  std::optional<Address> data_address;
};

// Absent when the anchored Game has no connection parameters.
std::optional<ServerSessionInfo> read_server_session(Session& session);

}  // namespace voidharbor
