/*
 * Guards one stored Session with a mutex. A caller that wants to use the Session gets it together
 * with the held lock, so no other thread can replace it through the slot until the LockedSession
 * is gone. Attaching happens under the same lock, so two threads cannot both attach to an empty
 * slot.
 */
#include "memory/session_slot.h"

#include <utility>

namespace voidharbor {

void OwnedMutex::lock() {
  mutex_.lock();
  owner_ = std::this_thread::get_id();
}

void OwnedMutex::unlock() {
  // Cleared while the mutex is still held. Done after the release, it could wipe out the id of the
  // next owner.
  owner_ = std::thread::id{};
  mutex_.unlock();
}

void SessionSlot::replace(std::optional<Session> session) {
  const std::lock_guard lock(mutex_);
  session_ = std::move(session);
}

std::expected<void, std::string> SessionSlot::ensure_live(std::string_view image_name) {
  const std::lock_guard lock(mutex_);
  if (session_ && (session_->image_name != image_name || !session_->process->is_running())) {
    // Emptied first, because attach_if_empty leaves a stored Session alone. If the new attach
    // fails, the slot stays empty.
    session_.reset();
  }
  return attach_if_empty(image_name);
}

std::expected<LockedSession, std::string> SessionSlot::lock() {
  std::unique_lock lock(mutex_);
  if (!session_) return std::unexpected("not attached");
  return LockedSession{std::move(lock), *session_};
}

std::expected<LockedSession, std::string> SessionSlot::lock_or_attach(std::string_view image_name) {
  std::unique_lock lock(mutex_);
  if (const auto attached = attach_if_empty(image_name); !attached) {
    return std::unexpected(attached.error());
  }
  return LockedSession{std::move(lock), *session_};
}

// The caller must hold the lock, as this reads and writes the stored Session without taking it.
std::expected<void, std::string> SessionSlot::attach_if_empty(std::string_view image_name) {
  if (session_) return {};
  auto attached = attach_to_process(system_, image_name);
  if (!attached) return std::unexpected(attached.error());
  session_ = std::move(*attached);
  return {};
}

SessionSlot& process_wide_session() {
  // Never destroyed: a worker thread may still be reading when the host exits.
  static SessionSlot& SESSION = *new SessionSlot(native_system());
  return SESSION;
}

}  // namespace voidharbor
