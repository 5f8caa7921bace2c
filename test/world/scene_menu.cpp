// The scene's main menu. It stays open whatever the game does, so that no test has to open it.
#include "world/menu.h"
#include "world/scene.h"

namespace voidharbor::test {

void add_menu(World& world, Scene& scene) {
  const Addresses entries{
      virtual_realm(world, "orion-1", "green"), dynamic_realm(world, "orion-2", "yellow"),
      plain_realm(world, "orion-3", "red"),     plain_realm(world, "Offline", "black"),
      virtual_realm(world, "lyra_eu", ""),      dynamic_realm(world, "lyra_us", "green"),
  };
  for (std::size_t i = 0; i < entries.size(); ++i) {
    scene.named(format("realm{}", i), entries[i]);
  }

  const Address list = scene.named("realmList", world.array(entries));
  const Address quadrant = scene.named("menuQuadrant", wrapped(world, "realms", list));
  const Address data = scene.named("menuData", wrapped(world, "quadrants", quadrant));
  const Address menu = scene.named("mainMenu", main_menu(world, {{0x2A0, data}}));
  const Address windows = scene.named("menuWindows", world.array({menu}));
  scene.named("menuUi", base_ui(world, windows));
}

}  // namespace voidharbor::test
