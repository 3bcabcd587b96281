// The iteration studies' own reductions of a run's plot file to tolerance figures: the ILS
// orbit (course angle, width, symmetry, clearances), the ILS level run (angle, width,
// symmetry, structure angle) and the VOR orbit (alignment, roughness/scalloping, bends).
#pragma once

#include <string>

#include "common/shared_state.h"

namespace tessaly {

// Start value of the minima and of the previous trace value: above any real current, so
// the first sample always counts as coming from above.
constexpr float kRunAnalysisStartValue = 1000;

// ILS orbit (positions in degrees, first trace in uA): sngAngle (interpolated 0 crossing
// within +-10 degrees), sngWidth and sngSymmetry from the first +-150 uA sample crossings
// within +-4 degrees, sngClr90/sngClr90At (smallest |uA| above 10 and below 35 degrees),
// sngClr150/sngClr150At (-35 to -10 inclusive). Returns false with `reason` set when the
// file cannot be read, has no unit line or holds a field that is no number.
bool AnalyzeOrbitRunFile(const std::string& path, AnalysisResult& result, std::string& reason);

// ILS level run: sngAngle (first downward 0 crossing), sngWidth and sngSymmetry from the
// +-75 uA crossings, sngStructure (first downward crossing of 190 uA after the first
// sample). Only downward passages count. Fails as AnalyzeOrbitRunFile does.
bool AnalyzeLevelRunFile(const std::string& path, AnalysisResult& result, std::string& reason);

// VOR orbit of the first flight segment: sngVorMean and sngVorAlign (mean bearing error),
// sngVorOrbitRS/sngVorOrbitRSAt (largest |moving average - raw| of the points inside the
// analysis range), sngVorBend/sngVorBendAt (largest |filtered - mean| after resampling to
// 8 points a second). Reads the first flight segment of `list_scenario` (or of the
// current scenario) into state.udtRunSettings first. Returns false with `reason` set when
// any step fails; the fields written before the failure keep their values.
bool AnalyzeVorOrbitFile(const std::string& path, AnalysisResult& result, SharedState& state,
                         const std::string& list_scenario, std::string& reason);

} // namespace tessaly
