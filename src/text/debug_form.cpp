/*
 * Prints values so that odd ones stay visible: texts are quoted and escaped byte by byte, and
 * doubles get a decimal point or an exponent.
 */
#include "text/debug_form.h"

#include <cmath>

#include "text/numbers.h"

namespace voidharbor {
namespace {

std::string code_escape(unsigned code) { return format("\\u{{{:x}}}", code); }

std::string escaped(unsigned char byte) {
  switch (byte) {
    case '"': return "\\\"";
    case '\\': return "\\\\";
    case '\n': return "\\n";
    case '\r': return "\\r";
    case '\t': return "\\t";
    case '\0': return "\\0";
    default: return byte < 0x20 || byte == 0x7F ? code_escape(byte) : std::string(1, char(byte));
  }
}

}  // namespace

std::string debug_form(std::string_view text) {
  std::string quoted = "\"";
  for (const unsigned char byte : text) {
    // In UTF-8 the control characters U+0080 to U+009F are C2 followed by their code.
    if (quoted.ends_with('\xC2') && byte >= 0x80 && byte <= 0x9F) {
      quoted.pop_back();
      quoted += code_escape(byte);
    } else {
      quoted += escaped(byte);
    }
  }
  return quoted + '"';
}

std::string debug_form(double value) {
  const double magnitude = std::abs(value);
  // Zero needs its own case, being below 1e-4. NaN fails each comparison and is left to
  // shortest_with_exponent.
  const bool positional = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e16);
  if (!positional) return shortest_with_exponent(value);
  return shortest(value) + (value == std::trunc(value) ? ".0" : "");
}

std::string debug_form(std::int32_t value) { return std::to_string(value); }

}  // namespace voidharbor
