// A whole game, with something for every reader and report to find.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "world/game.h"

namespace voidharbor::test {

struct Scene {
  Game game;

  // All in System 0. The player starts on the home planet, the only one with a discovery record.
  Address home_planet;
  Address unexplored_planet;
  Address station;

  // The objects that tests need to know the address of.
  std::map<std::string, Address> addresses;
  Address named(const std::string& name, Address address) { return addresses[name] = address; }

  // What can happen in the game afterwards. They refer to the World.
  std::map<std::string, std::function<void()>> events;
};

// `large` gives the sizes of a long-played game, for the benchmark.
enum class SceneSize { small, large };

Scene build_scene(World& world, SceneSize size = SceneSize::small);

// The steps of build_scene, each in a file of its own.
void add_galaxy(World& world, Scene& scene, SceneSize size);
void add_company(World& world, Scene& scene, SceneSize size);
void add_market(World& world, Scene& scene, SceneSize size);
void add_menu(World& world, Scene& scene);

// Regions of 2 MiB that look like a heap and hold no object: zeros, pointers, small integers,
// noise.
void add_filler(World& world, std::size_t mebibytes);

}  // namespace voidharbor::test
