/*
 * Judges whether a word may be followed as a pointer, and turns hexadecimal text into an address.
 */
#include "memory/pointers.h"

#include <algorithm>
#include <charconv>
#include <iterator>

#include "text/strings.h"

namespace voidharbor {

bool is_plausible_pointer(const RegionTable& table, Address word) {
  if (in_pointer_range(word)) return true;
  if (word == Address{}) return false;
  // Only the last region that starts at or below the word can contain it, which holds because the
  // table ascends. The region's end is exclusive.
  const auto above = std::ranges::upper_bound(table, word, {}, &MemoryRegion::base);
  return above != table.begin() && word < std::prev(above)->end();
}

std::optional<Address> parse_hex_address(std::string_view text) {
  text = trim(text);
  if (text.starts_with("0x") || text.starts_with("0X")) text.remove_prefix(2);
  // std::from_chars takes no plus sign. "0x+1F" gives 0x1F, while "+0x1F" stops at the x and is
  // absent.
  if (text.starts_with('+')) text.remove_prefix(1);

  Address address;
  const char* const end = text.data() + text.size();
  const auto parsed = std::from_chars(text.data(), end, address.value, 16);
  if (parsed.ec != std::errc{} || parsed.ptr != end) return std::nullopt;
  return address;
}

}  // namespace voidharbor
