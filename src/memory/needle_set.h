#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/address.h"

namespace voidharbor {

// The values that a scan looks for, arranged so that a word that is none of them costs next to
// nothing.
class NeedleSet {
 public:
  explicit NeedleSet(std::span<const Address> needles);

  std::size_t size() const { return sorted_.size(); }

  // The first offset, from `offset` on in steps of 8, at which a whole word of `bytes` is a
  // needle; the size of `bytes` when there is none.
  std::size_t find_next(std::span<const std::byte> bytes, std::size_t offset) const;

 private:
  bool contains(std::uint64_t word) const;

  std::vector<Address> sorted_;
  std::vector<std::uint8_t> hash_is_taken_;  // only for more needles than are compared directly
};

}  // namespace voidharbor
