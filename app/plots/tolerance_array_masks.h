// The array-tolerance masks of a signal-strength orbit (upper limits against azimuth) and
// the out-of-tolerance list: the azimuth ranges where the trace exceeds the mask, each
// with its worst excess, as shown in the results panel and kept in the ".oot" file.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "plots/tolerance_strokes.h"

namespace tessaly {

struct MaskBreakpoint {
  float sngAzimuthDeg = 0;
  float sngLimitDb = 0;
};

// The mask of analysis codes 5 to 10 (Medium-Ap SF, Medium-Ap DF and Wide-Ap DF, each for
// CSB and SBO), breakpoints joined by straight lines; empty for any other code.
const std::vector<MaskBreakpoint>& ArrayToleranceMask(uint8_t bytAnalysisCat);

struct OutOfToleranceList {
  bool blnCompleted = false;   // false for an axis other than 1 or 2
  std::string strList;         // Windows-1252 text
  ToleranceStrokes udtStrokes; // the mask, clipped to the axis range
};

// Judges samples 0 .. count - 1 (X azimuth in degrees) against the mask of
// bytAnalysisCat. On a dB axis (unit code 3) the limits stand as they are, otherwise they
// become amplitude ratios 10^(L/20). The mask is clipped to X dblXLeft .. dblXRight and Y
// dblYTop(axis) .. dblYBottom(axis).
OutOfToleranceList ListOutOfToleranceRanges(const std::vector<float>& X,
                                            const std::vector<float>& Y, int32_t count,
                                            const SharedState& state, uint8_t bytAxis);

// Replaces "<folder of strPtsFile>/<its name before the first dot>.oot" with the list as
// its only line (CR LF). Returns an empty text, or what went wrong.
std::string WriteOutOfToleranceFile(const std::string& strPtsFile, const std::string& strList);

} // namespace tessaly
