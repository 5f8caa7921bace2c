#pragma once

#include <cstddef>

#include "layout/galaxy.h"
#include "memory/arrays.h"

namespace voidharbor {

// The recipes by which resources are placed on a planet, from its data record.
inline Objects read_recipe_list(const Object& planet_data) {
  constexpr std::size_t max_recipes = 500;
  return read_array_elements(planet_data.get(layout::planet_data::recipes), max_recipes);
}

}  // namespace voidharbor
