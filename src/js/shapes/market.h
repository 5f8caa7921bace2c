/*
 * Names the keys of two marketplace results, a scan with items and orders and a smaller probe.
 * Both spell pid, system, quadrant and station alike, so script can read where either came from in
 * the same way.
 */
#pragma once

#include "js/shape.h"
#include "market/scan_marketplace.h"

namespace voidharbor::js {

// The unit stays in the key because a shape holds just a name and a member pointer and cannot
// scale: 1250 cents is not turned into 12.5 by it.
template <>
inline constexpr auto shape<MarketItemInfo> = Shape{
    Key{"guid", &MarketItemInfo::guid},
    Key{"itemClass", &MarketItemInfo::item_class},
    Key{"emaPriceCents", &MarketItemInfo::ema_price_cents},
    Key{"emaVolume", &MarketItemInfo::ema_volume},
    Key{"lastOrderGameT", &MarketItemInfo::last_order_game_t},
};

// The item is itemGuid here but guid in MarketItemInfo, so script that joins the two lists needs
// both names.
template <>
inline constexpr auto shape<MarketOrderInfo> = Shape{
    Key{"uid", &MarketOrderInfo::uid},
    Key{"itemGuid", &MarketOrderInfo::item_guid},
    Key{"qty", &MarketOrderInfo::qty},
    Key{"priceCents", &MarketOrderInfo::price_cents},
    Key{"timeoutGameT", &MarketOrderInfo::timeout_game_t},
    Key{"corpName", &MarketOrderInfo::corp_name},
    Key{"playerUid", &MarketOrderInfo::player_uid},
    Key{"playerName", &MarketOrderInfo::player_name},
};

// If systemId is a std::optional, the five keys below it must be as well.
template <>
inline constexpr auto shape<MarketplaceScanResult> = Shape{
    Key{"pid", &MarketplaceScanResult::pid},
    Key{"items", &MarketplaceScanResult::items},
    Key{"orders", &MarketplaceScanResult::orders},
    Key{"systemId", &MarketplaceScanResult::system_id},
    Key{"systemName", &MarketplaceScanResult::system_name},
    Key{"quadrant", &MarketplaceScanResult::quadrant},
    Key{"station", &MarketplaceScanResult::station},
    Key{"gameT", &MarketplaceScanResult::game_t},
    Key{"worldRefMs", &MarketplaceScanResult::world_ref_ms},
};

template <>
inline constexpr auto shape<MarketplaceProbeResult> = Shape{
    Key{"pid", &MarketplaceProbeResult::pid},
    Key{"present", &MarketplaceProbeResult::present},
    Key{"orderUid", &MarketplaceProbeResult::order_uid},
    Key{"systemId", &MarketplaceProbeResult::system_id},
    Key{"systemName", &MarketplaceProbeResult::system_name},
    Key{"quadrant", &MarketplaceProbeResult::quadrant},
    Key{"station", &MarketplaceProbeResult::station},
};

}  // namespace voidharbor::js
