/*
 * Checks the errors and the label of scan_location, and that it works from the anchors the session
 * already holds instead of searching memory again.
 */
#include "snapshot/snapshot.h"
#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using ScanLocation = GameTest;

TEST_F(ScanLocation, SaysWhichLinkToThePersonaIsMissing) {
  world.put(game.player + 0x90, null);
  EXPECT_EQ(scan_location(slot, {}).error(), "location unavailable");

  lose_player_after_its_check();
  EXPECT_EQ(scan_location(slot, {}).error(), "player anchor unavailable");
}

TEST_F(ScanLocation, WithCachedAnchorsNoRegionIsListedAndTheDiagnosticsStay) {
  // The 7 is a marker: a new search for anchors would list regions and replace it.
  session().anchor_diagnostics.candidate_count = 7;
  memory.region_walks = 0;

  EXPECT_EQ(scan_location(slot, {}).value().label, "Ship in System 0");
  EXPECT_EQ(memory.region_walks, 0u);
  EXPECT_EQ(session().anchor_diagnostics.candidate_count, 7u);
}

}  // namespace
}  // namespace voidharbor::test
