#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "memory/session.h"

namespace voidharbor {

// The options object of scanSnapshot, scanLifecycle and scanLocation.
struct SnapshotOptions {
  std::optional<std::string> process_name;

  std::string_view image_name() const { return image_name_or_default(process_name); }
};

}  // namespace voidharbor
