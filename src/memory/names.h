// What the game's objects are called. Each part is absent by itself when it cannot be read.
#pragma once

#include <optional>
#include <string>

#include "memory/object.h"

namespace voidharbor {

struct ItemRef {
  std::optional<std::string> class_name;
  std::optional<Guid64> guid64;  // what the item stands for: a blueprint's product, or else itself
  std::optional<Guid64> base_guid64;
  std::optional<Guid64> blueprint_craft_guid64;
};

struct EntityNames {
  std::optional<std::string> uid;
  std::optional<std::string> display_name;
};

struct IdAndName {
  std::optional<std::string> id;
  std::optional<std::string> name;
};

bool is_item_class(const std::optional<std::string>& class_name);

// An object that is no item gets only its class name.
ItemRef describe_item_ref(const Object& item);

// Of a player; its class is not tested.
EntityNames read_entity_names(const Object& player);

// Of the data record that `data` points at, in a system or a planet.
IdAndName read_data_id_and_name(const Object& object, layout::Field<layout::Pointer> data);

// The name of the GameState's quadrant.
std::optional<std::string> read_nested_short_name(const Object& game_state);

// Absent unless the object is a company.
std::optional<std::string> read_corp_name(const Object& corpo);

}  // namespace voidharbor
