// The handle through which all readers see the game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "layout/field.h"
#include "memory/reads.h"
#include "memory/session.h"

namespace voidharbor {

// A word of the game, taken as the address of an object. It is empty when the word could not be
// read or is no plausible pointer. Every read from an empty Object is absent and costs nothing, so
// a chain of reads needs no test between its links.
//
// An Object refers to its Session: it must not outlive the lock, and no result record holds one.
class Object {
 public:
  Object() = default;
  Object(Session& session, std::optional<Address> word)
      : Object(session, word, word && is_plausible_pointer(session.region_table, *word)) {}

  // Without the plausibility test, for an address that is known by other means, such as a scan:
  // its region may be younger than the region table.
  static Object unchecked(Session& session, std::optional<Address> address) {
    return {session, address, address.has_value()};
  }
  Object unchecked() const { return word_ ? unchecked(*session_, word_) : Object{}; }

  explicit operator bool() const { return present_; }

  // The word as read, plausible or not. `address` gives 0 for a word that could not be read.
  std::optional<Address> word() const { return word_; }
  Address address() const { return word_.value_or(Address{}); }

  // Absent when the Object is empty.
  std::optional<Address> pointer() const { return present_ ? word_ : std::nullopt; }

  // False when either is empty.
  bool same_as(const Object& other) const { return present_ && pointer() == other.pointer(); }

  // Only for an Object that is not empty.
  Session& session() const { return *session_; }
  const Process& process() const { return *session_->process; }

  template <class T>
  requires std::is_arithmetic_v<T> std::optional<T> get(layout::Field<T> field)
  const { return present_ ? read_value<T>(process(), address() + field.offset) : std::nullopt; }
  Object get(layout::Field<layout::Pointer> field) const;
  std::optional<std::string> get(layout::Field<layout::String> field) const;
  std::optional<Guid64> get(layout::Field<Guid64> field) const;

  // What the object's word number `index` points at.
  Object slot(std::size_t index) const {
    return get(layout::Field<layout::Pointer>{index * layout::word_size});
  }

  // The record that lies `offset` bytes into this one.
  Object part_at(std::uint64_t offset) const {
    return present_ ? unchecked(*session_, address() + offset) : Object{};
  }

  // Whether the object is of exactly this class. `as` gives the object if so, and else an empty
  // one.
  bool is(layout::ClassName class_name) const;
  Object as(layout::ClassName class_name) const { return is(class_name) ? *this : Object{}; }

 private:
  Object(Session& session, std::optional<Address> word, bool present)
      : session_(&session), word_(word), present_(present) {}

  Session* session_ = nullptr;
  std::optional<Address> word_;
  bool present_ = false;
};

using Objects = std::vector<Object>;

// The object that has its field at `offset` in this place; empty if it would begin below 0.
inline Object object_around(Session& session, Address field, std::uint64_t offset) {
  return field.value < offset ? Object{} : Object::unchecked(session, field - offset);
}

// Stricter than the usual test: the region table does not count.
inline Object object_in_pointer_range(Session& session, std::optional<Address> address) {
  return address && in_pointer_range(*address) ? Object(session, address) : Object{};
}

// Absent unless the object is a class instance or a struct with a name that looks like one. Names
// are cached by type record, so that this usually costs one read.
std::optional<std::string> class_name_of(const Object& object);

// The same from a type record; not cached, and any printable first character will do.
std::optional<std::string> read_hl_type_name(const Object& type);

std::optional<std::int32_t> type_kind_of(const Object& object);

// The text of a String object of 1 to 2000 units. Its class is not tested.
std::optional<std::string> read_hl_string(const Object& string);

// The UTF-16 text that lies at `text`, up to its first 0 unit or 96 units.
std::optional<std::string> read_utf16_cstring(const Object& text);

}  // namespace voidharbor
