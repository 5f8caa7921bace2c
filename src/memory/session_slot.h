// The one lock of the add-on, and the three ways into the Session that it guards.
#pragma once

#include <atomic>
#include <expected>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "memory/session.h"

namespace voidharbor {

// A mutex that can tell a thread that it is about to wait for itself.
class OwnedMutex {
 public:
  void lock();
  void unlock();
  bool held_by_this_thread() const { return owner_ == std::this_thread::get_id(); }

 private:
  std::mutex mutex_;
  std::atomic<std::thread::id> owner_;
};

// The Session, held for as long as this lives.
struct LockedSession {
  std::unique_lock<OwnedMutex> lock;
  Session& session;
};

// Holds at most one Session. Every operation waits for the lock, so none may be called by a
// thread that already holds it.
class SessionSlot {
 public:
  explicit SessionSlot(const System& system) : system_(system) {}

  const System& system() const { return system_; }
  bool held_by_this_thread() const { return mutex_.held_by_this_thread(); }

  // Drops the stored Session, if any, and stores this one.
  void replace(std::optional<Session> session);

  // Keeps the stored Session only if it was opened under exactly this name and its process still
  // runs; otherwise attaches anew.
  std::expected<void, std::string> ensure_live(std::string_view image_name);

  // Fails when no Session is stored, as after another thread's detach.
  std::expected<LockedSession, std::string> lock();

  // Takes a stored Session as it is, without asking whose it is or whether it still runs.
  std::expected<LockedSession, std::string> lock_or_attach(
      std::string_view image_name = default_image_name);

 private:
  std::expected<void, std::string> attach_if_empty(std::string_view image_name);

  const System& system_;
  OwnedMutex mutex_;
  std::optional<Session> session_;
};

// The slot that all threads of the host share.
SessionSlot& process_wide_session();

}  // namespace voidharbor
