/*
 * Checks how attaching picks a process by name, fills in its result and replaces the session kept
 * in the shared slot. The fixture's system supplies the process list and the open error, and
 * counts open handles.
 */
#include "memory/attachment.h"

#include "support/fixtures.h"

namespace voidharbor::test {
namespace {

using Attachment = WorldTest;

TEST_F(Attachment, OpensTheFirstProcessOfThatNameInAnyLetterCase) {
  // The name must match as a whole, so the .bak entry is passed over, and pid 7 wins over 9
  // because it is listed first.
  system.processes = {{1, "Voidharbor.exe.bak"}, {7, "voidharbor.EXE"}, {9, "Voidharbor.exe"}};
  system.admin = true;

  const AttachResult result = attach(slot, std::nullopt);
  EXPECT_TRUE(result.admin);
  EXPECT_TRUE(result.attached);
  EXPECT_EQ(result.pid, 7U);
  EXPECT_EQ(result.message, "attached to Voidharbor.exe pid=7");
  // The message repeats the name that was asked for, not the spelling in the process list.
  EXPECT_EQ(attach(slot, "VOIDHARBOR.EXE").message, "attached to VOIDHARBOR.EXE pid=7");
}

TEST_F(Attachment, AFailureSaysWhyAndDropsTheStoredSession) {
  const struct {
    std::string name;
    std::optional<OpenError> open_error;
    std::string message;
  } cases[] = {
      {"Other.EXE", {}, "Other.EXE not running"},
      {"", {}, " not running"},
      {"Voidharbor.exe", OpenError{true, 5},
       "OpenProcess denied for pid 4242. Run the overlay as Administrator."},
      {"Voidharbor.exe", OpenError{false, 87}, "OpenProcess failed for pid 4242: err=87"},
  };
  for (const auto& expected : cases) {
    system.open_error.reset();
    // Each case begins with a working session; otherwise the checks below could not show that a
    // failed attach drops it and closes its handle.
    ASSERT_TRUE(attach(slot, std::nullopt).attached);
    system.open_error = expected.open_error;

    const AttachResult result = attach(slot, expected.name);
    EXPECT_FALSE(result.attached);
    EXPECT_EQ(result.pid, std::nullopt);
    EXPECT_EQ(result.message, expected.message);
    EXPECT_EQ(error_of(slot.lock()), "not attached");
    EXPECT_EQ(system.open_handles, 0);
  }
}

TEST_F(Attachment, EachAttachStartsAfreshAndEachHandleIsClosedOnce) {
  session().anchors.game = unmapped;
  attach(slot, std::nullopt);
  // The anchor set on the old session must not carry over to the new one.
  EXPECT_EQ(session().anchors.game, std::nullopt);
  EXPECT_EQ(system.open_handles, 1);

  detach(slot);
  detach(slot);
  EXPECT_EQ(system.open_handles, 0);
}

}  // namespace
}  // namespace voidharbor::test
