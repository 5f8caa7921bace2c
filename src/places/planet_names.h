// Many planets have only a working name that no player should see. They go by their system's name
// and their number in it: "Alpha III".
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "memory/object.h"

namespace voidharbor {

// Roman up to 20, decimal above.
std::string planet_ordinal_text(std::uint64_t number);

// In all of these, `index` is the planet's position in its system's list, from 0.

// The stored name, whatever it is; the numbered one only in place of none.
std::optional<std::string> stored_or_numbered_name(std::optional<std::string> name,
                                                   const std::optional<std::string>& system_name,
                                                   std::uint32_t index);

// The numbered name in place of a working name too, if it can be formed.
std::optional<std::string> choose_display_name(std::optional<std::string> name,
                                               const std::optional<std::string>& system_name,
                                               std::optional<std::uint32_t> index);

std::optional<std::string> read_stored_planet_name(const Object& planet);

// "-" for a planet without any name.
std::string planet_display_name(const Object& planet, const std::optional<std::string>& system_name,
                                std::uint32_t index);

}  // namespace voidharbor
