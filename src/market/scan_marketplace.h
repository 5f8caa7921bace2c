// The exports scanMarketplace and probeMarketplace. They fail when the game cannot be attached to
// or anchored; finding no market is no failure.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "memory/session_slot.h"

namespace voidharbor {

// In these two, what cannot be read is 0 or "-".
struct MarketItemInfo {
  std::string guid;
  std::string item_class;
  std::int32_t ema_price_cents = 0;
  double ema_volume = 0;
  double last_order_game_t = 0;
};

struct MarketOrderInfo {
  std::int32_t uid = 0;
  std::string item_guid;
  std::int32_t qty = 0;
  std::int32_t price_cents = 0;
  double timeout_game_t = 0;
  std::optional<std::string> corp_name;
  std::optional<std::string> player_uid;
  std::optional<std::string> player_name;
};

struct MarketplaceContext {
  std::int32_t pid = 0;
  std::optional<std::string> system_id;
  std::optional<std::string> system_name;
  std::optional<std::string> quadrant;
  std::optional<Address> station;
};

struct MarketplaceScanResult : MarketplaceContext {
  std::vector<MarketItemInfo> items;
  std::vector<MarketOrderInfo> orders;
  std::optional<double> game_t;
  std::optional<double> world_ref_ms;
};

struct MarketplaceProbeResult : MarketplaceContext {
  bool present = false;
  std::int32_t order_uid = -1;
};

// Reads the market whose window is open. With none open it reads the one found last, for as long
// as that is intact and the player has not docked elsewhere.
std::expected<MarketplaceScanResult, std::string> scan_marketplace(SessionSlot& slot);

// Looks only for an open window, and remembers its market.
std::expected<MarketplaceProbeResult, std::string> probe_marketplace(SessionSlot& slot);

}  // namespace voidharbor
