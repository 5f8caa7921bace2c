#include "snapshot/galaxy/designation.h"

#include <bit>
#include <string_view>

#include "text/format.h"

namespace voidharbor {
namespace {

constexpr std::string_view DESIGNATION_LETTERS = "RSANUYQOVGMZKIBWJTFDHCXELP";

// The game computes in signed 32-bit integers, so its right shifts keep the sign.
std::uint32_t shift_right(std::uint32_t value, int bits) {
  return static_cast<std::uint32_t>(static_cast<std::int32_t>(value) >> bits);
}

// MurmurHash3 of one block, less the step that mixes the length in.
std::uint32_t mix(std::uint32_t seed) {
  std::uint32_t hash = 0x1505 ^ std::rotl(seed * 0xCC9E2D51, 15) * 0x1B873593;
  hash = std::rotl(hash, 13) * 5 + 0xE6546B64;
  hash = (hash ^ shift_right(hash, 16)) * 0x85EBCA6B;
  hash = (hash ^ shift_right(hash, 13)) * 0xC2B2AE35;
  return hash ^ shift_right(hash, 16);
}

// Two multiply-with-carry generators side by side. Neither would ever leave 0.
class Generator {
 public:
  explicit Generator(std::uint32_t seed) : z_(non_zero(seed)), v_(non_zero(mix(seed))) {}

  std::uint32_t draw(std::uint32_t bound) {
    z_ = 36969 * (z_ & 0xFFFF) + shift_right(z_, 16);
    v_ = 18000 * (v_ & 0xFFFF) + shift_right(v_, 16);
    return (((z_ << 16) + v_) & 0x3FFF'FFFF) % bound;
  }

 private:
  static std::uint32_t non_zero(std::uint32_t value) { return value == 0 ? 1 : value; }

  std::uint32_t z_;
  std::uint32_t v_;
};

std::string sector_prefix(std::uint32_t index) {
  const auto letters = DESIGNATION_LETTERS;
  if (index < 26) return format("{}", letters[index]);
  if (index < 10 * 26) return format("{}{}", index % 10, letters[index / 10]);
  if (index < 26 * 26) return format("{}{}", letters[index % 26], letters[index / 26]);
  return format("{}", index);
}

}  // namespace

std::string system_designation(std::uint32_t seed, std::uint32_t sector_index) {
  Generator generator(seed);
  const char first = DESIGNATION_LETTERS[generator.draw(26)];
  const char second = DESIGNATION_LETTERS[generator.draw(26)];
  const std::uint32_t number = generator.draw(900) + 100;
  return format("[{}{}-{}{}]", first, second, number, sector_prefix(sector_index));
}

}  // namespace voidharbor
