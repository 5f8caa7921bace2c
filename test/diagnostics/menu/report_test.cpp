/*
 * Checks the whole menu report. It follows BaseUI objects to their windows, searches the live
 * MainMenu windows for the best realm list, or the menus found by class when none is live, and
 * prints the realms that have an id. If no list turns up, it dumps menu fields and, without a live
 * menu, scores the arrays of the game. The counts printed on the way belong to the expected text,
 * so the objects a test creates, and their order, matter.
 */
#include "diagnostics/menu/report.h"

#include "support/fixtures.h"
#include "world/menu.h"

namespace voidharbor::test {
namespace {

constexpr auto no_class =
    "MainMenu class type was not found; keep the game on the main menu and retry";
constexpr auto diagnostics = "MainMenu targeted field diagnostics:";
constexpr auto fallback =
    "no scored quadrants.realms ArrayObj found from MainMenu fields; scanning ArrayObj fallback";
constexpr auto no_list = "no scored quadrant ArrayObj found";

class MenuReport : public WorldTest {
 protected:
  Lines report() { return menu_quadrants_report(session()); }

  // Makes a user interface with these windows, and gives its line up to the length.
  std::string open(const Addresses& windows) {
    // Each call adds another BaseUI to the fake game and so raises BaseUI.instances.
    const Address list = world.array(windows);
    return format("BaseUI {} windows(+0x40)={} class=hl.types.ArrayObj ", base_ui(world, list),
                  list);
  }

