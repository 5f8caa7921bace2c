/*
 * Tests, trims and compares UTF-8 texts byte by byte, without a locale. White space is matched as
 * whole encoded characters from a table, and case folding touches ASCII letters alone.
 */
#include "text/strings.h"

#include <algorithm>

namespace voidharbor {
namespace {

// Every character with the Unicode White_Space property.
constexpr std::string_view white_space[] = {
    "\t",     "\n",     "\v",     "\f",     "\r",     " ",      "\u0085", "\u00A0", "\u1680",
    "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006", "\u2007", "\u2008",
    "\u2009", "\u200A", "\u2028", "\u2029", "\u202F", "\u205F", "\u3000",
};

// The length in bytes of the white-space character that passes `stands_there`, or 0.
std::size_t white_space_length(auto stands_there) {
  const auto* found = std::ranges::find_if(white_space, stands_there);
  // No entry in the table is empty, so 0 can only mean that none matched, which ends the loops in
  // trim.
  return found == std::end(white_space) ? 0 : found->size();
}

// Other bytes pass unchanged, which keeps multi-byte characters intact.
constexpr char to_lower(char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; }

}  // namespace

bool is_printable_ascii(std::string_view text) {
  // Bytes from 0x80 fail whether char is signed or not: they are either negative or above 0x7E.
  return std::ranges::all_of(text, [](char c) { return c >= 0x20 && c <= 0x7E; });
}

std::string_view trim(std::string_view text) {
  // Captured by reference, so each pass of the loop tests the text as already shortened.
  const auto leads = [&](std::string_view blank) { return text.starts_with(blank); };
  const auto trails = [&](std::string_view blank) { return text.ends_with(blank); };
  while (const std::size_t length = white_space_length(leads)) text.remove_prefix(length);
  while (const std::size_t length = white_space_length(trails)) text.remove_suffix(length);
  // Still a view into the caller's text, which must outlive it.
  return text;
}

std::string ascii_lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), to_lower);
  return lower;
}

bool equals_ignoring_case(std::string_view left, std::string_view right) {
  // Texts of different length are unequal; no lowered copies are made.
  return std::ranges::equal(left, right, {}, to_lower, to_lower);
}

}  // namespace voidharbor
