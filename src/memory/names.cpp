/*
 * Reads identifiers and names by following the fields of game objects. `describe_item_ref` and
 * `read_corp_name` test the class before they read fields that belong to it, while the other
 * readers apply their offsets to whatever object they are given.
 */
#include "memory/names.h"

#include "layout/company.h"
#include "layout/galaxy.h"
#include "layout/game.h"
#include "layout/items.h"
#include "layout/player.h"
#include "text/strings.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_short_name_length = 63;

}  // namespace

bool is_item_class(const std::optional<std::string>& class_name) {
  return class_name && class_name->starts_with(layout::item::class_prefix);
}

ItemRef describe_item_ref(const Object& item) {
  ItemRef ref{.class_name = class_name_of(item)};
  if (is_item_class(ref.class_name)) ref.base_guid64 = item.get(layout::item::guid);
  if (ref.class_name == layout::blueprint::class_name) {
    ref.blueprint_craft_guid64 = item.get(layout::blueprint::craft_guid);
  }
  // The craft GUID wins if it could be read. With base 5 and craft 9 the result is 9; with base 5
  // and no craft GUID it is 5.
  ref.guid64 = ref.blueprint_craft_guid64 ? ref.blueprint_craft_guid64 : ref.base_guid64;
  return ref;
}

EntityNames read_entity_names(const Object& player) {
  return {
      .uid = player.get(layout::player::uid),
      .display_name = player.get(layout::player::profile).get(layout::profile::name),
  };
}

IdAndName read_data_id_and_name(const Object& object, layout::Field<layout::Pointer> data) {
  const Object record = object.get(data);
  return {.id = record.get(layout::data_record::id), .name = record.get(layout::data_record::name)};
}

std::optional<std::string> read_nested_short_name(const Object& game_state) {
  auto name = game_state.get(layout::game_state::quadrant).get(layout::quadrant::name);
  // A name that fails is dropped whole, never shortened: 63 characters pass, 64 do not.
  if (name && (name->size() > max_short_name_length || !is_printable_ascii(*name))) name.reset();
  return name;
}

std::optional<std::string> read_corp_name(const Object& corpo) {
  return corpo.as(layout::corpo::class_name).get(layout::corpo::name);
}

}  // namespace voidharbor
