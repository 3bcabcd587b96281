// Extremes, swings and a first-order low-pass of a trace, offered beside the evaluations
// for traces of any kind.
#pragma once

#include <cstdint>
#include <vector>

#include "common/shared_state.h"
#include "plots/plot_trace_model.h"

namespace tessaly {

// The largest Y of samples 0 .. intCount - 1 above 0 (0 when none is), its X into
// sngXAtMax (unchanged when none is).
float TraceMaximum(const std::vector<float>& sngY, const std::vector<float>& sngX, float& sngXAtMax,
                   int32_t intCount);

// The signed Y of largest magnitude (0 when none), its X into sngXAtPeak. Samples are
// examined only while sngXAtPeak is below 999999, and with "Restrict Analysis to Between"
// only those strictly between dblRestrictNear and dblRestrictFar. A later sample wins only
// when strictly larger.
float TracePeakMagnitude(const std::vector<float>& sngY, const std::vector<float>& sngX,
                         float& sngXAtPeak, int32_t intCount, const IterSettings& settings);

// First-order low-pass with time constant sngTau at sample spacing sngStep (bilinear
// form) of sngY(1 .. lngCount); the result holds elements 0 (always 0) to lngCount. A
// spacing of -2 tau has no such filter: the copied input is returned.
std::vector<float> LowPassTrace(const std::vector<float>& sngY, int32_t lngCount, float sngStep,
                                float sngTau);

// The largest half swing between successive extremes (turning points, or the middle of a
// run of at least four steps of 0.1 or less) in the plot window or the restricted
// analysis range, into sngVorRadialRS (signed) and sngVorRadialRSAt.
void LargestSwing(const std::vector<float>& sngX, const std::vector<float>& sngY, int32_t lngCount,
                  AnalysisResult& udtResult, const IterSettings& settings,
                  const PlotTraceModel& plot);

} // namespace tessaly
