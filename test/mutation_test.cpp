// Runs every export on a whole game whose memory is damaged, and leaves it to the sanitizers to
// find what goes wrong. For a longer run than CI's:
//
//   MUTATION_FIRST_SEED=1000 MUTATION_ROUNDS=20000 unit_tests --gtest_filter=Mutation.*
#include <cstdlib>
#include <iostream>
#include <set>
#include <stdexcept>

#include "anchors/verify_offsets.h"
#include "diagnostics/bases/reports.h"
#include "diagnostics/game_clock.h"
#include "diagnostics/menu/report.h"
#include "market/anchors_report.h"
#include "market/full_scan/report.h"
#include "market/scan_marketplace.h"
#include "market/snapshot_report.h"
#include "market/trade_orders/report.h"
#include "memory/attachment.h"
#include "resources/reports/reports.h"
#include "snapshot/snapshot.h"
#include "support/fixtures.h"
#include "world/corruption.h"
#include "world/scene.h"

namespace voidharbor::test {
namespace {

// A sound scene takes about a hundredth of this, so a round beyond it has as good as hung.
constexpr std::size_t max_reads_per_round = 10'000'000;

std::uint64_t setting(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text ? std::stoull(text) : fallback;
}

class Round {
 public:
  explicit Round(std::uint64_t seed)
      : random_(seed),
        world_(system_.memory, seed % 8 == 0 ? low_heap : high_heap),
        scene_(build_scene(world_)) {
    const char* const events[] = {"land", "fly", "enter-instance", "dock", "open-market"};
    scene_.events.at(events[random_() % std::size(events)])();
  }

  // Whether the readers behind the anchors got to run.
  bool run() {
    // Most rounds spare what the anchors rest on, so that the rest can take much heavier damage.
    const std::set<Address> spared =
        random_() % 5 > 0 ? words_behind_anchors() : std::set<Address>{};
    Corruptor corruptor(world_, random_(), [&](Address word) { return spared.contains(word); });
    damage(corruptor);
    limit_reads();

    const bool anchored = run_snapshots();
    run_reports(random_() % 2 ? SeedMarket(format("{}", world_.word(corruptor.pick_word())))
                              : std::nullopt);
    detach(slot_);
    EXPECT_EQ(system_.open_handles, 0);
    return anchored;
  }

 private:
  std::set<Address> words_behind_anchors() {
    std::set<Address> words;
    system_.memory.on_read = [&](Address address, std::size_t size) {
      if (size >= World::region_size) return;
      for (std::size_t offset = 0; offset < size; offset += 8) words.insert(address + offset);
    };
    EXPECT_TRUE(verify_offsets(slot_).ok);
    system_.memory.on_read = nullptr;
    // The anchors stay cached in one round of two, as when the memory changes between two calls.
    if (random_() % 2) detach(slot_);
    return words;
  }

  // Throws, since a reader that loops would never come back to be judged.
  void limit_reads() {
    system_.memory.on_read = [this](Address, std::size_t) {
      if (system_.memory.reads < max_reads_per_round) return;
      ADD_FAILURE() << "too many reads";
      throw std::runtime_error("the round was given up");
    };
  }

  void damage(Corruptor& corruptor) {
    for (int left = 1 << random_() % 10; left > 0; --left) corruptor.corrupt(corruptor.pick_word());
    for (int left = random_() % 8; left > 0; --left) {
      system_.memory.shorten_reads(corruptor.pick_word(), random_() % 24);
      const Address changing = corruptor.pick_word();
      system_.memory.after_read(changing, [&corruptor, changing] { corruptor.corrupt(changing); });
    }
    // A hole fails the read of its whole chunk, which hides the region from every scan.
    for (int left = random_() % 4 == 0 ? 16 : 0; left > 0; --left) {
      system_.memory.fail_reads(corruptor.pick_word());
    }
    if (random_() % 16 == 0) {
      system_.memory.shorten_reads(world_.regions().begin()->first, random_() % World::region_size);
    }
  }

  bool run_snapshots() {
    const SnapshotResult snapshot = scan_snapshot(slot_, {}, [](const ScanProgress&) {});
    EXPECT_TRUE(snapshot.galaxy || snapshot.status.last_error || !snapshot.warnings.empty());
    scan_location(slot_, {});
    scan_lifecycle(slot_, {});
    verify_offsets(slot_);
    probe_marketplace(slot_);
    scan_marketplace(slot_);
    return snapshot.galaxy && snapshot.player;
  }

  // Without the frame, so that they run even when the anchors have failed.
  void run_reports(const SeedMarket& seed) {
    const auto locked = slot_.lock().value();
    Session& session = locked.session;
    for (const auto report :
         {find_bases_report, base_owners_report, all_planet_bases_report, game_clock_report,
          menu_quadrants_report, current_planet_resources_report, node_availability_report}) {
      EXPECT_FALSE(report(session).empty());
    }
    for (const auto report : {market_snapshot_report, market_anchor_report,
                              trade_nexus_orders_report, trade_nexus_full_scan_report}) {
      EXPECT_FALSE(report(session, seed).empty());
    }
    for (const auto report :
         {planet_resources_report, planet_placements_report, planet_instances_report}) {
      EXPECT_FALSE(report(session, PlanetQuery("e")).empty());
    }
    EXPECT_FALSE(current_planet_nodes_report(session, ~0U).empty());
  }

  std::mt19937_64 random_;
  SimulatedSystem system_;
  SessionSlot slot_{system_};
  World world_;
  Scene scene_;
};

TEST(Mutation, EveryExportComesThroughADamagedGame) {
  const std::uint64_t first_seed = setting("MUTATION_FIRST_SEED", 0);
  const std::uint64_t rounds = setting("MUTATION_ROUNDS", 100);

  std::uint64_t anchored = 0;
  for (std::uint64_t seed = first_seed; seed < first_seed + rounds; ++seed) {
    SCOPED_TRACE(format("seed {}", seed));
    anchored += Round(seed).run();
  }
  std::cout << format("{} of {} rounds read the galaxy and the player\n", anchored, rounds);
  EXPECT_GT(2 * anchored, rounds) << "a round that stops at the anchors shows nothing";
}

}  // namespace
}  // namespace voidharbor::test
