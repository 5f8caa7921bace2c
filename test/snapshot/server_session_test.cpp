/*
 * Checks read_server_session, which follows Game.params to the connection texts, derives region
 * and play mode from them and compares realm and user with the anchored game. Without params there
 * is no result; later trouble is reported as validation lines on a result that still comes back.
 * Connecting therefore has to come before the read in nearly every test.
 */
#include "snapshot/server_session.h"

#include "support/fixtures.h"
#include "world/galaxy.h"

namespace voidharbor::test {
namespace {

class ServerSession : public GameTest {
 protected:
  ServerSessionInfo read(const Server& server) {
    connect_to(world, game, server);
    return read_server_session(session()).value();
  }
};

TEST_F(ServerSession, NeedsParamsAndSaysWhenTheyHaveNoData) {
  // Has to run before connect_to, while the game has no params yet.
  EXPECT_FALSE(read_server_session(session()));

  const Address params = connect_to(world, game);
  world.put(params + 0x28, Address{0x2A});
  const ServerSessionInfo info = read_server_session(session()).value();
  EXPECT_EQ(info.validation, Lines{"Game.params+40 data pointer missing"});
  EXPECT_EQ(info.params_address, params);
  EXPECT_FALSE(info.data_address || info.play_mode);
}

TEST_F(ServerSession, TheRegionAndThePlayModeFollowFromTheCodeAndTheRealm) {
  // Codes are trimmed, even of a no-break space, and put in lower case. Either the code or the
  // realm can make the mode offline, so "na" with " Offline " is offline. The realm must match as
  // a whole word, since "office" stays online. With both blank the mode is unknown.
  const struct {
    std::string code, realm;
    std::optional<std::string_view> region_code, region, play_mode;
  } cases[] = {
      {"\u00A0EU\t", "Orion", "eu", "Europe", "online"},
      {"asia", "", "asia", "Asia", "online"},
      {"China", "office", "china", "China", "online"},
      {"na", " Offline ", "na", "North America", "offline"},
      {"OFF", "Orion", "off", "Solo Offline", "offline"},
      {"offline", "Orion", "offline", {}, "offline"},
      {"  ", "off", {}, {}, "offline"},
      {"", "Orion", {}, {}, "online"},
      {"  ", "", {}, {}, {}},
  };
  for (const auto& expected : cases) {
    SCOPED_TRACE(expected.code + "/" + expected.realm);
    const ServerSessionInfo info = read({.region_code = expected.code, .realm_id = expected.realm});
    EXPECT_EQ(info.region_code, expected.region_code);
    EXPECT_EQ(info.region, expected.region);
    EXPECT_EQ(info.play_mode, expected.play_mode);
  }
}

TEST_F(ServerSession, EveryMissingTextButTheSidIsReported) {
  EXPECT_THAT(
      read({" ", "", "", "", ""}).validation,
      ElementsAre("Game.params data+0 region code missing", "Game.params data+8 server ID missing",
                  "Game.params data+16 realm ID missing", "Game.params data+32 user ID missing"));
}

TEST_F(ServerSession, TheRealmAndTheUserAreComparedWithTheAnchorsWhateverTheirCase) {
  EXPECT_THAT(read({.realm_id = "ORION", .user_id = "UID-1"}).validation, IsEmpty());

  // The trailing space makes the realm differ from Orion, so unlike the region code it is not
  // trimmed before the comparison.
  const Server foreign{.region_code = " XX", .realm_id = "Orion ", .user_id = "uid-2"};
  EXPECT_THAT(read(foreign).validation,
              ElementsAre("unknown server region code xx",
                          "realm ID Orion  does not match GameState quadrant Orion",
                          "session user ID uid-2 does not match Player UID uid-1"));

  // With just the game anchored there is no quadrant or player to compare with, and the two
  // mismatch lines disappear.
  session().anchors = {.game = game.game};
  EXPECT_THAT(read(foreign).validation, ElementsAre("unknown server region code xx"));
}

}  // namespace
}  // namespace voidharbor::test
