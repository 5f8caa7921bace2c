// The export verifyOffsets: do this build's offsets still fit the running game?
#pragma once

#include "memory/session_slot.h"
#include "text/lines.h"

namespace voidharbor {

struct VerifyOffsetsResult {
  bool ok = false;  // the anchor search succeeded; a broken player chain shows only in `lines`
  Lines lines;
};

VerifyOffsetsResult verify_offsets(SessionSlot& slot);

}  // namespace voidharbor
