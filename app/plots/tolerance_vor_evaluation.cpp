/*
 * Turns a VOR bearing-error trace into a mean, a roughness, a bend and plot strokes. Both
 * evaluations take the same path: check the input, derive the sample rate from speed and spacing,
 * fix the range, take the mean, compare the raw trace with its moving average, filter it and draw
 * the filtered curve with its band. The orbit first reloads the flight fields in the shared run
 * settings and also splits its samples by quadrant. AnalysisResult is written only in the last
 * step, so an early return leaves it unchanged; udtStrokes may then already hold the mean line, so
 * blnCompleted must be read first.
 */
#include "plots/tolerance_vor_evaluation.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "common/number_helpers.h"
#include "plots/tolerance_trace_filters.h"
#include "plots/tolerance_vor_flight_info.h"
#include "plots/zone_statistics.h"

namespace tessaly {
namespace {

// The filtered trace is resampled to 8 samples per second of flight (lengths in feet).
constexpr float kFilterSamplesPerSecond = 8;
constexpr double kBandDeg = 3;
constexpr uint8_t kOptionRestrictAnalysis = 32;
constexpr double kRadialNear = 0, kRadialFar = 500000;
// Orbit and radial low-pass filters: cut-off periods of 36.5 s and 36.5 / 5 s.
constexpr double kOrbitCutoff = 1 / (8 * 36.5);
constexpr double kOrbitRipple = 0.05;
// In cycles per filter sample: 7.3 s at 8 samples per second is 58.4 samples, so about 0.0171,
// five times the orbit's 0.0034. The 8 in both cut-offs has to follow kFilterSamplesPerSecond.
constexpr double kRadialCutoff = 1 / (8 * (36.5 / 5));
constexpr double kRadialRipple = 1.0;
constexpr int32_t kFilterPoles = 4;
constexpr uint32_t kRadialCurve = 0x88EE44; // (68, 238, 136)
constexpr uint32_t kRadialBand = 0x220000;  // (0, 0, 34)
constexpr int kCurveWidth = 2, kBandWidth = 1;

// Closed at both ends; with lo above hi it holds nothing.
struct Range {
  double lo = 0, hi = 0;
  bool Holds(double x) const { return lo <= x && x <= hi; }
};

// The restricted limits come back as stored, not put in order. The orbit sorts them itself, while
// the radial needs near <= far to hold any sample.
Range AnalysisRange(const SharedState& state, Range unrestricted) {
  if ((state.udtIterSettings.bytAnalysisOptions & kOptionRestrictAnalysis) != 0)
    return {state.udtIterSettings.dblRestrictNear, state.udtIterSettings.dblRestrictFar};
  return unrestricted;
}

ClipWindow WindowOf(const PlotTraceModel& plot) {
  return {plot.sngWindowLeft(), plot.sngWindowRight(), plot.sngWindowBottom(), plot.sngWindowTop()};
}

void AddMeanLine(ToleranceStrokes& strokes, Range range, float mean) {
  AddStroke(strokes, range.lo, mean, range.hi, mean, kMarkBlue, kKeepTargetPen);
}

// Resamples to 8 samples per second, low-pass filters and resamples back near the input
// spacing; `to_rate` is the factor from the input spacing to one second of flight.
bool FilterTrace(const std::vector<float>& X, const std::vector<float>& Y, int32_t count,
                 float to_rate, bool alpha_beta, uint8_t alpha_beta_mode, double cutoff,
                 double ripple, std::vector<float>& D, std::vector<float>& C, int32_t& n2) {
  std::vector<float> A, B;
  int32_t n1 = 0;
  // B is filtered in place while A keeps the matching positions, so the pair can be resampled back
  // together.
  ResampleTrace(X, Y, count, A, B, n1, to_rate, kFilterSamplesPerSecond);
  if (alpha_beta) {
    if (!AlphaBetaFilterTrace(B, n1, kFilterSamplesPerSecond, alpha_beta_mode))
      return false;
  } else if (!SmoothTraceSettled(B, n1, B, cutoff, kFilterPoles, ripple)) {
    return false;
  }
  // The returned length n2 need not equal count, so callers check it before they use it against
  // the input.
  ResampleTrace(A, B, n1, D, C, n2, kFilterSamplesPerSecond, to_rate);
  return true;
}

// Both analyses fill all eight slots; the driver reads the orbit's or the radial's.
VorEvaluation Completed(VorEvaluation evaluation, AnalysisResult& result, float mean,
                        SignedPeak roughness, SignedPeak bend) {
  result.sngVorMean = mean;
  result.sngVorAlign = mean;
  result.sngVorOrbitRS = roughness.sngValue;
  result.sngVorRadialRS = roughness.sngValue;
  result.sngVorOrbitRSAt = roughness.sngAt;
  result.sngVorRadialRSAt = roughness.sngAt;
  result.sngVorBend = bend.sngValue;
  result.sngVorBendAt = bend.sngAt;
  evaluation.blnCompleted = true;
  return evaluation;
}

} // namespace

SignedPeak LargestDeviationFromAverage(const std::vector<float>& average,
                                       const std::vector<float>& raw,
                                       const std::vector<float>& position,
                                       const std::vector<int32_t>& samples) {
  SignedPeak peak;
  for (const int32_t k : samples) {
    // Average minus raw, so a spike upwards gives a negative value: a sample of 5 over an average
    // of 0.5 yields -4.5.
    const float d = average[k] - raw[k];
    if (std::fabs(d) > std::fabs(peak.sngValue)) {
      peak.sngValue = d;
      peak.sngAt = position[k];
    }
  }
  return peak;
}

// The result indexes the five-element quadrant arrays unchecked, so it has to stay within 1 to 4.
// fmod keeps the sign, hence the added turn: -10 becomes 350, 350 / 90 is 3.9 and rounds up to 4.
// A bearing of 0 becomes 360 and lands in 4 as well.
int VorQuadrantOf(double bearing_deg) {
  double bearing = std::fmod(bearing_deg, 360.0);
  if (bearing <= 0)
    bearing += 360;
  return std::clamp(static_cast<int>(std::ceil(bearing / 90)), 1, 4);
}

VorEvaluation EvaluateVOROrbit(const std::vector<float>& X, const std::vector<float>& Y,
                               int32_t count, AnalysisResult& result, SharedState& state,
                               const PlotTraceModel& plot) {
  VorEvaluation evaluation;
  // Has to come before arc_step, which uses the start range and step it stores; `run` refers to
  // the same settings and sees the new values.
  ReadVORFlightInfo(state, "");
  const RunSettings& run = state.udtRunSettings;
  // Length flown between two samples: a start range of 60760 and a step of 1 degree give 60760 * 2
  // pi / 360, about 1060. It is the divisor of the sample rate, so zero ends the evaluation.
  const double arc_step = run.dblVorStartRange * 2 * std::numbers::pi * (run.dblVorStep / 360);
  if (arc_step == 0 || count <= 0 || static_cast<std::size_t>(count) > X.size() ||
      static_cast<std::size_t>(count) > Y.size())
    return evaluation;
  const auto sample_rate = static_cast<float>(run.sngVelocity * run.dblSpeedToFtPerSec / arc_step);
  // The automatic VOR axis runs from the largest bearing on the left, so the window's edges
  // are taken in order; nothing is judged or drawn beyond the bearings flown.
  const Range window =
      AnalysisRange(state, {std::min(plot.sngWindowLeft(), plot.sngWindowRight()),
                            std::max(plot.sngWindowLeft(), plot.sngWindowRight())});
  const auto [lowest, highest] = std::minmax_element(X.begin(), X.begin() + count);
  // The overlap of window and trace. A window of 400 to 500 over bearings 0 to 359 gives lo 400
  // and hi 359, which the next check takes as nothing to judge.
  const Range range{std::max(std::min(window.lo, window.hi), static_cast<double>(*lowest)),
                    std::min(std::max(window.lo, window.hi), static_cast<double>(*highest))};
  if (range.lo > range.hi)
    return evaluation;

  // The mean runs over the whole trace, also the samples outside the range; roughness and the
  // quadrants use only the part cut out below.
  double sum = 0;
  for (int32_t i = 0; i < count; ++i)
    sum += Y[i];
  const auto mean = static_cast<float>(sum / count);
  AddMeanLine(evaluation.udtStrokes, range, mean);

  // The moving average of the samples in the range, each paired with its own sample.
  std::vector<float> seg_x(count), seg_avg(count);
  int32_t n = count;
  int16_t first = -1;
  auto far = static_cast<float>(RoundHalfEven(range.lo, 0));
  auto near = static_cast<float>(RoundHalfEven(range.hi, 0));
  if (!ZoneTraceStatistics(X, Y, n, first, seg_x, seg_avg, far, near, 0) || n <= 0)
    return evaluation;
  if (first < 0) {
    const auto inside =
        std::find_if(X.begin(), X.begin() + count, [&](float x) { return near <= x && x <= far; });
    first = static_cast<int16_t>(inside - X.begin());
  }
  // No more than the samples left from `first` on. When the search above finds none, first equals
  // count and n drops to 0.
  n = std::min(n, count - first);
  if (n <= 0)
    return evaluation;
  // The cut makes index k mean the same sample in xs, ys and seg_avg; without it each average
  // would be compared with a sample `first` places too early.
  const std::vector<float> xs(X.begin() + first, X.begin() + first + n);
  const std::vector<float> ys(Y.begin() + first, Y.begin() + first + n);
  std::vector<int32_t> samples(n);
  for (int32_t k = 0; k < n; ++k)
    samples[k] = k;
  const SignedPeak roughness = LargestDeviationFromAverage(seg_avg, ys, xs, samples);

  std::vector<float> D, C;
  int32_t n2 = 0;
  if (!FilterTrace(xs, ys, n, sample_rate, state.bytUseAlphaBeta == 1, 0, kOrbitCutoff,
                   kOrbitRipple, D, C, n2) ||
      n2 > n)
    return evaluation;

  // The bend is placed where the filtered sample lies.
  SignedPeak bend;
  // Stored as a magnitude, so the orbit's bend is never negative, unlike its roughness.
  for (int32_t i = 0; i < n2; ++i) {
    const float deviation = std::fabs(C[i] - mean);
    if (deviation > bend.sngValue)
      bend = {deviation, D[i]};
  }

  VorQuadrants& quadrants = evaluation.udtQuadrants;
  // Indexed by quadrant number directly; element 0 stays unused.
  std::array<double, 5> quadrant_sum{};
  std::array<int32_t, 5> quadrant_count{};
  std::array<std::vector<int32_t>, 5> quadrant_samples;
  for (int32_t k = 0; k < n; ++k) {
    const int q = VorQuadrantOf(xs[k]);
    quadrant_sum[q] += ys[k];
    ++quadrant_count[q];
    quadrant_samples[q].push_back(k);
  }
  for (int q = 1; q <= 4; ++q) {
    VorQuadrant& quadrant = quadrants[q];
    quadrant.blnHasData = quadrant_count[q] > 0;
    // Skipping an empty quadrant avoids a division by zero and leaves its figures at 0.
    if (!quadrant.blnHasData)
      continue;
    quadrant.sngAlign = static_cast<float>(quadrant_sum[q] / quadrant_count[q]);
    // The quadrants share out the samples used for the roughness above, so the largest of their
    // scallops in magnitude is the orbit's roughness.
    quadrant.udtScallop = LargestDeviationFromAverage(seg_avg, ys, xs, quadrant_samples[q]);
  }
  for (int32_t i = 0; i < n2; ++i) {
    VorQuadrant& quadrant = quadrants[VorQuadrantOf(D[i])];
    // Measured from the mean of the whole orbit, not from the quadrant's own alignment. Resampled
    // positions may fall into a quadrant without raw samples; those are passed over.
    const float deviation = std::fabs(C[i] - mean);
    if (quadrant.blnHasData && deviation > quadrant.udtBend.sngValue)
      quadrant.udtBend = {deviation, D[i]};
  }

  const ClipWindow window_clip = WindowOf(plot);
  bool started = false;
  double prev_x = n2 > 0 ? D[0] : 0, prev_y = n2 > 0 ? C[0] : 0;
  for (int32_t i = 0; i < n2; ++i) {
    if (!range.Holds(D[i]))
      continue;
    // The first point inside the range only sets the start, so a stroke never begins outside it.
    if (started) {
      AddClippedStroke(evaluation.udtStrokes, prev_x, prev_y, D[i], C[i], window_clip, 0,
                       kMarkBlack, kCurveWidth);
      // Each band line is shifted first and then clipped on its own, unlike the radial's.
      for (const double band : {kBandDeg, -kBandDeg})
        AddClippedStroke(evaluation.udtStrokes, prev_x, prev_y + band, D[i], C[i] + band,
                         window_clip, 0, kMarkBlack, kBandWidth);
    }
    started = true;
    prev_x = D[i];
    prev_y = C[i];
  }

  return Completed(std::move(evaluation), result, mean, roughness, bend);
}

VorEvaluation EvaluateVORRadial(const std::vector<float>& X, const std::vector<float>& Y,
                                int32_t count, AnalysisResult& result, const SharedState& state,
                                const PlotTraceModel& plot) {
  VorEvaluation evaluation;
  const RunSettings& run = state.udtRunSettings;
  // Two samples are needed because the spacing is taken from X[0] and X[1] and applied to the
  // whole trace.
  if (count < 2 || static_cast<std::size_t>(count) > X.size() ||
      static_cast<std::size_t>(count) > Y.size() || state.udtPlotSettings.dblXUnitFactor == 0)
    return evaluation;
  const double speed_ft_per_s = run.sngVelocity * run.dblSpeedToFtPerSec;
  float to_rate = 0;
  if (speed_ft_per_s != 0) {
    // Distance over speed: one X unit at a unit factor of 1 / 6076 and 1 foot per unit is 6076 ft,
    // which takes about 5.73 s at 1060.5 ft/s, and to_rate becomes 2 / 5.73, about 0.349. The
    // absolute value lets X run downwards.
    const double seconds_per_sample =
        std::fabs((static_cast<double>(X[1]) - X[0]) * run.dblFeetPerUnit /
                  state.udtPlotSettings.dblXUnitFactor / speed_ft_per_s);
    if (seconds_per_sample == 0)
      return evaluation;
    to_rate = static_cast<float>(2 / seconds_per_sample);
  }
  const Range range = AnalysisRange(state, {kRadialNear, kRadialFar});

  std::vector<int32_t> samples;
  double sum = 0;
  for (int32_t i = 0; i < count; ++i) {
    // Here the mean takes in only samples inside the analysis range, whereas the orbit averages
    // its whole trace.
    if (range.Holds(X[i])) {
      samples.push_back(i);
      sum += Y[i];
    }
  }
  const float mean = samples.empty() ? 0.0f : static_cast<float>(sum / samples.size());
  AddMeanLine(evaluation.udtStrokes, range, mean);

  std::vector<float> avg_x(count), avg_y(count);
  // The averages cover the full trace, so the indexes in `samples` fit avg_y, Y and X without a
  // cut.
  if (!PrepareZoneArrays(X, Y, count, avg_x, avg_y, 0))
    return evaluation;
  const SignedPeak roughness = LargestDeviationFromAverage(avg_y, Y, X, samples);

  std::vector<float> D, C;
  int32_t n2 = 0;
  if (!FilterTrace(X, Y, count, to_rate, state.bytUseAlphaBeta == 1, 1, kRadialCutoff,
                   kRadialRipple, D, C, n2))
    return evaluation;

  const ClipWindow window = WindowOf(plot);
  SignedPeak bend;
  bool started = false;
  double prev_x = 0, prev_y = 0;
  for (int32_t i = 0; i < n2; ++i) {
    if (!range.Holds(D[i]))
      continue;
    if (i >= count)
      return evaluation; // no input position to report the bend at
    const float deviation = std::fabs(C[i] - mean);
    // Reported at the input sample of the same index, which is why i must stay below count; the
    // orbit reports D[i].
    if (deviation > bend.sngValue)
      bend = {deviation, X[i]};
    double x1 = started ? prev_x : D[i], y1 = started ? prev_y : C[i];
    double x2 = D[i], y2 = C[i];
    imaging::ClipLine(x1, y1, x2, y2, window.xMin, window.xMax, window.yMin, window.yMax, 1);
    // The first point has no predecessor and becomes a stroke of zero length at its clipped place.
    if (!started) {
      x1 = x2;
      y1 = y2;
    }
    // Pressed onto the window's edge, never hidden: the band is the clipped curve shifted.
    AddStroke(evaluation.udtStrokes, x1, y1, x2, y2, kRadialCurve, kBandWidth);
    for (const double band : {kBandDeg, -kBandDeg})
      AddStroke(evaluation.udtStrokes, x1, y1 + band, x2, y2 + band, kRadialBand, kBandWidth);
    started = true;
    // The unclipped point is kept, so the next piece is clipped from the true course and not from
    // the window's edge.
    prev_x = D[i];
    prev_y = C[i];
  }

  return Completed(std::move(evaluation), result, mean, roughness, bend);
}

bool VorVerdictsTakeInNotComputed(const std::vector<XRange>& not_computed, bool radial,
                                  const SharedState& state) {
  if (!radial)
    return !not_computed.empty();
  const Range range = AnalysisRange(state, {kRadialNear, kRadialFar});
  // Touching ends count as overlap: for a range of 20 to 30, a stretch from 30 to 35 counts and
  // one from 31 to 35 does not.
  return std::any_of(not_computed.begin(), not_computed.end(), [&](const XRange& stretch) {
    return stretch.from <= range.hi && range.lo <= stretch.to;
  });
}

} // namespace tessaly
