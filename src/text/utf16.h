// UTF-16, in which both the game and Windows keep their texts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace voidharbor {

// To UTF-8; an unpaired surrogate becomes U+FFFD.
std::string decode_utf16(std::u16string_view units);

// The bytes that an ASCII text, such as a class name, has in the game's memory. No terminator.
std::vector<std::byte> utf16le_needle_bytes(std::string_view ascii);

}  // namespace voidharbor
