#pragma once

#include "memory/object.h"

namespace voidharbor {

// The record of what the player has discovered on this planet, or an empty Object. It is found by
// a scan of private memory for the planet's address. A record is remembered for as long as it
// holds; a failure is not, since the game may make the record at any time.
Object find_discovery_record(const Object& planet);

}  // namespace voidharbor
