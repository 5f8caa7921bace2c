/*
 * Gives the attach and offset-check results their JavaScript keys: each string is the name script
 * reads, paired with the C++ member that supplies the value.
 */
#pragma once

#include "anchors/verify_offsets.h"
#include "js/shape.h"
#include "memory/attachment.h"

namespace voidharbor::js {

template <>
inline constexpr auto shape<AttachResult> = Shape{
    Key{"admin", &AttachResult::admin},
    Key{"attached", &AttachResult::attached},
    Key{"pid", &AttachResult::pid},
    Key{"message", &AttachResult::message},
};

template <>
inline constexpr auto shape<VerifyOffsetsResult> = Shape{
    Key{"ok", &VerifyOffsetsResult::ok},
    Key{"lines", &VerifyOffsetsResult::lines},
};

}  // namespace voidharbor::js
