// Small conveniences for the lists that the readers walk and build.
#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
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

// The records that `read` makes of the elements of a list, leaving out those for which it gives
// none. `read` may take the element's position in the list as a second argument.
template <class T>
auto read_each(const std::vector<T>& list, auto read) {
  const auto read_at = [&](std::uint32_t slot) {
    if constexpr (std::invocable<decltype(read), const T&>) {
      return read(list[slot]);
    } else {
      return read(list[slot], slot);
    }
  };
  std::vector<typename decltype(read_at(0))::value_type> records;
  for (std::uint32_t slot = 0; slot < list.size(); ++slot) {
    if (auto record = read_at(slot)) records.push_back(std::move(*record));
  }
  return records;
}

// At most the first `count` elements.
template <class T>
std::vector<T> first(std::size_t count, std::vector<T> list) {
  if (list.size() > count) list.erase(list.begin() + count, list.end());
  return list;
}

template <class T>
void append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

constexpr bool contains(const auto& list, const auto& value) {
  return std::ranges::any_of(list, [&](const auto& element) { return element == value; });
}

template <class T>
void sort_and_deduplicate(std::vector<T>& values) {
  std::ranges::sort(values);
  values.erase(std::ranges::unique(values).begin(), values.end());
}

}  // namespace voidharbor
