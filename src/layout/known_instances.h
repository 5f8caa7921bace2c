// The game's instanced places: docks, warehouses, intelligence centres and the like.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "layout/field.h"

namespace voidharbor {

// Names the game's instanced places by their 64-bit identifiers. The identifiers are written in
// the game's text form and decoded while compiling, so a mistyped symbol or a wrong length stops
// the build and costs nothing at run time. A lookup then compares plain numbers, row by row. The
// names are views of string literals, so a copied row stays valid for as long as the program runs.
struct KnownInstance {
  Guid64 guid;
  std::string_view code_name;
  std::string_view display_name;
};

// A symbol's position is its 6-bit value: '#' is 0, '0' is 2, 'A' is 12, 'a' is 38 and 'z' is 63.
// Reordering the text would change every decoded identifier.
inline constexpr std::string_view GUID_TEXT_ALPHABET =
    "#&0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// The game's own text form: 11 symbols of 6 bits each, most significant first, in groups.
consteval Guid64 guid_from_text(std::string_view text) {
  // Eleven symbols carry 66 bits, so the top two bits of the first symbol are shifted out. The
  // identifiers below start with '#', which is 0, and lose nothing.
  std::uint64_t value = 0;
  int symbols = 0;
  for (const char symbol : text) {
    if (symbol == '-') continue;
    // Without this check, find would return npos for a foreign symbol and set every bit of the
    // value. A throw reached during constant evaluation is a compile error.
    if (!GUID_TEXT_ALPHABET.contains(symbol)) throw "not a symbol of a GUID";
    // The shift binds tighter than the "or". For "#Yd" the value goes from 0 to 36, then to 36 *
    // 64 + 41 = 2345.
    value = value << 6 | GUID_TEXT_ALPHABET.find(symbol);
    ++symbols;
  }
  if (symbols != 11) throw "a GUID has 11 symbols";
  return {value};
}

// Display names repeat, as "Dock" does, so use the code name to tell such places apart. The rows
// are not sorted by identifier, which rules out a binary search.
inline constexpr KnownInstance KNOWN_INSTANCES[] = {
    {guid_from_text("#YdS-pMve-pnI"), "TestInstance", "Test Instance"},
    {guid_from_text("#YdS-pMvh-#O1"), "TestNarra", "Test Instance Narra"},
    {guid_from_text("#YlP-ZR9A-DLx"), "TestDarkInstance", "Dark Instance"},
    {guid_from_text("#YdS-pMwl-PIb"), "ProspectingRelay", "Prospecting Relay"},
    {guid_from_text("#YdS-pMwp-vDC"), "AbandonedMine", "Abandoned Mine"},
    {guid_from_text("#ZTo-ewg6-W9N"), "LabCameras", "Testing Facility"},
    {guid_from_text("#ZTo-f2gA-wxo"), "LabMonsters", "Abandoned Laboratory"},
    {guid_from_text("#bu0-P2t&-Lk9"), "DarkInstance", "DarkInstance"},
    {guid_from_text("#c&r-2p7d-7Bs"), "DarkInstance2", "DarkInstance"},
    {guid_from_text("#c1D-Wk2W-X1k"), "DarkInstance3", "DarkInstance"},
    {guid_from_text("#cNS-Wx#Y-5O8"), "DarkInstance4", "DarkInstance"},
    {guid_from_text("#cVE-GZS1-HTU"), "IntelligenceCenter5", "Local Intelligence Center"},
    {guid_from_text("#cVE-GdS5-#IW"), "IntelligenceCenter6", "Local Intelligence Center"},
    {guid_from_text("#cVE-GlS7-b4m"), "IntelligenceCenter7", "Local Intelligence Center"},
    {guid_from_text("#cWT-NF4p-tS9"), "Warehouse5", "The Company's Warehouse"},
    {guid_from_text("#YdS-pMwE-Ia3"), "CorpoTrainingCenter", "The Company's CPAF"},
    {guid_from_text("#YdS-pMwL-I&V"), "IntelligenceCenter", "Local Intelligence Center"},
    {guid_from_text("#YdS-pMwN-zFe"), "IntelligenceCenter2", "Local Intelligence Center"},
    {guid_from_text("#YdS-pMwR-eTB"), "IntelligenceCenter3", "Local Intelligence Center"},
    {guid_from_text("#YdS-pMwX-0SU"), "IntelligenceCenter4", "Local Intelligence Center"},
    {guid_from_text("#YdS-pMwZ-8WM"), "Warehouse", "The Company's Warehouse"},
    {guid_from_text("#YdS-pMwd-cZY"), "Warehouse2", "The Company's Warehouse"},
    {guid_from_text("#YdS-pMwj-MWt"), "Warehouse3", "The Company's Warehouse"},
    {guid_from_text("#YdS-pMws-u7m"), "IntroScene", "Debt Quarter"},
    {guid_from_text("#YdS-pMwy-Anz"), "DockStart", "Dock"},
    {guid_from_text("#YdS-pMx#-785"), "DockEmpty", "Dock"},
    {guid_from_text("#bAx-MIj1-IYZ"), "DockJustice", "Dock"},
    {guid_from_text("#YdS-pMx2-Zd8"), "DockThreshold", "Dock"},
    {guid_from_text("#YdS-pMx9-6EZ"), "DockTerminus", "Dock"},
    {guid_from_text("#YdS-pMxD-8qa"), "DockHorizon", "Dock"},
    {guid_from_text("#YdS-pMxE-gWj"), "DockCairn", "Dock"},
    {guid_from_text("#YdS-pMxL-f3p"), "ShipYard", "Shipyard"},
    {guid_from_text("#YdS-pMxP-dKD"), "Laboratory", "Laboratory"},
    {guid_from_text("#YdS-pMxc-Wz5"), "MiningBureau", "Mining Bureau"},
    {guid_from_text("#YqX-YUmq-6Wv"), "MarketplaceTerminus", "Trade Nexus"},
    {guid_from_text("#b8R-KQcc-MG&"), "MarketplaceHorizon", "Trade Nexus"},
};

// Returns a copy of the first matching row, or nullopt for an identifier that is not in the table,
// so callers must handle places without a name.
constexpr std::optional<KnownInstance> lookup_known_instance(Guid64 guid) {
  for (const KnownInstance& instance : KNOWN_INSTANCES) {
    if (instance.guid == guid) return instance;
  }
  return std::nullopt;
}

}  // namespace voidharbor
