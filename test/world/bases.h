// Space bases, and what they are built of.
#pragma once

#include <string>

#include "world/world.h"

namespace voidharbor::test {

// The storage and the tank are addresses, so storage() or fluid_tank() has to run before the
// building that refers to them is made.
struct Building {
  // A view, not a copy: the text behind it must live as long as the Building is used, as a literal
  // does.
  std::string_view class_name = "ent.b.Warehouse";
  std::string state;
  Vec3 position{};
  Address storage;
  Address tank;
};

Address building(World& world, const Building& building);

// The content is a plain 64-bit number, where Connector and DroneRoute name their item by its
// address.
struct Tank {
  std::uint64_t content = 0;
  std::int32_t capacity = 0;
  std::int32_t quantity = 0;
};

Address fluid_tank(World& world, const Tank& tank);
Address foundation(World& world, Vec3 position);

struct Connector {
  Address from;
  Address to;
  Address item;
  Vec3 from_position{};
  Vec3 to_position{};
};

Address connector(World& world, const Connector& connector);

struct DroneRoute {
  Address from;
  Address to;
  Address item;
  double deploy_time = 0;
  std::int32_t transfer_index = 0;
};

Address drone_route(World& world, const DroneRoute& route);

// Holds addresses only, so the buildings, foundations, connectors and drone routes are made first
// and the base last.
struct Base {
  std::string name;
  Address owner;
  Address system;
  Address planet;
  Vec3 position{};
  Addresses buildings;
  Addresses foundations;
  Addresses connectors;
  Addresses drone_routes;
  double abandoned_time = 0;
  std::int32_t xp_claimed = 0;
  std::int32_t xp_total = 0;
  double craft_time = 0;
};

// Neither its owner nor its planet lists the new base.
Address space_base(World& world, const Base& base);
void set_loaded_bases(World& world, Address planet, const Addresses& bases);

}  // namespace voidharbor::test
