// Typed reads. Each is exactly one read of the game's memory, and nothing is cached.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "layout/field.h"
#include "memory/pointers.h"
#include "platform/system.h"

namespace voidharbor {

// Absent unless all of its bytes arrived.
template <class T>
requires std::is_trivially_copyable_v<T> std::optional<T> read_value(const Process& process,
                                                                     Address address) {
  T value;
  if (process.read(address, std::as_writable_bytes(std::span(&value, 1))) < sizeof(T)) {
    return std::nullopt;
  }
  return value;
}

// Up to `count` values in a row: those that arrived whole. Absent when no byte arrived.
template <class T>
requires std::is_trivially_copyable_v<T> std::optional<std::vector<T>> read_up_to(
    const Process& process, Address address, std::size_t count) {
  std::vector<T> values(count);
  if (count == 0) return values;
  const std::size_t arrived = process.read(address, std::as_writable_bytes(std::span(values)));
  if (arrived == 0) return std::nullopt;
  values.resize(arrived / sizeof(T));
  return values;
}

// `count` values in a row; absent unless all of them arrived.
template <class T>
std::optional<std::vector<T>> read_values(const Process& process, Address address,
                                          std::size_t count) {
  auto values = read_up_to<T>(process, address, count);
  if (values && values->size() < count) return std::nullopt;
  return values;
}

// A value that was read, unless it lies outside `low` to `high`, both included.
template <class T>
constexpr std::optional<T> within(std::optional<T> value, std::type_identity_t<T> low,
                                  std::type_identity_t<T> high) {
  return value && *value >= low && *value <= high ? value : std::nullopt;
}

// A word that could be a pointer is not taken for an identifier.
constexpr bool is_guid64(std::uint64_t word) { return word != 0 && !in_pointer_range({word}); }

inline std::optional<Guid64> read_guid64(const Process& process, Address address) {
  const auto word = read_value<std::uint64_t>(process, address);
  if (!word || !is_guid64(*word)) return std::nullopt;
  return Guid64{*word};
}

}  // namespace voidharbor
