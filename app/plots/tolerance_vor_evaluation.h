// Judges a VOR bearing-error trace (degrees) of an orbit or a radial: alignment (the mean
// error), roughness and scalloping (the largest deviation of the raw trace from its moving
// average) and bend (the largest deviation of the low-pass filtered trace from the mean),
// with the lines that show them on the plot.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/shared_state.h"
#include "plots/not_computed_bands.h"
#include "plots/plot_trace_model.h"
#include "plots/tolerance_strokes.h"

namespace tessaly {

// The deviation average - raw of largest magnitude, sign kept; the first of equal ones.
struct SignedPeak {
  float sngValue = 0;
  float sngAt = 0;
};

// Over the samples k of `samples` (indexes into the three arrays); 0 at 0 when empty.
SignedPeak LargestDeviationFromAverage(const std::vector<float>& average,
                                       const std::vector<float>& raw,
                                       const std::vector<float>& position,
                                       const std::vector<int32_t>& samples);

// The verdicts of one quadrant of an orbit, bearings (90 (q - 1), 90 q] with 0 counted as
// 360: the part of the judged samples that lies in it.
struct VorQuadrant {
  bool blnHasData = false;
  float sngAlign = 0;    // mean bearing error of its samples
  SignedPeak udtScallop; // average - raw of largest magnitude among its samples
  SignedPeak udtBend;    // largest |filtered - orbit mean| of the filtered samples in it
};
using VorQuadrants = std::array<VorQuadrant, 5>; // 1 to 4

// The quadrant (1 to 4) of a bearing in degrees.
int VorQuadrantOf(double bearing_deg);

struct VorEvaluation {
  // false: the trace could not be judged (no samples in the orbit's range, no arc step,
  // too few samples for the alpha-beta filter); nothing is written or drawn then.
  bool blnCompleted = false;
  ToleranceStrokes udtStrokes; // mean line, filtered curve and its +-3 degree band
  VorQuadrants udtQuadrants;   // orbit only
};

// Orbit (X bearing in degrees): reads the first flight segment of the current scenario
// for the arc step, judges the samples in the plot window (or the restricted analysis
// range), either way no wider than the trace, fills the eight VOR slots of `result` and
// the quadrants. The mean line, the filtered curve and its band lie within that range.
VorEvaluation EvaluateVOROrbit(const std::vector<float>& X, const std::vector<float>& Y,
                               int32_t count, AnalysisResult& result, SharedState& state,
                               const PlotTraceModel& plot);

// Radial (X distance in the plot's X unit): judges the samples from 0 to 500000 (or the
// restricted analysis range).
VorEvaluation EvaluateVORRadial(const std::vector<float>& X, const std::vector<float>& Y,
                                int32_t count, AnalysisResult& result, const SharedState& state,
                                const PlotTraceModel& plot);

// Whether the verdicts of a VOR flight take in X ranges that were not computed, where the
// bearing error leaves a scatterer out: the orbit's mean and bend run over every sample, so
// any range counts; the radial judges its analysis range only.
bool VorVerdictsTakeInNotComputed(const std::vector<XRange>& not_computed, bool radial,
                                  const SharedState& state);

} // namespace tessaly
