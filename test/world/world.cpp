/*
 * Builds objects in mapped regions by handing out addresses that only move upward; nothing is
 * freed or moved, so an address stays good as long as the heap keeps its regions. The makers of
 * objects, strings, lists and maps end in allocate() for the room and in put() or store() for the
 * contents, and both of these write through bytes(), which checks the range against the known
 * regions. Arguments are built before the object that holds them, so what a field points to
 * already exists when the field is written.
 */
#include "world/world.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>
#include <type_traits>

namespace voidharbor::test {
namespace {

// Windows hands out addresses in steps of this size. Leaving one out keeps two regions apart.
constexpr std::size_t granularity = 0x1'0000;

// Readers look past the end of a name or an object, which in the game is never the end of the heap.
constexpr std::size_t region_slack = 0x1000;

constexpr std::size_t round_up(std::size_t size, std::size_t step) {
  return (size + step - 1) / step * step;
}

// Lengths are fields of 4 bytes. put() writes as many bytes as the type has, so an 8-byte size
// would run into the next field, as from 0x34 into 0x38 in int64_map().
std::int32_t length_of(const auto& list) { return static_cast<std::int32_t>(list.size()); }

// Expects well-formed UTF-8. The leading ones of the first byte give the length of the sequence:
// E2 82 AC has three, so the lead keeps 2, and two more bytes of 6 bits each make 0x20AC.
std::u16string to_utf16(std::string_view utf8) {
  std::u16string units;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i++]);
    const int ones = std::countl_one(lead);
    char32_t code = lead & (0x7F >> ones);
    for (int more = 1; more < ones; ++more) code = code << 6 | (utf8[i++] & 0x3F);
    // Beyond 0xFFFF a code takes two units: 0x1F600 becomes 0xD83D and 0xDE00.
    if (code >= 0x10000) units += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10));
    units += static_cast<char16_t>(code >= 0x10000 ? 0xDC00 + (code & 0x3FF) : code);
  }
  return units;
}

}  // namespace

Address World::allocate(std::size_t size) {
  // Even a request for 0 bytes takes 8, so no two allocations share an address, and each starts on
  // a multiple of 8 within its region.
  size = round_up(std::max<std::size_t>(size, 1), 8);
  if (free_begin_ + size > free_end_) {
    const std::size_t mapped = round_up(size + region_slack, region_size);
    free_begin_ = allocate_region(mapped);
    // The slack is mapped but never handed out. A request for 0x3F000 bytes still fits a region of
    // 0x40000; 8 bytes more take one of 0x80000.
    free_end_ = free_begin_ + mapped - region_slack;
  }
  free_begin_ = free_begin_ + size;
  return free_begin_ - size;
}

void World::start_region(std::uint64_t gap) {
  next_region_ = next_region_ + round_up(gap, granularity);
  // With no room left, the next allocate() has to map a region, and does so at the moved address.
  free_begin_ = free_end_;
}

Address World::allocate_region(std::size_t size) {
  const Address base = next_region_;
  regions_[base] = heap_.map(base, size);
  next_region_ = base + round_up(size, granularity) + granularity;
  return base;
}

std::span<std::byte> World::bytes(Address address, std::size_t size) {
  // The region before the first one with a higher base is the only one that can hold the address.
  // The range must also end inside it, so one that crosses into a gap throws.
  if (auto above = regions_.upper_bound(address); above != regions_.begin()) {
    const auto& [base, region] = *--above;
    if (address + size <= base + region.size()) {
      return region.subspan(address.value - base.value, size);
    }
  }
  throw std::out_of_range(format("{} is not in the world", address));
}

Address World::word(Address address) {
  Address value;
  std::memcpy(&value.value, bytes(address, 8).data(), 8);
  return value;
}

void World::put(Address address, const Value& value) {
  std::visit(
      [&]<class T>(const T& held) {
        if constexpr (std::is_same_v<T, std::string>) {
          put(address, string(held));
        } else {
          std::memcpy(bytes(address, sizeof held).data(), &held, sizeof held);
        }
      },
      value);
}

void World::set(Address object, Fields fields) {
  for (const auto& [offset, value] : fields) put(object + offset, value);
}

template <class T>
Address World::store(std::span<const T> values, std::size_t header_size) {
  // The header stays zero, and the values follow it directly.
  const Address block = allocate(header_size + values.size_bytes());
  std::ranges::copy(std::as_bytes(values), bytes(block + header_size, values.size_bytes()).begin());
  return block;
}

Address World::name(std::string_view utf8) {
  // Names are read 96 units at a time. With this padding, a fault in the next object spares them.
  return store<char16_t>(to_utf16(utf8) + std::u16string(96, u'\0'));
}

