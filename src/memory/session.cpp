/*
 * Finds the game by its image name, opens it and returns a Session whose region table is already
 * filled. A game that is not running or cannot be opened comes back as a text for the caller.
 */
#include "memory/session.h"

#include <algorithm>
#include <utility>

#include "text/strings.h"

namespace voidharbor {
namespace {

std::string open_failure_text(std::uint32_t pid, OpenError error) {
  if (error.access_denied) {
    return format("OpenProcess denied for pid {}. Run the overlay as Administrator.", pid);
  }
  return format("OpenProcess failed for pid {}: err={}", pid, error.code);
}

}  // namespace

std::expected<Session, std::string> attach_to_process(const System& system,
                                                      std::string_view image_name) {
  // Has to come before the open, because Windows checks this privilege when a process handle is
  // requested.
  system.enable_debug_privilege();

  const std::vector<ProcessEntry> processes = system.list_processes();
  const auto game = std::ranges::find_if(processes, [&](const ProcessEntry& entry) {
    return equals_ignoring_case(entry.image_name, image_name);
  });
  if (game == processes.end()) return std::unexpected(format("{} not running", image_name));

  auto process = system.open(game->pid);
  if (!process) return std::unexpected(open_failure_text(game->pid, process.error()));

  // The name is stored as requested, not as the system lists it, since SessionSlot::ensure_live
  // compares it letter for letter with the next request.
  Session session{
      .process = std::move(*process),
      .pid = game->pid,
      .image_name = std::string(image_name),
  };
  refresh_region_table(session);
  return session;
}

void refresh_region_table(Session& session) {
  // The table is a snapshot: what the game allocates or frees later shows only after another call.
  session.region_table = list_readable_regions(*session.process, RegionScope::all);
}

}  // namespace voidharbor