  static Lines dump_of_empty_menu(std::size_t index, Address menu) {
    Lines lines{format("  menu[{}]={}", index, menu), "    field window +0x260..+0x620"};
    for (int offset = 0x260; offset < 0x620; offset += 8) {
      add_line(lines, "    +{} raw=0x0000000000000000", offset);
    }
    return lines;
  }
};

TEST_F(MenuReport, AsksForTheMainMenuWhenTheGameHasNoSuchClass) {
  // A good list exists, but without the class no search for it begins.
  realm_list(world);
  EXPECT_THAT(report(), ElementsAre("BaseUI.typePtrs=0", "MainMenu.typePtrs=0", no_class));
}

TEST_F(MenuReport, NumbersTheRealmsOfALiveMenuThatHaveAnId) {
  // Six elements are not null, five have an id and four a load: 6 + 50 + 16 = 72. The one with
  // black but no id counts as a load and gets no number.
  const Addresses entries{
      virtual_realm(world, "eu-1", "red"),   null,
      dynamic_realm(world, "eu-2", "green"), plain_realm(world, "", "black"),
      plain_realm(world, "eu-3", ""),        plain_realm(world, "eu-4", "yellow"),
      plain_realm(world, "eu-5", ""),
  };
  const Address list = world.array(entries);
  // 0x260 / 8 = 76, the slot named in the path.
  const Address menu = main_menu(world, {{0x260, list}});
  // With 30 + 300 + 120 = 450 points this list would win if its menu were searched.
  main_menu(world, {{0x260, realm_list(world, {30, 30, 30})}});  // closed, and so not searched
  const Address chat = world.object("ui.Chat", 8);
  // The preview leaves out null and the class under uix, and shows the repeated menu twice, while
  // liveWindows counts it once.
  const std::string ui = open({chat, null, world.object("uix.Other", 8), menu, menu});

  EXPECT_EQ(
      report(),
      (Lines{
          "BaseUI.typePtrs=1",
          "BaseUI.instances=1",
          ui + format("len=5 uiPreview=[{0}:ui.Chat, {1}:ui.win.menu.MainMenu, "
                      "{1}:ui.win.menu.MainMenu]",
                      chat, menu),
          "BaseUI.windowCandidatesReported=1",
          "MainMenu.typePtrs=1",
          "MainMenu.liveWindows=1",
          format("best.realms={} len=7 ids=5 loads=4 score=72 path=menu={}.slot76", list, menu),
          format("001. eu-1 load=red obj={}", entries[0]),
          format("002. eu-2 load=green obj={}", entries[2]),
          format("003. eu-3 obj={}", entries[4]),
          format("004. eu-4 load=yellow obj={}", entries[5]),
          format("005. eu-5 obj={}", entries[6]),
      }));
}

TEST_F(MenuReport, Searches1024SlotsOfTheMenuAndThen128OfWhatEachPointsAt) {
  const Address list = realm_list(world);
  // Slot 128 is one past the last slot searched in the panel.
  const Address panel = world.record(0x408, {{128 * 8, list}});
  const Address menu = main_menu(world, {{1023 * 8, panel}});
  world.record(8, {{0, list}});  // where slot 1024 would be
  open({menu});
  EXPECT_EQ(report().back(), no_list);

  world.put(panel + 127 * 8, list);
  EXPECT_THAT(report().at(6), EndsWith(format(" path=menu={}.slot1023={}.slot127", menu, panel)));

  // Slot 1 leads to the list through the panel, but the menu's own slots are gone through first,
  // so the direct path wins.
  world.set(menu, {{8, panel}, {1023 * 8, list}});
  EXPECT_THAT(report().at(6), EndsWith(format(" path=menu={}.slot1023", menu)));
}

TEST_F(MenuReport, Examines24WindowsOfAtMost512AndShows32Lists) {
  const Address shown = main_menu(world), unshown = main_menu(world), missed = main_menu(world);
  Addresses windows(512);
  // Element 23 is the 24th and last window examined.
  windows[23] = shown;
  windows[24] = missed;
  // With a proxy in place of the array, this one counts among the 34 instances but not among the
  // 33 candidates.
  base_ui(world, world.proxy({missed}));

  // A braced list is evaluated from left to right, so the two BaseUI objects are created in the
  // order in which their lines are expected.
  Lines expected{"BaseUI.typePtrs=1", "BaseUI.instances=34",
                 open(windows) + format("len=512 uiPreview=[{}:ui.win.menu.MainMenu]", shown),
                 open(Addresses(513, missed)) + "len=0 uiPreview=[]"};
  for (int i = 0; i < 30; ++i) expected.push_back(open({}) + "len=0 uiPreview=[]");
  // This 33rd list gets no line of its own, yet its windows are examined: unshown becomes the
  // second live menu.
  open({unshown, shown});
  add_lines(expected, {"BaseUI.windowCandidatesReported=33", "MainMenu.typePtrs=1",
                       "MainMenu.liveWindows=2", diagnostics});
  add_lines(expected, dump_of_empty_menu(0, shown));
  add_lines(expected, dump_of_empty_menu(1, unshown));
  add_lines(expected, {"live MainMenu found; skipped broad ArrayObj fallback", no_list});

  // A scan of the arrays would find this list, so the expected text also proves that no scan took
  // place.
  realm_list(world);
  EXPECT_EQ(report(), expected);
}

TEST_F(MenuReport, ALiveMenuCountsThoughItsClassCannotBeFoundByName) {
  const Address menu = main_menu(world, {{0x260, realm_list(world)}});
  open({menu});
  world.put(world.word(menu), 21);  // a struct has a name, but the search accepts only classes

  EXPECT_THAT(report(), IsSupersetOf({"MainMenu.typePtrs=0", "MainMenu.liveWindows=1"}));
}

TEST_F(MenuReport, WithoutALiveMenuItSearchesEveryMenu) {
  main_menu(world, {{0x260, realm_list(world)}});
  // The score is 200 for the capped entries, 10000 for the ids and 4000 for the loads.
  const Addresses entries = realms(world, {1000, 1000, 1000});
  const Address list = world.array(entries);
  const Address menu = main_menu(world, {{0x260, list}});
  base_ui(world, null);

  Lines expected{
      "BaseUI.typePtrs=1",
      "BaseUI.instances=1",
      "BaseUI.windowCandidatesReported=0",
      "MainMenu.typePtrs=1",
      "MainMenu.instances=2",
      format("best.realms={} len=1000 ids=1000 loads=1000 score=14200 path=menu={}.slot76", list,
             menu),
  };
  for (std::size_t number = 1; number <= 1000; ++number) {
    // The number is padded to at least three digits, so 1000 takes four.
    add_line(expected, "{0:03}. realm-{0} load=green obj={1}", number, entries[number - 1]);
  }
  EXPECT_EQ(report(), expected);
}

TEST_F(MenuReport, DumpsFourOf16ClosedMenusBeforeItFallsBack) {
  Lines expected{"BaseUI.typePtrs=0", "MainMenu.typePtrs=1", "MainMenu.instances=16", diagnostics};
  // The seventeenth menu goes past the limit of 16 instances expected above.
  for (std::size_t index = 0; index < 17; ++index) {
    const Address menu = main_menu(world);
    if (index < 4) add_lines(expected, dump_of_empty_menu(index, menu));
  }
  add_lines(expected, {fallback, "ArrayObj.typePtrs=0", no_list});

  EXPECT_EQ(report(), expected);
}

TEST_F(MenuReport, TheFallbackScoresEveryArrayOfTheGame) {
  world.type("ui.win.menu.MainMenu");
  // Without loads the array is scanned but rejected.
  realm_list(world, {.loads = 0});
  Lines expected{
      "BaseUI.typePtrs=0",  "MainMenu.typePtrs=1", "MainMenu.instances=0", diagnostics, fallback,
      "ArrayObj.typePtrs=1"};
  Lines in_vain = expected;
  add_lines(in_vain, {"ArrayObj.instances.scanned=1", no_list});
  EXPECT_EQ(report(), in_vain);

  const Address entry = plain_realm(world, "eu-1", "red");
  // One entry repeated five times counts five times: 5 + 50 + 20 = 75, which beats the 67 of the
  // list made next.
  const Address list = world.array(Addresses(5, entry));
  realm_list(world);
  expected.push_back("ArrayObj.instances.scanned=3");
  add_line(expected, "best.realms={0} len=5 ids=5 loads=5 score=75 path=fallback={0}", list);
  for (int i = 1; i <= 5; ++i) add_line(expected, "00{}. eu-1 load=red obj={}", i, entry);
  EXPECT_EQ(report(), expected);
}

}  // namespace
}  // namespace voidharbor::test
