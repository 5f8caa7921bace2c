// The exports attach, detach and isAdmin.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "memory/session_slot.h"

namespace voidharbor {

struct AttachResult {
  bool admin = false;
  bool attached = false;
  std::optional<std::uint32_t> pid;
  std::optional<std::string> message;  // always set; optional so that its key follows `pid`
};

// Drops the stored Session even when the new attachment fails.
AttachResult attach(SessionSlot& slot, const std::optional<std::string>& process_name);

void detach(SessionSlot& slot);

bool is_admin(const System& system);

}  // namespace voidharbor
