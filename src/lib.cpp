// The module's entry, and the table of its exports in the order in which JavaScript sees them.
#include "diagnostics/bases/reports.h"
#include "diagnostics/debug_frame.h"
#include "diagnostics/game_clock.h"
#include "diagnostics/menu/report.h"
#include "js/exports.h"
#include "js/shapes/attachment.h"
#include "js/shapes/market.h"
#include "js/shapes/snapshot.h"
#include "market/anchors_report.h"
#include "market/full_scan/report.h"
#include "market/snapshot_report.h"
#include "market/trade_orders/report.h"
#include "resources/reports/reports.h"

namespace voidharbor {
namespace {

using js::callback;
using namespace header;
using Limit = std::optional<std::uint32_t>;

// Rows run by the length of the snake_case name, shortest first, and alphabetically among equals:
// scan_marketplace has 16 characters and so precedes debug_base_owners with 17. A new row has one
// fitting place in that order. The handler is a template argument, so the choice of report, its
// header flags and its argument types are fixed at compile time. Flags are joined with |, and none
// stands where a report asks for no flag. A type after the flags, such as SeedMarket or Limit, is
// an argument from JavaScript; market_anchor_report, for one, takes its SeedMarket as the
// parameter after the session.
constexpr js::Export exports[] = {
    {"attach", "attach", callback<attach>},
    {"detach", "detach", callback<detach>},
    {"isAdmin", "is_admin", callback<is_admin>},
    {"scanLocation", "scan_location", callback<scan_location>},
    {"scanSnapshot", "scan_snapshot", callback<scan_snapshot>},
    {"scanLifecycle", "scan_lifecycle", callback<scan_lifecycle>},
    {"verifyOffsets", "verify_offsets", callback<verify_offsets>},
    {"debugFindBases", "debug_find_bases",
     callback<debug_export<find_bases_report, pid | warnings>>},
    {"debugGameClock", "debug_game_clock", callback<debug_export<game_clock_report, none>>},
    {"scanMarketplace", "scan_marketplace", callback<scan_marketplace>},
    {"debugBaseOwners", "debug_base_owners", callback<debug_export<base_owners_report, none>>},
    {"probeMarketplace", "probe_marketplace", callback<probe_marketplace>},
    {"debugMarketAnchors", "debug_market_anchors",
     callback<debug_export<market_anchor_report, pid | game_state | game | warnings, SeedMarket>>},
    {"debugMenuQuadrants", "debug_menu_quadrants", callback<menu_export<menu_quadrants_report>>},
    {"debugMarketSnapshot", "debug_market_snapshot",
     callback<debug_export<market_snapshot_report, pid, SeedMarket>>},
    {"debugAllPlanetBases", "debug_all_planet_bases",
     callback<debug_export<all_planet_bases_report, none>>},
    {"debugTradeNexusOrders", "debug_trade_nexus_orders",
     callback<debug_export<trade_nexus_orders_report, pid | game_state | player | warnings,
                           SeedMarket>>},
    {"debugTradeNexusFullScan", "debug_trade_nexus_full_scan",
     callback<debug_export<trade_nexus_full_scan_report, pid | game_state | player | warnings,
                           SeedMarket>>},
    {"debugCurrentPlanetResources", "debug_current_planet_resources",
     callback<debug_export<current_planet_resources_report, pid | game_state | player>>},
    {"debugPlanetInstancesByName", "debug_planet_instances_by_name",
     callback<query_export<planet_instances_report>>},
    {"debugPlanetResourcesByName", "debug_planet_resources_by_name",
     callback<query_export<planet_resources_report>>},
    {"debugCurrentPlanetResourceNodes", "debug_current_planet_resource_nodes",
     callback<
         debug_export<current_planet_nodes_report, pid | game_state | player | warnings, Limit>>},
    {"debugGalaxyResourceNodeAvailability", "debug_galaxy_resource_node_availability",
     callback<debug_export<node_availability_report, pid | game_state | warnings>>},
    {"debugPlanetResourcePlacementsByName", "debug_planet_resource_placements_by_name",
     callback<query_export<planet_placements_report>>},
};

}  // namespace
}  // namespace voidharbor

// Node looks this symbol up by its exact name when it loads the addon, so the function needs C
// linkage, which keeps the name unmangled, and must be visible outside the library. It stands
// outside the namespace for the same plain look.
extern "C" NAPI_MODULE_EXPORT napi_value napi_register_module_v1(napi_env env, napi_value exports) {
  // The table must be named with its namespace, because the parameter exports hides it here. The
  // lookup works although the table lies in an unnamed namespace, whose members are visible
  // through the enclosing one. Node takes the returned value as the module's exports.
  return voidharbor::js::register_exports(env, exports, voidharbor::exports);
}
