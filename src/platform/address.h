#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <limits>

#include "text/format.h"

namespace voidharbor {

// A place in another process. It is only a number: nothing says that memory lies there, and it is
// never a pointer of ours. Arithmetic wraps. Prints as "0x" and upper-case hexadecimal digits.
struct Address {
  std::uint64_t value = 0;

  constexpr Address operator+(std::uint64_t offset) const { return {value + offset}; }
  constexpr Address operator-(std::uint64_t offset) const { return {value - offset}; }
  constexpr auto operator<=>(const Address&) const = default;
};

inline constexpr Address last_user_address{0x7FFF'FFFF'FFFE};

constexpr std::uint64_t saturating_add(std::uint64_t left, std::uint64_t right) {
  return left + right < left ? std::numeric_limits<std::uint64_t>::max() : left + right;
}

constexpr Address saturating_add(Address address, std::uint64_t offset) {
  return {saturating_add(address.value, offset)};
}

constexpr Address saturating_sub(Address address, std::uint64_t offset) {
  return address.value < offset ? Address{} : address - offset;
}

}  // namespace voidharbor

template <>
struct voidharbor::formatting::formatter<voidharbor::Address> : voidharbor::HexFormatter {};

template <>
struct std::hash<voidharbor::Address> {
  std::size_t operator()(voidharbor::Address address) const noexcept { return address.value; }
};
