/*
 * Builds main menus and the realms they list. A realm can be a plain object, a virtual one or a
 * dynamic one, all three carrying the same two texts. realm_list() turns plain realms into an
 * array, and base_ui() takes the address of a window list.
 */
#include "world/menu.h"

namespace voidharbor::test {
namespace {

// So many bytes of a realm and of a menu are searched. The next object must stay out of them.
constexpr std::size_t realm_size = 0xC0;
constexpr std::size_t menu_size = 0x2000;

}  // namespace

// Fields are stored in two tables. Entry i of the lookup takes 16 bytes and holds the type, the
// hash and the index i; the value is in word i of the other table. So the second field has its
// entry at byte 16 and its value at byte 8. Entries keep the order of `fields`.
Address dynamic_object(World& world, const std::vector<HashedField>& fields,
                       const Addresses& views) {
  const Address lookup = world.allocate(16 * fields.size());
  const Address values = world.allocate(8 * fields.size());
  const auto count = static_cast<std::int32_t>(fields.size());
  for (std::int32_t i = 0; i < count; ++i) {
    world.set(lookup + 16 * i, {{0x00, fields[i].type}, {0x08, fields[i].hash}, {0x0C, i}});
    world.put(values + 8 * i, fields[i].value);
  }

  const Address made = world.record(
      realm_size,
      {{0x00, world.new_type(16, null)}, {0x08, lookup}, {0x18, values}, {0x20, count}});
  // The link starts in the object and moves on to 0x10 of each view. Giving a view to a second
  // object would therefore rewrite its place in the first chain.
  Address link = made + 0x30;
  for (const Address view : views) {
    world.put(link, view);
    link = view + 0x10;
  }
  return made;
}

Address wrapped(World& world, const std::string& field_name, Address value) {
  return world.virtual_object({{field_name, world.new_type(9, null), value}});
}

Address plain_realm(World& world, const std::string& id, const std::string& load) {
  return world.object("ui.Realm", realm_size, {{0x08, id}, {0x10, load}});
}

Address virtual_realm(World& world, const std::string& id, const std::string& load) {
  const Address text = world.type("String");
  return world.virtual_object({{"id", text, id}, {"load", text, load}});
}

Address dynamic_realm(World& world, const std::string& id, const std::string& load) {
  const Address text = world.type("String");
  return dynamic_object(world, {{id_hash, text, id}, {load_hash, text, load}});
}

// Ids and loads are counted separately, each from the first entry: with 5 entries, 5 ids and 3
// loads, the last two realms have an id but an empty load.
Addresses realms(World& world, const RealmCounts& counts) {
  Addresses made;
  for (std::size_t number = 1; number <= counts.entries; ++number) {
    made.push_back(plain_realm(world, number <= counts.ids ? format("realm-{}", number) : "",
                               number <= counts.loads ? "green" : ""));
  }
  return made;
}

Address realm_list(World& world, const RealmCounts& counts) {
  return world.array(realms(world, counts));
}

Address main_menu(World& world, Fields fields) {
  return world.object("ui.win.menu.MainMenu", menu_size, fields);
}

// Takes the address of a finished array, where game_ui() takes the windows and makes the array
// itself.
Address base_ui(World& world, Address window_list) {
  return world.object("ui.BaseUI", 0x48, {{0x40, window_list}});
}

}  // namespace voidharbor::test
