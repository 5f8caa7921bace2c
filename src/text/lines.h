// Lists of text lines: reports, warnings and validation notes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "text/format.h"
#include "text/strings.h"

namespace voidharbor {

using Lines = std::vector<std::string>;

template <class... Args>
void add_line(Lines& lines, format_string<Args...> pattern, Args&&... args) {
  lines.push_back(format(pattern, std::forward<Args>(args)...));
}

// Appends `more`, each line behind `prefix`.
inline void add_lines(Lines& lines, const Lines& more, std::string_view prefix = {}) {
  for (const std::string& line : more) add_line(lines, "{}{}", prefix, line);
}

// Several notes as one text; absent when there are none.
inline std::optional<std::string> joined_notes(const Lines& notes) {
  if (notes.empty()) return std::nullopt;
  return join(notes, "; ");
}

}  // namespace voidharbor
