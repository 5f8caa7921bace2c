#include "market/locator.h"

#include "support/market_fixture.h"

namespace voidharbor::test {
namespace {

class MarketLocator : public MarketTest {
 protected:
  std::optional<Address> find(Address at_station = null) {
    return find_open_marketplace(session(), at(at_station)).pointer();
  }
  void move(Address object, std::uint64_t from, std::uint64_t to) {
    world.put(object + to, world.word(object + from));
    world.put(object + from, null);
  }

  const Address window = market_window(world, market);
};

TEST_F(MarketLocator, EachLinkMayLieAnywhereUpToTheEndOfItsSpan) {
  const Address ui = show_windows(world, game, {window});
  const struct {
    Address object;
    std::uint64_t usual, last;
  } links[] = {{game.game, 0x60, 0x180}, {ui, 0x40, 0x180}, {window, 0x2A0, 0x300}};

  for (const auto& [object, usual, last] : links) {
    move(object, usual, last + 8);
    EXPECT_EQ(find(), std::nullopt);
    move(object, last + 8, last);
    EXPECT_EQ(find(), market);
  }
}

TEST_F(MarketLocator, OnlyTheFirstFourDistinctUserInterfacesAreSearched) {
  for (std::uint64_t i = 0; i < 4; ++i) world.put(game.game + 0x100 + 8 * i, game_ui(world, {}));
  world.put(game.game + 0x120, game_ui(world, {window}));
  EXPECT_EQ(find(), std::nullopt);

  world.put(game.game + 0x118, world.word(game.game + 0x100));
  EXPECT_EQ(find(), market);
}

TEST_F(MarketLocator, AUserInterfaceThatAppearsDuringTheSearchComesFirst) {
  world.put(game.game + 0x58, game_ui(world, {market_window(world, marketplace(world, {dock}))}));
  memory.after_read(game.game + 0x60, [&] { show_windows(world, game, {window}); });

  EXPECT_EQ(find(), market);
}

TEST_F(MarketLocator, OnlyMarketWindowsInListsOfUpTo128Count) {
  Addresses windows(128, world.object("ui.win.Chat", 0x400, {{0x2A0, marketplace(world, {dock})}}));
  windows.back() = window;
  show_windows(world, game, windows);
  EXPECT_EQ(find(), market);

  windows.push_back(window);
  show_windows(world, game, windows);
  EXPECT_EQ(find(), std::nullopt);
}

TEST_F(MarketLocator, AMarketMustBelongToAStationAndToThePlayersIfThereIsOne) {
  const Address foreign = marketplace(world, {station(world, "Outpost")});
  world.set(window, {{0x10, marketplace(world, {game.corpo})}, {0x18, foreign}});
  show_windows(world, game, {window});

  EXPECT_EQ(find(), foreign);
  EXPECT_EQ(find(dock), market);
  EXPECT_EQ(find(game.corpo), std::nullopt);
}

TEST_F(MarketLocator, WithoutAGameNothingIsRead) {
  open(market);
  session().anchors.game.reset();
  memory.reads = 0;

  EXPECT_EQ(find(), std::nullopt);
  EXPECT_EQ(memory.reads, 0U);
}

TEST_F(MarketLocator, ASeedIsTakenOnTrustButOneThatIsNoPointerIsIgnored) {
  open(market);
  const std::pair<std::string, Address> cases[] = {
      {" 0X10000000000\t", {0x100'0000'0000}},
      {format("{:x}", game.corpo.value), game.corpo},
      {"", market},
      {"xyz", market},
      {"0x2A", market},
      {"0x7FFFFFFFFFFF", market},
      {"0x10000020000000000", market},
  };
  for (const auto& [seed, found] : cases) {
    EXPECT_EQ(find_seeded_or_open_market(session(), seed, at(dock)).pointer(), found) << seed;
  }
}

}  // namespace
}  // namespace voidharbor::test
