// The standard formatting interface. GCC 12 has no <format>, so there {fmt} stands in for it.
#pragma once

#if __has_include(<format>)
#include <format>
namespace voidharbor {
namespace formatting = std;
}
#else
#define FMT_HEADER_ONLY
#include <fmt/format.h>
namespace voidharbor {
namespace formatting = fmt;
}
#endif

namespace voidharbor {

using formatting::format;
using formatting::format_string;

// Prints the `value` member of a type as "0x" and upper-case hexadecimal digits.
struct HexFormatter {
  constexpr auto parse(auto& context) { return context.begin(); }
  auto format(const auto& number, auto& context) const {
    return formatting::format_to(context.out(), "0x{:X}", number.value);
  }
};

}  // namespace voidharbor
