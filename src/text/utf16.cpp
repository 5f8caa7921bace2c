/*
 * Converts UTF-16 units to UTF-8, and ASCII text to UTF-16LE bytes.
 */
#include "text/utf16.h"

namespace voidharbor {
namespace {

constexpr char32_t replacement_character = 0xFFFD;

constexpr bool is_high_surrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool is_low_surrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

void append_utf8(std::string& text, char32_t code) {
  constexpr char32_t lead_marks[] = {0x00, 0xC0, 0xE0, 0xF0};
  // Counts the continuation bytes, which also picks the lead mark. U+20AC has two: E2, then 82 and
  // AC.
  int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
  text += static_cast<char>(lead_marks[trailing] | code >> 6 * trailing);
  while (trailing-- > 0) text += static_cast<char>(0x80 | (code >> 6 * trailing & 0x3F));
}

}  // namespace

std::string decode_utf16(std::u16string_view units) {
  std::string text;
  // A lower bound, as no unit yields less than one byte on average.
  text.reserve(units.size());
  for (std::size_t i = 0; i < units.size(); ++i) {
    char32_t code = units[i];
    // The bounds test must precede the look at the next unit.
    if (is_high_surrogate(code) && i + 1 < units.size() && is_low_surrogate(units[i + 1])) {
      // Consumes the low half as well: D83D DE00 gives 0x1F600.
      code = 0x10000 + ((code - 0xD800) << 10) + (units[++i] - 0xDC00u);
    } else if (is_high_surrogate(code) || is_low_surrogate(code)) {
      code = replacement_character;
    }
    append_utf8(text, code);
  }
  return text;
}

std::vector<std::byte> utf16le_needle_bytes(std::string_view ascii) {
  // Starts zeroed, so just the low byte of each unit needs writing.
  std::vector<std::byte> bytes(2 * ascii.size());
  for (std::size_t i = 0; i < ascii.size(); ++i) bytes[2 * i] = static_cast<std::byte>(ascii[i]);
  return bytes;
}

}  // namespace voidharbor
