// Ships, and the pieces that they are built of.
#pragma once

#include <string>
#include <vector>

#include "world/world.h"

namespace voidharbor::test {

struct Piece {
  std::int32_t id = 0;
  std::uint64_t guid = 0;
  std::uint64_t module_guid = 0;
  std::uint64_t material_guid = 0;
  std::int32_t variant = 0;
  std::int32_t primary_color = 0;
  std::int32_t secondary_color = 0;
  std::int32_t options = 0;
  std::vector<std::int32_t> links;
  // Only a count: piece() makes a list of that many null addresses, so 3 gives a list of length 3
  // with no patch behind it. The same goes for module_patches, and for decals and groups in
  // ShipData.
  std::size_t patches = 0;
  std::size_t module_patches = 0;
  Vec3 position{};
  Vec3 rotation{};
  Vec3 sub_translation{};
  Vec3 sub_rotation{};
};

Address piece(World& world, const Piece& piece);

struct ShipData {
  std::string name;
  std::string kind;
  std::int32_t version = 0;
  Addresses pieces;
  std::size_t decals = 0;
  std::size_t groups = 0;
};

Address ship_data(World& world, const ShipData& data);

struct Ship {
  Address data;
  Address storage;
  Address system;
  Address planet;
  // Written into the ship itself as three doubles, from 0xB0 up to 0xC8, whereas a piece points to
  // a separate object for each vector.
  Vec3 position{};
  std::string mode;
  Addresses skills;
  Addresses more_skills;
  std::int32_t modules = 0;
  std::int32_t systems = 0;
};

Address ship(World& world, const Ship& ship);
Address skill(World& world, const std::string& name);

}  // namespace voidharbor::test
