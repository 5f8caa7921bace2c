#pragma once

#include <cstdint>
#include <string>

namespace voidharbor {

// The code that the game shows for a star system, such as "[SP-292R]". It is not stored anywhere:
// the game draws it from a generator seeded with the low half of the system's uid.
std::string system_designation(std::uint32_t seed, std::uint32_t sector_index);

}  // namespace voidharbor
