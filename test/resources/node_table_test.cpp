/*
 * Checks the walk over a planet's resource nodes that looks for the first placed wreck. The walk
 * takes the node count, then each chunk, its data and its nodes, comparing the id of a node's type
 * with the wreck's. Broken links are passed over, while an unfit count refuses the whole walk.
 */
#include "resources/node_table.h"

#include <cmath>
#include <limits>

#include "support/fixtures.h"
#include "world/resources.h"

namespace voidharbor::test {
namespace {

class ResourceNodes : public WorldTest {
 protected:
  // 300 nodes of ore, in three chunks, but for these wrecks.
  NodeSet wrecks_at(std::initializer_list<std::size_t> indexes) {
    // A node's type is 0, IronOre, unless set; type 1 is the wreck. The chunks hold 128, 128 and
    // 44 nodes.
    std::vector<Node> nodes(300);
    for (const std::size_t index : indexes) nodes[index].type = 1;
    return set_nodes(world, home, {"IronOre", "ShipWreck_Core"}, nodes);
  }

  std::optional<std::int32_t> first_wreck() {
    // One node at most is reported, however many wrecks there are.
    const ResourceDetails found = find_active_resource_node(at(home));
    EXPECT_LE(found.size(), 1U);
    return found.empty() ? std::nullopt : found[0].resource_index;
  }

  const Address home = planet(world, "Home");
};

TEST_F(ResourceNodes, TheFirstPlacedNodeOfExactlyTheWrecksTypeIsReported) {
  // Nodes 0 to 3 fail by an x that is zero or not finite, nodes 4 to 8 by a type that is outside
  // the table or whose id is not exactly the wreck's. Node 9 has the smallest x above zero, which
  // is enough to count as placed, so it comes before the ordinary node 10.
  set_nodes(world, home, {"ShipWreck_Core", "shipwreck_core", "ShipWreck_Core2", "not an id"},
            {{.x = 0},
             {.x = -0.0f},
             {.x = INFINITY},
             {.x = NAN},
             {.type = -1},
             {.type = 1},
             {.type = 2},
             {.type = 3},
             {.type = 4},
             {.x = std::numeric_limits<float>::denorm_min()},
             {}});
  EXPECT_EQ(first_wreck(), 9);
}

TEST_F(ResourceNodes, TheWalkGoesOnPastNodesAndChunksThatCannotBeRead) {
  const NodeSet set = wrecks_at({5, 127, 200, 299});
  // A node is 24 bytes long, and losing its last byte loses the node. The walk then stops at 127,
  // the last slot of chunk 0.
  memory.fail_reads(set.nodes[5] + 23);
  EXPECT_EQ(first_wreck(), 127);

  world.put(set.chunks[0] + 0x58, null);
  EXPECT_EQ(first_wreck(), 200);

  // Two chunks in a row are unusable; index 299 is still counted from the start of the array, not
  // from the first good chunk.
  world.put(set.address + 0x50, world.proxy({null, unmapped, set.chunks[2]}));
  EXPECT_EQ(first_wreck(), 299);

  world.put(set.address + 0x50, world.array({null, unmapped}));
  EXPECT_EQ(first_wreck(), std::nullopt);
}

TEST_F(ResourceNodes, AChunkWithoutDataTakesTheFirstPointerOfItsHolder) {
  const NodeSet set = wrecks_at({3});
  const Address data = set.nodes[0];
  const auto first_wreck_with = [&](Fields holder) {
    world.set(set.chunks[0], {{0x50, world.record(0x30, holder)}, {0x58, null}});
    return first_wreck();
  };
  // Neither an unmapped word at 0x00 nor a small number at 0x08 ends the search of the holder. It
  // reaches as far as 0x20; data at 0x28 is not found.
  EXPECT_EQ(first_wreck_with({{0x00, unmapped}, {0x08, data}, {0x10, unmapped}}), 3);
  EXPECT_EQ(first_wreck_with({{0x08, 42}, {0x20, data}}), 3);
  EXPECT_EQ(first_wreck_with({{0x28, data}}), std::nullopt);
}

TEST_F(ResourceNodes, TheNodeCountEndsTheWalkOrRefusesIt) {
  const NodeSet set = wrecks_at({10});
  // The wreck is node 10, so a count of 10 stops just before it and 11 includes it. A count of
  // 20000 is accepted although only 300 nodes exist; one more is refused.
  for (const auto& [count, found] :
       {std::pair{-1, false}, {10, false}, {11, true}, {20000, true}, {20001, false}}) {
    world.put(set.address + 0x60, count);
    EXPECT_EQ(first_wreck().has_value(), found) << count;
  }
}

TEST_F(ResourceNodes, AWalkResolvesEachChunkAndTypeOnceButKeepsNothingForTheNext) {
  const NodeSet set = wrecks_at({});
  const Address wreck_id = world.string("ShipWreck_Core");
  // Type 0 becomes a wreck after its id has been read. The first walk keeps the old id for all 300
  // nodes and finds none; the second reads the id anew and reports node 0.
  memory.after_read(set.types[0] + 0x40, [&] { world.put(set.types[0] + 0x40, wreck_id); });
  memory.after_read(
      set.chunks[1] + 0x58, [] { ADD_FAILURE() << "resolved again"; }, 2);

  EXPECT_EQ(first_wreck(), std::nullopt);
  EXPECT_EQ(first_wreck(), 0);
}

}  // namespace
}  // namespace voidharbor::test
