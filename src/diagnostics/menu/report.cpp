/*
 * Writes a text report on the menu's realms, trying narrow searches before broad ones. It looks
 * for main menus among the windows of the UI roots and, if there are none, among all objects of
 * the menu's class. Each menu's slots and those of its children then go through one RealmSearch,
 * which the last resort, a scan of all arrays, shares. Every stage adds its counts to the same
 * lines, so the report also shows how far the search came.
 */
#include "diagnostics/menu/report.h"

#include <string_view>

#include "diagnostics/menu/field_window.h"
#include "diagnostics/menu/realm_search.h"
#include "layout/hashlink.h"
#include "layout/ui.h"
#include "market/class_finder.h"
#include "memory/arrays.h"
#include "memory/lists.h"
#include "memory/value_scan.h"

namespace voidharbor {
namespace {

constexpr std::size_t max_ui_roots = 4096;
constexpr std::size_t max_windows = 512;
constexpr std::size_t max_examined_windows = 24;
constexpr std::size_t max_shown_window_lists = 32;
constexpr std::size_t max_menus = 16;
constexpr std::size_t max_dumped_menus = 4;
constexpr std::size_t menu_slots = 1024;
constexpr std::size_t child_slots = 128;
constexpr std::size_t max_arrays = 80000;

// A class whose type records have been looked for.
struct ClassSearch {
  // Members are initialised in the order of their declaration, so `session` must stay above
  // `types`, whose lookup uses it.
  ClassSearch(Session& searched, layout::ClassName name, std::string_view label, Lines& lines)
      : session(searched),
        class_name(name),
        types(find_type_pointers_by_class_name(session, name)) {
    add_line(lines, "{}.typePtrs={}", label, types.size());
  }

  // The memory regions are listed anew at each call. The callers return before this when `types`
  // is empty.
  Objects find_objects(std::size_t limit, const std::string& phase) const {
    return find_objects_of_class_by_type_scan(
        session, types, class_name,
        list_readable_regions(*session.process, RegionScope::private_only), limit, {phase});
  }

