/*
 * Holds one decoded resource entry in a form that different sources can fill in part.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "layout/field.h"

namespace voidharbor {

// One resource of a planet. Which members are set depends on its `source`.
struct ResourceDetail {
  // A view that owns no text, so it must point to something that outlives the entry, such as a
  // string literal.
  std::string_view source;
  std::vector<std::int32_t> summary_poi_indexes;
  std::optional<std::string> id;
  std::optional<Guid64> guid64;
  std::optional<std::int32_t> resource_index;
  std::optional<double> amount;
  std::optional<std::int32_t> raw_summary_value;
  std::optional<std::int32_t> summary_count;
  std::optional<std::int32_t> summary_packed_high;
  std::optional<bool> summary_in_night;
  std::optional<bool> summary_in_day;
  std::optional<bool> summary_outside_poi;
  std::optional<std::string> diagnostic;
};

using ResourceDetails = std::vector<ResourceDetail>;

}  // namespace voidharbor
