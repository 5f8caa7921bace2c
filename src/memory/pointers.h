// Which words of the game may be followed as pointers.
#pragma once

#include <optional>
#include <string_view>

#include "memory/regions.h"
#include "platform/address.h"

namespace voidharbor {

// The readable regions as last walked, in ascending address order.
using RegionTable = Regions;

// Where Windows usually places the game's heap.
constexpr bool in_pointer_range(Address word) {
  return word >= Address{0x100'0000'0000} && word <= last_user_address;
}

// True inside the pointer range, whether or not memory lies there, and inside a listed region.
bool is_plausible_pointer(const RegionTable& table, Address word);

// Hexadecimal digits, after an optional "0x" and "+", with white space allowed around them.
std::optional<Address> parse_hex_address(std::string_view text);

}  // namespace voidharbor
