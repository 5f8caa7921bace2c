// Small conveniences for the lists that the readers walk and build.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

namespace voidharbor {

// A count as the results carry it.
constexpr std::uint32_t clamp_to_u32(std::uint64_t count) {
  return static_cast<std::uint32_t>(
      std::min<std::uint64_t>(count, std::numeric_limits<std::uint32_t>::max()));
}

constexpr std::uint32_t count_of(const auto& list) { return clamp_to_u32(std::size(list)); }

// For `for (const auto& [slot, element] : indexed(list))`.
template <class T>
std::vector<std::pair<std::uint32_t, T>> indexed(std::vector<T> list) {
  std::vector<std::pair<std::uint32_t, T>> pairs;
  pairs.reserve(list.size());
  for (T& element : list) pairs.emplace_back(count_of(pairs), std::move(element));
  return pairs;
}

template <class T>
void sort_and_deduplicate(std::vector<T>& values) {
  std::ranges::sort(values);
  values.erase(std::ranges::unique(values).begin(), values.end());
}

}  // namespace voidharbor
