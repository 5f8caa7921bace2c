/*
 * Reads the player's progress object into a ProgressSnapshot. Attributes have one known class and
 * go through read_player_attribute; the four mixed lists go through read_progress_entries, where
 * read_entry decides for each element whether it is an object, a text or a bare number. Of the
 * crafts and missions only the list lengths are taken.
 */
#include "snapshot/player_progress.h"

#include "layout/hashlink.h"
#include "layout/items.h"
#include "layout/player.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "memory/names.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_list_length = 10000;
// Limits the entries kept from a mixed list, while max_list_length goes to the array read itself:
// of 400 elements, those in slots 0 to 249 are kept. Attributes are not cut this way.
constexpr std::size_t max_entries = 250;

// An element of another class gives nothing, but an attribute with unreadable fields is still
// reported, with those fields absent.
std::optional<PlayerAttributeInfo> read_player_attribute(const Object& attribute,
                                                         std::uint32_t slot) {
  namespace fields = layout::player_attribute;
  if (!attribute.is(fields::class_name)) return std::nullopt;
  return PlayerAttributeInfo{
      .slot = slot,
      .address = attribute.address(),
      .kind = attribute.get(fields::kind),
      .level = attribute.get(fields::level),
      .exp = attribute.get(fields::exp),
  };
}

// Sorts an element by what can be read from it. A class name or a text makes it an object; with
// neither, its word is taken as a number.
ProgressEntry read_entry(const Object& element, std::uint32_t slot) {
  ProgressEntry entry{.slot = slot, .class_name = class_name_of(element)};
  // A number can pass for a pointer, so a text counts only where a whole object can be read.
  if (element.get(layout::object::type).word()) entry.text = read_hl_string(element);
  // Exactly one of `address` and `scalar_hex` is set. An element whose word is 42, with no class
  // and no text, ends up with scalar_hex 42 and no address.
  if (entry.class_name || entry.text) {
    entry.address = element.address();
  } else {
    entry.scalar_hex = element.address();
  }
  // Guids are read only for item classes, because in any other object these offsets would hold
  // unrelated data.
  if (is_item_class(entry.class_name)) {
    entry.base_guid64 = element.get(layout::item::guid);
    entry.blueprint_craft_guid64 = element.get(layout::blueprint::craft_guid);
  }
  return entry;
}

std::vector<ProgressEntry> read_progress_entries(const Object& list) {
  std::vector<ProgressEntry> entries;
  for (const Object& element :
       first(max_entries, read_array_proxy_pointers(list, max_list_length))) {
    // The count is taken before the push, so the first entry gets slot 0. Every element adds an
    // entry, even an unrecognised one, which keeps the slot equal to its place in the list.
    entries.push_back(read_entry(element, count_of(entries)));
  }
  return entries;
}

}  // namespace

// The class test comes first because every offset below is meaningful only in this class. After
// it, one unreadable field leaves just its own member absent.
std::optional<ProgressSnapshot> read_progress_snapshot(const Object& progress) {
  namespace fields = layout::player_progress;
  if (!progress.is(fields::class_name)) return std::nullopt;
  return ProgressSnapshot{
      .attributes =
          read_each(read_array_proxy_pointers(progress.get(fields::attributes), max_list_length),
                    read_player_attribute),
      .known_blueprints = read_progress_entries(progress.get(fields::known_blueprints)),
      .permits = read_progress_entries(progress.get(fields::permits)),
      .unlocked_custos = read_progress_entries(progress.get(fields::unlocked_custos)),
      .science_progress = read_progress_entries(progress.get(fields::science_progress)),
      .finished_craft_count = array_proxy_len_at(progress, fields::finished_crafts),
      .completed_mission_count = array_proxy_len_at(progress, fields::completed_missions),
      .static_mission_count = array_proxy_len_at(progress, fields::static_missions),
      .total_bought_value = progress.get(fields::total_bought_value),
      .total_sold_value = progress.get(fields::total_sold_value),
      .current_sold_value = progress.get(fields::current_sold_value),
      .current_sold_value_bonus = progress.get(fields::current_sold_value_bonus),
      .last_sold_day = progress.get(fields::last_sold_day),
      .locate_instance_uses = progress.get(fields::locate_instance_uses),
  };
}

}  // namespace voidharbor
