/*
 * Gives scan progress its JavaScript keys; percent is a stored member, not worked out here from
 * scannedBytes and totalBytes, so the filler of the record keeps them in step.
 */
#pragma once

#include "js/shape.h"
#include "memory/progress.h"

namespace voidharbor::js {

template <>
inline constexpr auto shape<ScanProgress> = Shape{
    Key{"active", &ScanProgress::active},
    Key{"phase", &ScanProgress::phase},
    Key{"percent", &ScanProgress::percent},
    Key{"scannedBytes", &ScanProgress::scanned_bytes},
    Key{"totalBytes", &ScanProgress::total_bytes},
    Key{"regionsScanned", &ScanProgress::regions_scanned},
    Key{"totalRegions", &ScanProgress::total_regions},
    Key{"hits", &ScanProgress::hits},
    Key{"detail", &ScanProgress::detail},
};

}  // namespace voidharbor::js
