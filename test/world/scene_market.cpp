// The market of the scene's station, and the player's visit to it.
#include "world/galaxy.h"
#include "world/market.h"
#include "world/scene.h"

namespace voidharbor::test {
namespace {

// Two known trade rows, a blueprint that nobody offers, and an order whose item and seller are
// gone.
Market small_market(World& world, Scene& scene) {
  const Game& game = scene.game;
  const Address gem = item(world, fair_gemstone);
  const Address own_order = market_order(world, {101, 4, 2000, 7200.5f, game.corpo, game.player});
  const Address rival_order = market_order(
      world, {102, 55, 2154, 9000, corpo(world, "Bo Mining"), player(world, "uid-9", "Bo")});
  scene.named("ownOrder", own_order);
  scene.named("tradeRow", trade_row(world, gem, own_order));

  // The second number of a market item is its key, the position of its bucket. Key 0 leads to the
  // player's own order, key 2 to the rival's, and key 1, the blueprint, to an empty bucket. Bucket
  // 3 has an order but no item. order_uid is one above the highest uid in use.
  return {
      .station = scene.station,
      .order_uid = 104,
      .item_lists = {{market_item(world, {gem, 0, 1999.5, 4.25, 3500.5})},
                     {market_item(world, {item(world, aquamarine), 2, 2154, 55, 3400}),
                      market_item(world, {blueprint(world, 0xB1, microchip), 1, 500.25})}},
      .buckets = {{own_order}, {}, {rival_order}, {market_order(world, {.uid = 103})}},
  };
}

// 500 items with 20 orders each, from 200 traders.
Market large_market(World& world, const Scene& scene) {
  Addresses corpos, players;
  for (int i = 0; i < 200; ++i) {
    corpos.push_back(corpo(world, format("Trading House {}", i)));
    players.push_back(player(world, format("uid-trader-{}", i), format("Trader {}", i)));
  }

  Market market{.station = scene.station};
  // One bucket is added in each pass, so the key is also the position of the item's bucket.
  for (std::int32_t key = 0; key < 500; ++key) {
    const Address traded = item(world, 0x0765'4321'0000'0000U + key);
    market.item_lists.push_back({market_item(world, {traded, key, key * 10.5, 12.5, 3000})});
    Addresses& bucket = market.buckets.emplace_back();
    for (std::int32_t i = 0; i < 20; ++i) {
      // Taking the uid from the market leaves order_uid one past the last order, as in the small
      // market. The 10,000 orders go round the 200 traders, 50 for each, and a player always comes
      // with the same company.
      const std::int32_t uid = market.order_uid++;
      bucket.push_back(market_order(
          world, {uid, 1 + i, 100 + key, 7200.5f, corpos[uid % 200], players[uid % 200]}));
    }
  }
  return market;
}

}  // namespace

void add_market(World& world, Scene& scene, SceneSize size) {
  const Game& game = scene.game;
  world.set(game.game_state, {{0x98, 3600.25}, {0xA0, 1.0}, {0xC8, 1'700'000'000'000.0}});

  // Needs the station that the galaxy step has stored in the Scene.
  const Address market = scene.named(
      "market", marketplace(world, size == SceneSize::large ? large_market(world, scene)
                                                            : small_market(world, scene)));
  const Address window = market_window(world, market);
  const Address chat = world.object("ui.win.Chat", 0x400);
  // This station is not added to any system here, so it can be reached only by its address.
  const Address other_station = scene.named("otherStation", station(world, "Outpost"));
  show_windows(world, game, {chat});

  // The windows are made once, outside the events, so opening and closing the market again shows
  // the same objects at the same addresses.
  scene.events["open-market"] = [&world, game, dock = scene.station, chat, window] {
    dock_at(world, game, dock);
    show_windows(world, game, {chat, window});
  };
  scene.events["close-market"] = [&world, game, chat] { show_windows(world, game, {chat}); };
  scene.events["dock-elsewhere"] = [&world, game, other_station] {
    dock_at(world, game, other_station);
  };
}

}  // namespace voidharbor::test
