/*
 * Attaches to a process by image name and keeps the resulting session in the caller's slot, which
 * is emptied if the attempt fails.
 */
#include "memory/attachment.h"

#include <utility>

namespace voidharbor {

AttachResult attach(SessionSlot& slot, const std::optional<std::string>& process_name) {
  const std::string_view image_name = image_name_or_default(process_name);
  const bool admin = is_admin(slot.system());

  auto session = attach_to_process(slot.system(), image_name);
  if (!session) {
    detach(slot);
    return {.admin = admin, .attached = false, .message = session.error()};
  }

  // The pid is copied out first, because the next line moves the session into the slot.
  const std::uint32_t pid = session->pid;
  slot.replace(std::move(*session));
  return {
      .admin = admin,
      .attached = true,
      .pid = pid,
      .message = format("attached to {} pid={}", image_name, pid),
  };
}

void detach(SessionSlot& slot) { slot.replace(std::nullopt); }

bool is_admin(const System& system) { return system.is_admin(); }

}  // namespace voidharbor
