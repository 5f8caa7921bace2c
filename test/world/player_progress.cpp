/*
 * Writes a player's progress into a World, as fields at fixed offsets of an object that the caller
 * already has. Lists go in through proxies, while totals and counters are stored in the object
 * itself. player_attribute makes the kind of entry that belongs in the attributes list.
 */
#include "world/player_progress.h"

namespace voidharbor::test {

void set_progress(World& world, Address object, const PlayerProgress& progress) {
  // The three counts turn into lists of that many default addresses, so only the length of such a
  // list means anything.
  world.set(object, {{0x98, world.proxy(progress.blueprints)},
                     {0xA8, world.proxy(progress.permits)},
                     {0xB0, world.proxy(Addresses(progress.finished_crafts))},
                     {0xB8, world.proxy(Addresses(progress.completed_missions))},
                     {0xD8, world.proxy(Addresses(progress.static_missions))},
                     {0xE0, world.proxy(progress.attributes)},
                     {0xE8, progress.total_bought},
                     {0xF0, progress.total_sold},
                     {0xF8, progress.current_sold},
                     {0xFC, progress.current_sold_bonus},
                     {0x100, progress.last_sold_day},
                     {0x104, progress.locate_instance_uses},
                     {0x108, world.proxy(progress.custos)},
                     {0x120, world.proxy(progress.science)}});
}

Address player_attribute(World& world, const std::string& kind, std::int32_t level,
                         std::int32_t exp) {
  return world.object("st.PlayerAttribute", 0x40, {{0x30, kind}, {0x38, level}, {0x3C, exp}});
}

}  // namespace voidharbor::test