Address World::type(std::string_view class_name) {
  // Objects of one class share a single type record, so their first words are equal.
  if (const auto known = types_.find(class_name); known != types_.end()) return known->second;
  const Address description = record(0x50, {{0x10, name(class_name)}});
  return types_[std::string(class_name)] = new_type(11, description);
}

Address World::new_type(std::int32_t kind, Address description) {
  return record(0x20, {{0x00, kind}, {0x08, description}});
}

Address World::object(std::string_view class_name, std::size_t size, Fields fields) {
  const Address type_record = type(class_name);
  const Address made = record(size, fields);
  // Written after the fields, so the first 8 bytes belong to the type whatever the fields say.
  put(made, type_record);
  return made;
}

Address World::record(std::size_t size, Fields fields) {
  const Address made = allocate(size);
  set(made, fields);
  return made;
}

Address World::string(std::u16string_view units) {
  // The length counts UTF-16 units, so a surrogate pair counts as two. No 0 unit is added, unlike
  // in name().
  return object("String", 0x18, {{0x08, store<char16_t>(units)}, {0x10, length_of(units)}});
}

Address World::string(std::string_view utf8) { return string(to_utf16(utf8)); }

Address World::string_or_null(std::string_view utf8) { return utf8.empty() ? null : string(utf8); }

Addresses World::strings(const std::vector<std::string>& texts) {
  Addresses made;
  for (const std::string& each : texts) made.push_back(string(each));
  return made;
}

Address World::vector_object(Vec3 vector) { return record(0x48, {{0x30, vector}}); }

Address World::array(const Addresses& elements) {
  return object("hl.types.ArrayObj", 0x18,
                {{0x08, length_of(elements)}, {0x10, store<Address>(elements, 0x18)}});
}

Address World::element_of(Address array, std::size_t index) {
  // Must agree with the header that array() leaves: element 2 lies 0x28 into the block. It takes
  // the array itself, not a proxy around it.
  return word(array + 0x10) + 0x18 + 8 * index;
}

Address World::proxy(const Addresses& elements) { return proxy_of(array(elements)); }

Address World::proxy_of(Address array) {
  const Address array_dyn = object("hl.types.ArrayDyn", 0x70, {{0x08, array}});
  return object("hxbit.ArrayProxyData", 0x70, {{0x28, array_dyn}});
}

Address World::int_array(const std::vector<std::int32_t>& values) {
  return object("hl.types.ArrayBytes_Int", 0x28,
                {{0x08, length_of(values)}, {0x10, store<std::int32_t>(values)}});
}

Address World::guid_array(const std::vector<std::uint64_t>& guids) {
  return object("hl.types.ArrayBytes_hl_GUID", 0x28,
                {{0x08, length_of(guids)}, {0x10, store<std::uint64_t>(guids)}});
}

Address World::int64_map(const std::vector<MapSlot>& slots) {
  // Keys and values lie in two parallel blocks, where slot i of one belongs to slot i of the
  // other. Slots keep their given order, and duplicate keys are all stored.
  const Address keys = allocate(8 * slots.size());
  const Address values = allocate(8 * slots.size());
  for (std::size_t i = 0; i < slots.size(); ++i) {
    put(keys + 8 * i, slots[i].key);
    put(values + 8 * i, slots[i].value);
  }
  const Address table = record(
      0x40, {{0x10, keys}, {0x18, values}, {0x34, length_of(slots)}, {0x38, length_of(slots)}});
  return object("haxe.ds.Int64Map", 0x10, {{0x08, table}});
}

Address World::virtual_object(const std::vector<NamedField>& fields) {
  const Address table = allocate(24 * fields.size());
  const Address indexes = allocate(4 * fields.size());
  const Address description =
      record(0x18, {{0x00, table}, {0x08, length_of(fields)}, {0x10, indexes}});
  // The object holds a pointer for each field, from 0x18 on, to a separate 8-byte record with the
  // value. A value must therefore fit 8 bytes, which a Vec3 does not. Field 2 has its description
  // 48 bytes into the table, the index 16, and its pointer at 0x28.
  const Address made = record(0x18 + 8 * fields.size(), {{0x00, new_type(15, description)}});
  for (std::size_t i = 0; i < fields.size(); ++i) {
    set(table + 24 * i, {{0x00, name(fields[i].name)}, {0x08, fields[i].type}});
    put(indexes + 4 * i, static_cast<std::int32_t>(8 * i));
    put(made + 0x18 + 8 * i, record(8, {{0x00, fields[i].value}}));
  }
  return made;
}

}  // namespace voidharbor::test
