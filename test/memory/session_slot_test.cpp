/*
 * Checks when a slot keeps its attached session, when it replaces it, and which thread is told
 * that the lock is held. Counting open handles shows that a replaced session is also closed.
 */
#include "memory/session_slot.h"

#include <future>

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

class Slot : public WorldTest {
 protected:
  // This marks the session attached at the start. A new session lacks the mark, which is how
  // `session_was_kept` tells the two apart.
  Slot() { session().anchors.game = unmapped; }
  bool session_was_kept() { return slot.lock()->session.anchors.game.has_value(); }
};

TEST_F(Slot, ALiveSessionIsKeptOnlyForExactlyItsName) {
  EXPECT_TRUE(slot.ensure_live("Voidharbor.exe"));
  EXPECT_TRUE(session_was_kept());

  // A name that differs in case still finds the process, but through a new session.
  EXPECT_TRUE(slot.ensure_live("voidharbor.exe"));
  EXPECT_FALSE(session_was_kept());
  EXPECT_EQ(system.open_handles, 1);

  EXPECT_EQ(error_of(slot.ensure_live("Other.exe")), "Other.exe not running");
  EXPECT_EQ(system.open_handles, 0);
}

TEST_F(Slot, AGameThatHasExitedIsNoticedOnlyByThoseWhoAskForALiveOne) {
  system.running = false;
  system.processes = {{77, "Voidharbor.exe"}};
  // The old pid comes back although the process has ended and the name differs: an attached
  // session is handed out unchecked.
  EXPECT_EQ(slot.lock_or_attach("Other.exe").value().session.pid, 4242U);

  EXPECT_TRUE(slot.ensure_live("Voidharbor.exe"));
  EXPECT_EQ(session().pid, 77U);
  EXPECT_FALSE(session_was_kept());
  EXPECT_EQ(system.open_handles, 1);
}

TEST_F(Slot, OnlyTheThreadThatHoldsTheLockIsToldSo) {
  const auto asked_elsewhere = [&] {
    // The question runs on another thread while this one waits for the answer, so it must not wait
    // for the lock itself, or the test would hang.
    return std::async(std::launch::async, [&] { return slot.held_by_this_thread(); }).get();
  };
  {
    const auto locked = slot.lock();
    EXPECT_TRUE(slot.held_by_this_thread());
    EXPECT_FALSE(asked_elsewhere());
  }
  EXPECT_FALSE(slot.held_by_this_thread());
}

}  // namespace
}  // namespace voidharbor::test
