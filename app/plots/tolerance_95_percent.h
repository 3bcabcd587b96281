// The 95 % rule of a localizer approach: points at or above 100 % of their zone tolerance
// are out of tolerance, windows of 7089 ft are laid around their clusters, and the course
// passes when inside every window the out-of-tolerance points span no more than 354 ft.
#pragma once

#include <cstdint>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

struct ToleranceWindow {
  double dblXlo = 0, dblXhi = 0; // ft
};

struct IlsZonesVerdict {
  bool blnCompleted = false;              // false: stopped with bytPass95 unchanged
  std::vector<float> sngPercent;          // percent of its zone tolerance, per evaluated point
  std::vector<double> dblOutOfToleranceX; // ft, in flight order
  std::vector<ToleranceWindow> udtWindows;
  double dblFeetToXUnit = 0; // k: feet back to the caller's X unit, for drawing
};

// Evaluates points X(i + bytFirst), Y(i + bytFirst), i = 0 to lngCount - 1, against the
// references in udtResult (sngAlignment, sngZone4Mean, sngZone5Mean) and writes bytPass95.
// bytXUnit: 0 feet, 1 metres, 2 nmi, 4 km; 255 is replaced by the plot's X unit in the
// caller's variable. An offset course switches bytAnalysisCat to 1 at its first zone-2
// point. Reads the offset label through OffsetLabelVisible().
IlsZonesVerdict EvaluateIlsZones(const std::vector<float>& X, const std::vector<float>& Y,
                                 int32_t lngCount, AnalysisResult& udtResult, uint8_t& bytXUnit,
                                 uint8_t bytFirst, SharedState& state);

} // namespace tessaly
