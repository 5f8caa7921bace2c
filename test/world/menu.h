// The main menu, and the realms that it offers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "world/world.h"

namespace voidharbor::test {

// A dynamic object keeps these in place of the names of its fields.
enum NameHash : std::int32_t {
  id_hash = 0x00005BDB,
  load_hash = 0x07B79B30,
  zone_hash = 0x10F8A336,
  layout_hash = 0x18B8AFB4,
  meta_hash = 0x08594BCF,
};

struct HashedField {
  std::int32_t hash;
  Address type;
  Value value;
};

// The views are virtual objects; each is pointed at the next.
Address dynamic_object(World& world, const std::vector<HashedField>& fields,
                       const Addresses& views = {});

// A virtual object with one field.
Address wrapped(World& world, const std::string& field_name, Address value);

// A realm in each of the forms that it can take. An empty text does not read as one.
Address plain_realm(World& world, const std::string& id, const std::string& load);
Address virtual_realm(World& world, const std::string& id, const std::string& load);
Address dynamic_realm(World& world, const std::string& id, const std::string& load);

// The first entries have the ids "realm-1", "realm-2" and so on, and the load "green". The defaults
// are the least that passes for a list of realms.
struct RealmCounts {
  std::size_t entries = 5;
  std::size_t ids = 5;
  std::size_t loads = 3;
};

Addresses realms(World& world, const RealmCounts& counts = {});
Address realm_list(World& world, const RealmCounts& counts = {});

// A menu is live once a user interface lists it among its windows.
Address main_menu(World& world, Fields fields = {});
Address base_ui(World& world, Address window_list);

}  // namespace voidharbor::test
