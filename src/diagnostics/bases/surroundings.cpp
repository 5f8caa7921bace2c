/*
 * Supplies the reports on bases with the player's companies, a list without repeats, and a search
 * of the planet's fields for lists that hold bases.
 */
#include "diagnostics/bases/surroundings.h"

#include "layout/base.h"
#include "layout/player.h"
#include "memory/arrays.h"

namespace voidharbor {
namespace {

constexpr layout::Window planet_search{0, 2048 * layout::word_size};
constexpr std::size_t max_list_length = 2048;

}  // namespace

PlayerCompanies::PlayerCompanies(const Object& player)
    : corpo(player.get(layout::player::corpo)),
      profile_corpo(player.get(layout::player::profile).get(layout::profile::corpo)) {}

// The set decides and the list follows, so both hold the same objects. Identity is the address
// alone.
bool DistinctObjects::add(const Object& object) {
  const bool is_new = seen_.insert(object.address()).second;
  if (is_new) list_.push_back(object);
  return is_new;
}

std::vector<NestedBases> find_planet_nested_bases(const Object& planet) {
  std::vector<NestedBases> found;
  for (const PointerField& holder : pointers_in(planet, planet_search)) {
    const Objects elements = read_array_proxy_pointers(holder.target, max_list_length);
    const Objects bases = of_class(elements, layout::base::class_name);
    // The length covers all elements: a list of 5 with 2 bases gives length 5 and 2 bases.
    if (!bases.empty()) found.push_back({holder, elements.size(), bases});
  }
  return found;
}

}  // namespace voidharbor
