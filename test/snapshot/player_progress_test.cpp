/*
 * Checks read_progress_snapshot on the player's lists of permits, blueprints and attributes and on
 * the counts of crafts and missions. In the permits test an element becomes either a bare number
 * or an address with whatever could be read there, never both. Lengths are limited differently
 * from list to list.
 */
#include "snapshot/player_progress.h"

#include "support/fixtures.h"
#include "world/player_progress.h"

namespace voidharbor::test {
namespace {

class ProgressOfAPlayer : public GameTest {
 protected:
  ProgressSnapshot read(const PlayerProgress& progress) {
    set_progress(world, game.progress, progress);
    return read_progress_snapshot(at(game.progress)).value();
  }
};

TEST_F(ProgressOfAPlayer, AnEntryWithNeitherClassNorTextIsANumber) {
  const Address classless_text = world.string("Mining");
  // With a null class the text can still be read, so this stays an address with the text "Mining".
  // The next one has an unreadable first word and is treated as a number, though its text is the
  // same.
  world.put(classless_text, null);
  const Address headless_text = world.string("Mining");
  memory.fail_reads(headless_text);

  const auto permits =
      read({.permits = {null, unmapped, classless_text, headless_text, game.storage}}).permits;

  EXPECT_THAT(each(permits, &ProgressEntry::scalar_hex),
              ElementsAre(null, unmapped, std::nullopt, headless_text, std::nullopt));
  EXPECT_THAT(each(permits, &ProgressEntry::address),
              ElementsAre(std::nullopt, std::nullopt, classless_text, std::nullopt, game.storage));
  EXPECT_THAT(each(permits, &ProgressEntry::text),
              ElementsAre(std::nullopt, std::nullopt, "Mining", std::nullopt, std::nullopt));
}

TEST_F(ProgressOfAPlayer, EveryKindOfItemAndNothingElseGivesBothGuids) {
  // Both objects hold the same guids at the same offsets, so the class name alone decides whether
  // they are reported.
  const auto with_guids = [&](std::string_view class_name) {
    return world.object(class_name, 0x28, {{0x08, 0xA1}, {0x20, 0xA2}});
  };

  const auto entries =
      read({.blueprints = {with_guids("st.ItemRecipe"), with_guids("st.Recipe")}}).known_blueprints;

  EXPECT_THAT(each(entries, &ProgressEntry::base_guid64), ElementsAre(Guid64{0xA1}, std::nullopt));
  EXPECT_THAT(each(entries, &ProgressEntry::blueprint_craft_guid64),
              ElementsAre(Guid64{0xA2}, std::nullopt));
}

TEST_F(ProgressOfAPlayer, ALongListIsCutTo250EntriesAndAnAbsurdOneRefused) {
  // 10000 is the longest length accepted. The blueprints are then cut to 250, but the attributes
  // and the count of finished crafts are not cut. At 10001 the permits are empty and the mission
  // count is 0, not 250 or 10000.
  const ProgressSnapshot progress = read({
      .attributes = Addresses(300, player_attribute(world, "Trade", 1, 2)),
      .blueprints = Addresses(10000),
      .permits = Addresses(10001),
      .finished_crafts = 10000,
      .completed_missions = 10001,
  });

  EXPECT_THAT(progress.attributes, SizeIs(300));
  EXPECT_THAT(progress.known_blueprints, SizeIs(250));
  EXPECT_THAT(progress.permits, IsEmpty());
  EXPECT_EQ(progress.finished_craft_count, 10000U);
  EXPECT_EQ(progress.completed_mission_count, 0U);
}

}  // namespace
}  // namespace voidharbor::test
