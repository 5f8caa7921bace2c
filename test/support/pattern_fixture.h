// The fixture of the tests of the scans for strings of bytes.
#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <string_view>

#include "memory/chunk_walk.h"
#include "support/fixtures.h"

namespace voidharbor::test {

// The most that a scan reads at once.
inline constexpr std::uint64_t chunk_size = 64 * mebibyte;

inline ByteView bytes_of(std::string_view text) { return std::as_bytes(std::span(text)); }

class PatternTest : public WorldTest {
 protected:
  Address write(Address address, std::string_view text) {
    std::ranges::copy(bytes_of(text), world.bytes(address, text.size()).begin());
    return address;
  }
};

}  // namespace voidharbor::test
