/*
 * Builds a planet's resource data in a World. The setters hang their results on the one manager
 * that resource_manager finds or makes at planet + 0x158, so they can run in any order. Summaries
 * and nodes go into separate fields of that manager, and a planet can have either without the
 * other. discovery_record only points to the planet and needs no manager.
 */
#include "world/resources.h"

namespace voidharbor::test {

Address resource_manager(World& world, Address planet) {
  // Without this check, a second setter would put a new manager in place and lose what the first
  // one had stored.
  if (world.word(planet + 0x158) == null) {
    world.put(planet + 0x158, world.object("PlanetResourceManager", 0x200));
  }
  return world.word(planet + 0x158);
}

void set_summary_ids(World& world, Address planet, const std::vector<std::string>& ids) {
  world.put(resource_manager(world, planet) + 0xE0, world.array(world.strings(ids)));
}

Address summary_value(World& world, std::uint32_t word) {
  return world.record(0x10, {{0x08, word}});
}

Address summary_map(World& world, const std::vector<SummaryEntry>& entries) {
  std::vector<World::MapSlot> slots;
  for (const auto& [guid, word] : entries) slots.push_back({guid, summary_value(world, word)});
  return world.int64_map(slots);
}

Address set_summary_map(World& world, Address planet, Address map) {
  const Address holder = world.object("hxbit.MapData", 0xA0, {{0x28, map}});
  world.put(resource_manager(world, planet) + 0x88, holder);
  return holder;
}

NodeSet set_nodes(World& world, Address planet, const std::vector<std::string>& type_ids,
                  const std::vector<Node>& nodes) {
  NodeSet made;
  for (const std::string& id : type_ids) made.types.push_back(world.record(0x80, {{0x40, id}}));

  Address data;
  for (const auto& [type, x, y, z] : nodes) {
    // The size before the push is the index of the new node. Node 130 gets slot 2, which is 48
    // bytes into the second chunk.
    const std::size_t slot = made.nodes.size() % 128;
    // True for nodes 0, 128, 256 and so on. An empty list of nodes therefore makes no chunk.
    if (slot == 0) {
      data = world.allocate(128 * 24);
      made.chunks.push_back(world.record(0x60, {{0x58, data}}));
    }
    made.nodes.push_back(data + 24 * slot);
    world.set(made.nodes.back(), {{0, x}, {4, y}, {8, z}, {12, type}, {16, -1}, {20, -1}});
  }

  made.address = world.object("PlanetResources", 0x68,
                              {{0x50, world.array(made.chunks)},
                               {0x58, world.array({})},
                               {0x60, static_cast<std::int32_t>(nodes.size())}});
  world.set(resource_manager(world, planet),
            {{0x90, made.address}, {0xD0, world.array(made.types)}});
  return made;
}

Address discovery_record(World& world, Address planet, const Discovered& discovered) {
  return world.record(0x18, {{0x00, world.guid_array(discovered.common_guids)},
                             {0x08, planet},
                             {0x10, world.int_array(discovered.unique_nodes)}});
}

}  // namespace voidharbor::test