  Session& session;
  layout::ClassName class_name;
  std::vector<Address> types;
};

// Describes a root's windows, and adds those that are a main menu to `live_menus`.
std::string examine_windows(const Object& root, const Object& list, Objects& live_menus) {
  const Objects windows = read_array_obj_pointers(list, max_windows);
  Lines preview;
  // Up to 512 windows are read and counted in the report, but only the first 24 are examined, so a
  // menu further down the list goes unnoticed.
  for (const Object& window : first(max_examined_windows, windows)) {
    const std::string name = class_name_of(window).value_or("");
    if (name.starts_with(layout::window::ui_prefix)) {
      add_line(preview, "{}:{}", window.address(), name);
    }
    // Two roots can list the same window, and a menu must not be searched or counted twice.
    if (name == layout::main_menu::class_name && !position_in(live_menus, window)) {
      live_menus.push_back(window);
    }
  }
  return format("BaseUI {} windows(+0x{:X})={} class={} len={} uiPreview=[{}]", root.address(),
                layout::base_ui::windows.offset, list.address(), layout::array_obj::class_name,
                windows.size(), join(preview));
}

// The main menus that are open, as opposed to those that only wait for the garbage collector.
Objects find_live_menus(Session& session, Lines& lines) {
  const ClassSearch search(session, layout::base_ui::class_name, "BaseUI", lines);
  if (search.types.empty()) return {};
  const Objects roots = search.find_objects(max_ui_roots, "scan-base-ui");
  add_line(lines, "BaseUI.instances={}", roots.size());

  Objects live_menus;
  Lines window_lists;
  for (const Object& root : roots) {
    if (const Object list = root.get(layout::base_ui::windows).as(layout::array_obj::class_name)) {
      window_lists.push_back(examine_windows(root, list, live_menus));
    }
  }
  // The descriptions are cut off but the count below is not: 40 roots with a window list give 32
  // lines and a count of 40.
  add_lines(lines, first(max_shown_window_lists, window_lists));
  add_line(lines, "BaseUI.windowCandidatesReported={}", window_lists.size());
  return live_menus;
}

// Absent when the game does not even have the class.
std::optional<Objects> choose_menus(Session& session, const Objects& live_menus, Lines& lines) {
  // The lookup comes before the test for live menus, so its count of types is reported in either
  // case.
  const ClassSearch search(session, layout::main_menu::class_name, "MainMenu", lines);
  if (!live_menus.empty()) {
    add_line(lines, "MainMenu.liveWindows={}", live_menus.size());
    return live_menus;
  }
  if (search.types.empty()) {
    lines.push_back("MainMenu class type was not found; keep the game on the main menu and retry");
    return std::nullopt;
  }
  // This may be empty and is still a value: the caller then goes on to the scan of all arrays,
  // whereas nullopt ends the report.
  const Objects menus = search.find_objects(max_menus, "scan-main-menu");
  add_line(lines, "MainMenu.instances={}", menus.size());
  return menus;
}

void search_menu(const Object& menu, RealmSearch& realms) {
  const std::string path = format("menu={}", menu.address());
  // The menu's own slots come before its children, so an array reachable both ways is reported
  // under the shorter path.
  realms.scan_slots_for_realm_arrays(menu, path, menu_slots);
  // Slot 0 is left out because the first word of a HashLink object points to its type. With every
  // other slot filled, the children add 1023 * 128 = 130944 slots to the search of one menu.
  for (std::size_t slot = 1; slot < menu_slots; ++slot) {
    if (const Object child = menu.slot(slot)) {
      realms.scan_slots_for_realm_arrays(child, format("{}.slot{}={}", path, slot, child.address()),
                                         child_slots);
    }
  }
}

void add_menu_dumps(const Objects& menus, Lines& lines) {
  lines.push_back("MainMenu targeted field diagnostics:");
  for (const auto& [index, menu] : indexed(first(max_dumped_menus, menus))) {
    add_line(lines, "  menu[{}]={}", index, menu.address());
    add_lines(lines, dump_field_window(menu), "    ");
  }
}

void search_every_array(Session& session, RealmSearch& realms, Lines& lines) {
  lines.push_back(
      "no scored quadrants.realms ArrayObj found from MainMenu fields; scanning ArrayObj fallback");
  const ClassSearch search(session, layout::array_obj::class_name, "ArrayObj", lines);
  if (search.types.empty()) return;
  const Objects arrays = search.find_objects(max_arrays, "scan-arrayobj");
  add_line(lines, "ArrayObj.instances.scanned={}", arrays.size());
  // Nothing is followed from these arrays; each is scored as it stands, with its own address for a
  // path.
  for (const Object& array : arrays) {
    realms.push_realm_candidate(array, format("fallback={}", array.address()));
  }
}

Lines realm_lines(const std::optional<RealmListCandidate>& list) {
  if (!list) return {"no scored quadrant ArrayObj found"};
  Lines lines{format("best.realms={} len={} ids={} loads={} score={} path={}", list->array,
                     list->length, list->ids, list->loads, list->score, list->path)};
  // Only entries with an id are printed and numbered. Of three entries where the second has no id,
  // the first becomes 001 and the third 002.
  std::size_t number = 0;
  for (const auto& [id, load, object] : list->entries) {
    if (id) {
      add_line(lines, "{:03}. {}{} obj={}", ++number, *id, load ? " load=" + *load : "", object);
    }
  }
  return lines;
}

}  // namespace

Lines menu_quadrants_report(Session& session) {
  Lines lines;
  const Objects live_menus = find_live_menus(session, lines);
  const auto menus = choose_menus(session, live_menus, lines);
  if (!menus) return lines;

  RealmSearch realms;
  for (const Object& menu : *menus) search_menu(menu, realms);
  if (!realms.best()) {
    add_menu_dumps(*menus, lines);
    // An open menu has been searched itself, so the costly scan is kept for the case where only
    // closed menus, or none, were at hand.
    if (live_menus.empty()) {
      search_every_array(session, realms, lines);
    } else {
      lines.push_back("live MainMenu found; skipped broad ArrayObj fallback");
    }
  }
  // The best candidate is asked for again here, since the scan of all arrays may have found one
  // after the test above.
  add_lines(lines, realm_lines(realms.best()));
  return lines;
}

}  // namespace voidharbor
