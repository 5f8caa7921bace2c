/*
 * Checks how an array is recognised as a list of realms. The texts of an element are classed as id
 * or load, the array is accepted and scored by how many of each it has, and a comparison ranks the
 * candidates. The tests step over each limit by one to pin the side on which it holds.
 */
#include "diagnostics/menu/realm_list.h"

#include "support/fixtures.h"
#include "text/placeholders.h"
#include "world/menu.h"

namespace voidharbor::test {
namespace {

class RealmList : public WorldTest {
 protected:
  std::string id_and_load(Address element) {
    const RealmEntry entry = read_realm_entry(at(element));
    return format("{} {}", or_dash(entry.id), or_dash(entry.load));
  }

  // 0 for an array that is rejected.
  std::size_t score(const Addresses& elements) {
    const auto list = score_realm_array(at(world.array(elements)), "path");
    return list ? list->score : 0;
  }
};

TEST_F(RealmList, ATextIsAnIdOrALoadByItsFormAlone) {
  const auto read = [&](const std::string& text) {
    return id_and_load(plain_realm(world, text, ""));
  };
  // Three and 48 characters are the ends of the accepted range, and "reds" shows that a load word
  // must match whole.
  for (const std::string& id : Lines{"eu-west_1", "09z", "reds", std::string(48, 'a')}) {
    EXPECT_EQ(read(" " + id + " "), id + " -");
  }
  for (const std::string& load : Lines{"red", "yellow", "green", "black"}) {
    EXPECT_EQ(read(" " + load + " "), "- " + load);
  }
  // Spaces at the ends are dropped, but a tab spoils the text. 1-2_3 has no letter, and words such
  // as "asia" are refused although their form fits an id.
  for (const std::string& neither :
       Lines{"eu", std::string(49, 'a'), "Red", "euWest", "1-2_3", "eu west", "eu.1", "eu-1\t",
             "café", "   ", "asia", "china", "realms", "server", "servers", "online", "offline",
             "quadrant", "quadrants"}) {
    EXPECT_EQ(read(neither), "- -") << neither;
  }
}

TEST_F(RealmList, TheFirstTextsCountAndFieldsComeBeforeThe24Slots) {
  EXPECT_EQ(id_and_load(virtual_realm(world, "red", "eu-1")), "eu-1 red") << "names do not matter";
  EXPECT_EQ(id_and_load(world.record(0xC0, {{0, "red"}, {8, "eu-1"}, {16, "eu-2"}, {24, "green"}})),
            "eu-1 red");
  // 0xB8 is slot 23, the last one searched; 0xC0 is slot 24.
  EXPECT_EQ(id_and_load(world.record(0xC8, {{0xB8, "eu-1"}, {0xC0, "red"}})), "eu-1 -");

  // The fields give no load, so the slots supply red, but eu-2 cannot replace the id already
  // found.
  const Address dynamic = dynamic_realm(world, "eu-1", "");
  world.set(dynamic, {{0x38, "eu-2"}, {0x40, "red"}});
  EXPECT_EQ(id_and_load(dynamic), "eu-1 red");
}

TEST_F(RealmList, IsKnownByItsShareOfIdsAndLoads) {
  // The score is 1 for each entry that is not null, up to 200, plus 10 for each id and 4 for each
  // load: 5 + 50 + 12 = 67, and 200 + 200 + 80 = 480.
  const std::pair<RealmCounts, std::size_t> cases[] = {
      {{5, 5, 3}, 67},       {{5, 4, 4}, 0},     // five ids
      {{10, 10, 5}, 130},    {{11, 11, 5}, 0},   // a load for every other id
      {{20, 10, 5}, 140},    {{21, 10, 5}, 0},   // an id for every other entry,
      {{41, 20, 10}, 281},   {{41, 19, 10}, 0},  // or else twenty
      {{201, 20, 20}, 480},                      // only 200 entries add to the score
      {{2000, 20, 20}, 480}, {{2001, 20, 20}, 0},
  };
  for (const auto& [counts, expected] : cases) {
    EXPECT_EQ(score(realms(world, counts)), expected)
        << counts.entries << " " << counts.ids << " " << counts.loads;
  }
}

TEST_F(RealmList, MustShowThreeIdsAndALoadInItsFirst32Elements) {
  const auto behind = [&](std::size_t nulls, Addresses elements) {
    elements.insert(elements.begin(), nulls, null);
    return score(elements);
  };
  // Elements 29 to 31 give the three ids; behind 30 nulls just two are left. The nulls add nothing
  // to the score.
  EXPECT_EQ(behind(29, realms(world)), 67U);
  EXPECT_EQ(behind(30, realms(world)), 0U);

  Addresses late_loads = realms(world, {.entries = 6, .ids = 6, .loads = 3});
  // The elements with a load now come last: behind 28 nulls the first of them is element 31,
  // behind 29 it is element 32 and too late.
  std::ranges::reverse(late_loads);
  EXPECT_EQ(behind(28, late_loads), 78U);
  EXPECT_EQ(behind(29, late_loads), 0U);
}

TEST_F(RealmList, TheBetterHasTheHigherScoreThenMoreEntriesThenTheLowerAddress) {
  const auto list = [](std::size_t points, std::size_t entries, std::uint64_t address) {
    return RealmListCandidate{
        .entries = std::vector<RealmEntry>(entries), .array = {address}, .score = points};
  };
  const RealmListCandidate ranked[] = {list(81, 5, 4), list(80, 7, 3), list(80, 6, 1),
                                       list(80, 6, 2)};
  for (const auto& left : ranked) {
    // The array is sorted by rank, so comparing addresses compares ranks, and no candidate is
    // better than itself.
    for (const auto& right : ranked) EXPECT_EQ(is_better_candidate(left, right), &left < &right);
  }
}

}  // namespace
}  // namespace voidharbor::test
