// Localizer orbits and glide-slope level runs judged by where the CDI trace (uA) crosses
// its levels: the course (or path) angle at 0 uA, the width between the +-150 (or +-75) uA
// crossings, the symmetry, and the clearance (or the 190 uA angle).
#pragma once

#include <cstdint>
#include <vector>

#include "common/shared_state.h"
#include "plots/tolerance_strokes.h"

namespace tessaly {

struct CrossingEvaluation {
  // false: nothing judged (a slot or trace the orbit does not judge, no course crossing,
  // a course crossing on the first or last point, more crossings than are held); the
  // result record is then untouched and nothing is drawn.
  bool blnCompleted = false;
  ToleranceStrokes udtStrokes;
};

// Orbit, X azimuth in degrees: course angle, width, symmetry and the smallest |CDI| of the
// 90 Hz and 150 Hz clearance sectors (10 to 35 degrees either side), with the grey
// clearance limits (mirrored for a falling course) and magenta markers at the minima.
CrossingEvaluation EvaluateLocalizerOrbit(const std::vector<float>& sngX,
                                          const std::vector<float>& sngY, int32_t lngCount,
                                          AnalysisResult& udtResult, const SharedState& state,
                                          uint8_t bytSlot);

// Level run, X elevation in degrees: the first crossings between 1 and 4 degrees give the
// path angle, width, symmetry and the 190 uA angle, with green and magenta markers.
CrossingEvaluation EvaluateGlideSlopeLevelRun(const std::vector<float>& sngX,
                                              const std::vector<float>& sngY, int32_t lngCount,
                                              AnalysisResult& udtResult);

} // namespace tessaly
