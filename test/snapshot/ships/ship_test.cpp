/*
 * Builds ships and pieces in simulated memory and checks what the readers make of duplicates,
 * foreign objects, oversized lists and unreadable fields. Each test writes its objects through the
 * world, then reads them back through read or read_piece. Both unwrap the result with value(), so
 * a ship or piece that cannot be read at all ends the test, and the expectations concern single
 * fields.
 */
#include "snapshot/ships/ship.h"

#include "support/fixtures.h"
#include "world/ships.h"

namespace voidharbor::test {
namespace {

class Ships : public WorldTest {
 protected:
  OwnedShipInfo read(const Ship& plan) { return read_owned_ship(at(ship(world, plan))).value(); }
  ShipPieceInfo read_piece(Address address) { return read_ship_piece(at(address), 0).value(); }
};

TEST_F(Ships, SkillsAreNamedOnceEachInTheOrderFirstSeen) {
  // Luck is missing from the expected names, so an object of this class must not count as a skill
  // even when it sits in the list.
  const Address foreign = world.object("st.dat.Perk", 0x38, {{0x30, "Luck"}});

  // Of the seven entries, null, the foreign object and the empty name drop out, and the second
  // Dock is a duplicate. Names are compared with their case, so Warp and warp both stay.
  const OwnedShipInfo info = read({
      .skills = {skill(world, "Warp"), null, foreign, skill(world, ""), skill(world, "Dock")},
      .more_skills = {skill(world, "Dock"), skill(world, "warp")},
  });

  EXPECT_THAT(info.skill_names, ElementsAre("Warp", "Dock", "warp"));
  EXPECT_EQ(info.skill_count, 3U);
}

TEST_F(Ships, AnAbsurdNumberOfModulesOrSystemsCountsAsNone) {
  // 2048 is the highest count accepted. The stated count is signed and the result is not, so -1
  // must become 0 and not wrap around to a huge number.
  const std::pair<std::int32_t, std::uint32_t> cases[] = {{2048, 2048}, {2049, 0}, {-1, 0}};
  for (const auto& [stated, counted] : cases) {
    const OwnedShipInfo info = read({.modules = stated, .systems = stated});
    EXPECT_EQ(info.module_count, counted);
    EXPECT_EQ(info.system_count, counted);
  }
}

TEST_F(Ships, AListBeyondItsCapIsRefused) {
  // An excess of 0 puts each list exactly at its cap, and 1 puts it one element beyond.
  for (const std::size_t excess : {0, 1}) {
    const Address hull =
        piece(world, {.links = std::vector<std::int32_t>(512 + excess), .patches = 512 + excess});

    const OwnedShipInfo info = read({
        .data = ship_data(world, {.pieces = Addresses(512 + excess, piece(world, {}))}),
        .skills = Addresses(256 + excess, skill(world, "Warp")),
    });

    EXPECT_EQ(info.piece_count, unless_refused(512, excess));
    // The list repeats one skill 256 times, so a list that is accepted yields a single name, while
    // repeated pieces are counted one by one.
    EXPECT_EQ(info.skill_count, unless_refused(1, excess));
    EXPECT_EQ(read_piece(hull).links.size(), unless_refused(512, excess));
    EXPECT_EQ(read_piece(hull).patch_count, unless_refused(512, excess));
  }
}

TEST_F(Ships, EachOptionOfAPieceHasItsOwnBit) {
  // Bit 4 belongs to none of the four options, so the last round expects all of them to be false.
  for (int bit = 0; bit < 5; ++bit) {
    const PieceOptions options =
        read_piece(piece(world, {.options = 1 << bit})).transform.options.value();
    EXPECT_THAT((std::array{options.flip_x, options.flip_y, options.flip_z, options.horizontal}),
                ElementsAre(bit == 0, bit == 1, bit == 2, bit == 3));
  }

  // Options that cannot be read stay empty, which differs from options that are all off. The rest
  // of the piece is still read.
  const Address unreadable = piece(world, {});
  memory.fail_reads(unreadable + 0x78);
  EXPECT_FALSE(read_piece(unreadable).transform.options);
}

TEST_F(Ships, TheRotationsOfAPieceHaveATighterBoundThanItsTranslations) {
  const struct {
    double component;
    bool translation, rotation;
  } cases[] = {{100, true, true}, {101, true, false}, {1e4, true, false}, {10001, false, false}};
  // A component of 100 passes both bounds, 101 and 10000 pass only that of the translations, and
  // 10001 passes neither.
  for (const auto& [component, translation, rotation] : cases) {
    // The components are sought in several places of a vector object, so fill them all.
    const Vec3 all{component, component, component};
    const Address vector = world.record(0x48, {{0x00, all}, {0x18, all}, {0x30, all}});
    const Address hull = piece(world, {});
    // All four fields point at the same vector, so one component is held against both bounds in a
    // single read.
    world.set(hull, {{0x58, vector}, {0x60, vector}, {0x68, vector}, {0x70, vector}});

    const PieceTransform read = read_piece(hull).transform;
    EXPECT_THAT((std::array{read.position.has_value(), read.sub_translation.has_value(),
                            read.rotation.has_value(), read.sub_rotation.has_value()}),
                ElementsAre(translation, translation, rotation, rotation))
        << component;
  }
}

}  // namespace
}  // namespace voidharbor::test
