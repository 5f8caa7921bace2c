// The vocabulary in which this folder describes the game's objects.
#pragma once

#include <compare>
#include <cstdint>
#include <string_view>
#include <vector>

#include "text/format.h"

namespace voidharbor {

// A 64-bit identifier of the game. Prints as "0x" and upper-case hexadecimal digits.
struct Guid64 {
  std::uint64_t value = 0;

  constexpr auto operator<=>(const Guid64&) const = default;
};

namespace layout {

using ClassName = std::string_view;

// What a field can hold, besides a number or a Guid64.
struct Pointer;  // the address of another object
struct String;   // the address of a String object
struct Vec3;     // x, y and z as three f64 in a row

// A value of type T, `offset` bytes into an object.
template <class T>
struct Field {
  std::uint64_t offset;
};

inline constexpr std::uint64_t word_size = 8;

// A stretch of an object that is searched or printed word by word.
struct Window {
  std::uint64_t start;
  std::uint64_t size;

  constexpr std::uint64_t end() const { return start + size; }

  // Of every word that begins inside it.
  std::vector<std::uint64_t> offsets() const {
    std::vector<std::uint64_t> all;
    for (std::uint64_t offset = start; offset < end(); offset += word_size) all.push_back(offset);
    return all;
  }
};

}  // namespace layout
}  // namespace voidharbor

template <>
struct voidharbor::formatting::formatter<voidharbor::Guid64> : voidharbor::HexFormatter {};
