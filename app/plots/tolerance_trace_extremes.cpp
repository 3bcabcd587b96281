/*
 * Searches a trace, given as matching X and Y vectors, for its largest value, its signed peak or
 * its largest half swing, or smooths Y with a first-order recursion. The public functions do not
 * call one another and keep nothing between calls. The searches share one length rule, which cuts
 * a count too large for either vector. Positions go back through a reference or the result record.
 */
#include "plots/tolerance_trace_extremes.h"

#include <algorithm>
#include <cmath>

namespace tessaly {
namespace {

constexpr uint8_t kOptionRestrictAnalysis = 32;
constexpr float kPeakSearchEnded = 999999;
constexpr float kFlatStep = 0.1f;
constexpr int kFlatStepsForExtreme = 4;

int32_t Available(const std::vector<float>& a, const std::vector<float>& b, int32_t count) {
  return std::max<int32_t>(0, std::min<int64_t>({count, static_cast<int64_t>(a.size()),
                                                 static_cast<int64_t>(b.size())}));
}

int Sign(float value) { return (value > 0) - (value < 0); }

} // namespace

float TraceMaximum(const std::vector<float>& sngY, const std::vector<float>& sngX, float& sngXAtMax,
                   int32_t intCount) {
  float best = 0;
  for (int32_t i = 0; i < Available(sngX, sngY, intCount); ++i) {
    // Strictly greater, so the first of several equal maxima keeps its X.
    if (sngY[i] > best) {
      best = sngY[i];
      sngXAtMax = sngX[i];
    }
  }
  return best;
}

float TracePeakMagnitude(const std::vector<float>& sngY, const std::vector<float>& sngX,
                         float& sngXAtPeak, int32_t intCount, const IterSettings& settings) {
  const bool restricted = (settings.bytAnalysisOptions & kOptionRestrictAnalysis) != 0;
  float peak = 0;
  // The loop also writes sngXAtPeak, so the caller must set it below the limit beforehand, and
  // accepting a peak at an X of 999999 or more ends the search.
  for (int32_t i = 0; i < Available(sngX, sngY, intCount) && sngXAtPeak < kPeakSearchEnded; ++i) {
    const float x = sngX[i];
    if (restricted && !(settings.dblRestrictNear < x && x < settings.dblRestrictFar))
      continue;
    if (std::fabs(sngY[i]) > std::fabs(peak)) {
      peak = sngY[i];
      sngXAtPeak = x;
    }
  }
  return peak;
}

std::vector<float> LowPassTrace(const std::vector<float>& sngY, int32_t lngCount, float sngStep,
                                float sngTau) {
  const int64_t last = sngY.empty() ? 0 : static_cast<int64_t>(sngY.size()) - 1;
  const auto n = static_cast<int32_t>(std::clamp<int64_t>(lngCount, 0, last));
  std::vector<float> out(n + 1, 0.0f);
  for (int32_t k = 1; k <= n; ++k)
    out[k] = sngY[k];
  const float denominator = sngStep + 2 * sngTau;
  if (denominator == 0)
    return out;
  // Output 1 is the copied input and starts the recursion; sngY[0] is not used. With step 1 and
  // tau 1, inputs 0 then 3 give (3 * 1 + 1 * 0) / 3 = 1.
  for (int32_t k = 2; k <= n; ++k)
    out[k] =
        ((sngY[k - 1] + sngY[k]) * sngStep - (sngStep - 2 * sngTau) * out[k - 1]) / denominator;
  return out;
}

void LargestSwing(const std::vector<float>& sngX, const std::vector<float>& sngY, int32_t lngCount,
                  AnalysisResult& udtResult, const IterSettings& settings,
                  const PlotTraceModel& plot) {
  double lo = plot.sngWindowLeft(), hi = plot.sngWindowRight();
  if ((settings.bytAnalysisOptions & kOptionRestrictAnalysis) != 0) {
    lo = settings.dblRestrictNear;
    hi = settings.dblRestrictFar;
  }
  const auto inside = [&](float x) { return lo < x && x < hi; };

  float prev_x = 0, prev_y = 0, last_extreme = 0;
  int slope = 0, flat_steps = 0;
  float flat_start_x = 0, flat_end_x = 0;
  float best = 0, best_x = 0;
  const int32_t n = Available(sngX, sngY, lngCount);
  // The extreme is the previous sample, since a turn shows only one step later. Y of 0, 2, 0, -2,
  // 0 gives half swings 1 and then (-2 - 2) / 2 = -2. The reference level moves on even when the
  // swing is not the best.
  const auto extreme_at = [&](float x) {
    const float h = (prev_y - last_extreme) / 2;
    if (std::fabs(h) > std::fabs(best)) {
      best = h;
      best_x = x;
    }
    last_extreme = prev_y;
  };
  for (int32_t i = 0; i < n; ++i) {
    const float x = sngX[i], y = sngY[i];
    if (!inside(x))
      continue;
    if (i == 0) {
      prev_x = x;
      prev_y = y;
      last_extreme = y;
      // Sample 0 counts as the first of the four flat steps.
      flat_steps = 1;
      flat_start_x = x;
      continue;
    }
    const float d = y - prev_y;
    // A small step leaves the slope alone, so a rise that pauses for fewer than four flat steps
    // and then goes on rising makes no extreme.
    if (std::fabs(d) <= kFlatStep) {
      if (flat_steps == 0) {
        flat_steps = 1;
        flat_start_x = x;
      } else if (++flat_steps == kFlatStepsForExtreme) {
        flat_steps = 0;
        slope = 0;
        flat_end_x = x;
        extreme_at((flat_start_x + flat_end_x) / 2);
      }
    } else {
      flat_steps = 0;
      if (Sign(d) != slope)
        extreme_at(prev_x);
      slope = Sign(d);
    }
    prev_x = x;
    prev_y = y;
  }
  udtResult.sngVorRadialRS = best;
  udtResult.sngVorRadialRSAt = best_x;
}

} // namespace tessaly
