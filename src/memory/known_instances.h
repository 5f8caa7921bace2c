// The game's instanced places: docks, warehouses, intelligence centres and the like.
#pragma once

#include <optional>
#include <string_view>

#include "layout/field.h"

namespace voidharbor {

struct KnownInstance {
  Guid64 guid;
  std::string_view code_name;
  std::string_view display_name;
};

std::optional<KnownInstance> lookup_known_instance(Guid64 guid);

}  // namespace voidharbor
