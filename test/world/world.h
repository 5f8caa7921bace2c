// Builds game memory, for the tests, the stand-in game and the benchmark alike.
//
// The files of this folder spell their offsets out and never include src/layout/: a test that
// shared a wrong offset with the code could not catch it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/address.h"

namespace voidharbor::test {

// Where a World lies: in simulated memory, or in the stand-in game's own address space.
class Heap {
 public:
  virtual ~Heap() = default;

  // Makes a zero-filled, private, writable region, and returns its bytes.
  virtual std::span<std::byte> map(Address base, std::size_t size) = 0;
};

struct Vec3 {
  double x, y, z;
};

// What a field can be given. A text becomes a String object, to which the field points.
using Value = std::variant<Address, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                           double, Vec3, std::string>;

struct FieldValue {
  std::uint64_t offset;
  Value value;
};

using Fields = std::initializer_list<FieldValue>;
using Addresses = std::vector<Address>;

inline constexpr Address null{};
inline constexpr Address high_heap{0x200'0000'0000};
inline constexpr Address low_heap{0x5000'0000};      // below the fixed pointer range
inline constexpr Address unmapped{0x3FF'0000'0000};  // a plausible pointer to nothing

class World {
 public:
  static constexpr std::size_t region_size = 0x4'0000;

  explicit World(Heap& heap, Address base = high_heap) : heap_(heap), next_region_(base) {}

  // Zero-filled memory, right after the last allocation where it fits.
  Address allocate(std::size_t size);

  // What follows goes into a new region, at least `gap` bytes after the last.
  void start_region(std::uint64_t gap = 0);

  // A region apart, in which nothing else will be allocated.
  Address allocate_region(std::size_t size);

  // All regions so far, by their base.
  const std::map<Address, std::span<std::byte>>& regions() const { return regions_; }

  std::span<std::byte> bytes(Address address, std::size_t size);
  Address word(Address address);
  void put(Address address, const Value& value);
  void set(Address object, Fields fields);

  // The name of a class or field: UTF-16, then a 0 unit.
  Address name(std::string_view utf8);

  // The type record of a class, made on first use.
  Address type(std::string_view class_name);
  Address new_type(std::int32_t kind, Address description);

  Address object(std::string_view class_name, std::size_t size, Fields fields = {});
  Address record(std::size_t size, Fields fields = {});  // has no type
  Address string(std::u16string_view units);
  Address string(std::string_view utf8);
  Address string_or_null(std::string_view utf8);  // null for the empty text
  Addresses strings(const std::vector<std::string>& texts);
  Address vector_object(Vec3 vector);

  Address array(const Addresses& elements);
  // Where an array keeps one of its elements.
  Address element_of(Address array, std::size_t index);
  Address proxy(const Addresses& elements);
  Address proxy_of(Address array);
  Address int_array(const std::vector<std::int32_t>& values);
  Address guid_array(const std::vector<std::uint64_t>& guids);

  struct MapSlot {
    std::uint64_t key;
    Address value;
  };
  Address int64_map(const std::vector<MapSlot>& slots);

  struct NamedField {
    std::string name;
    Address type;
    Value value;
  };
  Address virtual_object(const std::vector<NamedField>& fields);

 private:
  template <class T>
  Address store(std::span<const T> values, std::size_t header_size = 0);

  Heap& heap_;
  Address next_region_;
  Address free_begin_;
  Address free_end_;
  std::map<Address, std::span<std::byte>> regions_;
  std::map<std::string, Address, std::less<>> types_;
};

}  // namespace voidharbor::test
