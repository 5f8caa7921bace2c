// The lines and parts of lines that several resource reports have in common.
#pragma once

#include <string>
#include <string_view>

#include "places/galaxy_walk.h"
#include "resources/resource_detail.h"
#include "text/lines.h"

namespace voidharbor {

// "<system name> (<system id>) planetIndex= planet= name="
std::string planet_in_galaxy_text(const PlanetInGalaxy& found, std::string_view name);

std::string planet_class_line(const Object& planet);

// Indented by one level: the manager with its class, or that it is missing.
Lines resource_manager_lines(const Object& manager);

Lines summary_cache_lines(const Object& manager);

// One line for each entry of a summary map. A field that an entry lacks shows as "-", 0 or false.
Lines summary_entry_lines(const ResourceDetails& entries);

}  // namespace voidharbor
