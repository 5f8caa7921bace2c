/*
 * Decides what a planet is called. The stored name is read from the planet's data record and kept
 * unless it is missing or only a working name; then the system's name and the planet's ordinal
 * form a new one, provided both parts are known.
 */
#include "places/planet_names.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "layout/galaxy.h"
#include "text/placeholders.h"
#include "text/strings.h"

namespace voidharbor {
namespace {

constexpr std::string_view PLANET_ORDINALS[] = {
    "",   "I",   "II",   "III", "IV", "V",   "VI",   "VII",   "VIII", "IX", "X",
    "XI", "XII", "XIII", "XIV", "XV", "XVI", "XVII", "XVIII", "XIX",  "XX",
};

// "P_Desert", "Start 12"
bool is_working_name(std::string name) {
  // Tested before the spaces go, so "P_" must stand at the very start as stored.
  if (name.starts_with("P_")) return true;
  constexpr std::string_view start = "Start";
  std::erase(name, ' ');
  // "Start 12" has become "Start12" by now and counts, while "Start 12b" does not. The size test
  // keeps out a bare "Start", because all_of is true for an empty range.
  return name.starts_with(start) && name.size() > start.size() &&
         std::ranges::all_of(name.substr(start.size()), is_ascii_digit);
}

}  // namespace

std::string planet_ordinal_text(std::uint64_t number) {
  // The table starts with empty text for 0, so the number is its own subscript: 20 gives "XX", 21
  // gives "21".
  return number < std::size(PLANET_ORDINALS) ? std::string(PLANET_ORDINALS[number])
                                             : std::to_string(number);
}

std::optional<std::string> stored_or_numbered_name(std::optional<std::string> name,
                                                   const std::optional<std::string>& system_name,
                                                   std::uint32_t index) {
  if (name || !system_name) return name;
  // The ULL widens the sum to 64 bits, so the largest index cannot wrap to 0. Index 2 in "Alpha"
  // gives "Alpha III".
  return format("{} {}", *system_name, planet_ordinal_text(index + 1ULL));
}

std::optional<std::string> choose_display_name(std::optional<std::string> name,
                                               const std::optional<std::string>& system_name,
                                               std::optional<std::uint32_t> index) {
  // A working name is still returned when the system name or the index is missing.
  if (!system_name || !index || (name && !is_working_name(*name))) return name;
  return stored_or_numbered_name(std::nullopt, system_name, *index);
}

std::optional<std::string> read_stored_planet_name(const Object& planet) {
  return planet.get(layout::planet::data).get(layout::data_record::name);
}

std::string planet_display_name(const Object& planet, const std::optional<std::string>& system_name,
                                std::uint32_t index) {
  return or_dash(choose_display_name(read_stored_planet_name(planet), system_name, index));
}

}  // namespace voidharbor
