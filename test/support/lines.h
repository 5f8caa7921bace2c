// Puts the lines of a report together, and picks some of them out.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "text/lines.h"

namespace voidharbor::test {

inline Lines in_a_row(const std::vector<Lines>& parts) {
  Lines lines;
  for (const Lines& part : parts) add_lines(lines, part);
  return lines;
}

inline Lines lines_starting_with(std::string_view start, Lines lines) {
  std::erase_if(lines, [&](const std::string& line) { return !line.starts_with(start); });
  return lines;
}

inline Lines lines_with(std::string_view part, Lines lines) {
  std::erase_if(lines, [&](const std::string& line) { return !line.contains(part); });
  return lines;
}

// From the first line that starts with `first`, up to the next that starts with `next`, if any.
inline Lines section(const Lines& lines, std::string_view first, std::string_view next = "\n") {
  const auto find = [&](auto from, std::string_view start) {
    return std::find_if(from, lines.end(), [&](auto& line) { return line.starts_with(start); });
  };
  const auto begin = find(lines.begin(), first);
  return {begin, find(begin, next)};
}

}  // namespace voidharbor::test
