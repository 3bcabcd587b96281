/*
 * Smooths the measured trace of a zone into a mean course and finds where the trace strays
 * farthest from it. EvaluateZoneTrace puts the trace in far-to-near order, has the course built
 * either by ZoneTraceStatistics or, when the option bit is set, by SmoothZoneResampled, then
 * measures each of the zone's points against it and writes the course back over the input.
 * ZoneTraceStatistics and PrepareZoneArrays share one centred moving average, while the resampled
 * way runs a fixed window over an even grid. The routines keep no state between calls and expect
 * distances that fall along the arrays.
 */
#include "plots/zone_statistics.h"

#include <algorithm>
#include <cmath>

#include "common/number_helpers.h"
#include "plots/zone_geometry.h"

namespace tessaly {
namespace {

// The 1000 steps of the zone plus 200 beyond each end.
constexpr int kGridPoints = 1400;
constexpr int kGridSteps = 1000;   // grid steps across the zone itself
constexpr int kGridOverhang = 200; // grid steps beyond each end of the zone
constexpr int kMaxRunningWindow = 200;
constexpr int16_t kMaxResampledPoints = 10000;
// The value of grid points that lie past the end of the trace.
constexpr float kPastTraceEnd = 99999;

// How the last points are filled where a full window no longer fits: by shrinking it, by repeating
// the last full mean, or by taking the preceding raw sample.
enum class WindowEnd { Shrink, HoldAverage, HoldTrace };

// Also rejects negative counts, so a caller that passes this check can index up to count.
bool Holds(const std::vector<float>& v, int64_t count) {
  return count >= 0 && static_cast<std::size_t>(count) <= v.size();
}

// Centred running mean of values[0..n-1] into out[1..n-2]: windows grow from the start by
// two values a step to 2w + 1 with w = CLng(n / 16) + 1, and towards the end they shrink
// (or hold) so that every window stays centred on its point.
void CentredMovingAverage(const float* values, int32_t n, float* out, const float* trace,
                          WindowEnd end) {
  // Needs n of at least 3. With n = 32, w is 3: the windows grow over 3, 5 and 7 values, then stay
  // at 7 for k = 4 to 28. out must not be the same array as values, because samples are read again
  // after their position has been written. out[0] and out[n-1] are left to the caller.
  const int32_t w = static_cast<int32_t>(RoundHalfEven(n / 16.0, 0)) + 1;
  double sum = values[0];
  for (int32_t k = 1; k <= w; ++k) {
    sum += values[2 * k - 1] + values[2 * k];
    out[k] = static_cast<float>(sum / (2 * k + 1));
  }
  for (int32_t k = w + 1; k <= n - w - 1; ++k) {
    sum += values[k + w] - values[k - w - 1];
    out[k] = static_cast<float>(sum / (2 * w + 1));
  }
  for (int32_t k = n - w; k <= n - 2; ++k) {
    switch (end) {
    case WindowEnd::Shrink:
      // Drops the two oldest values to stay centred: with n = 32, k = 29 averages values 27 to 31
      // and k = 30 averages 29 to 31.
      sum -= values[2 * k - n - 1] + values[2 * k - n];
      out[k] = static_cast<float>(sum / (2 * (n - k) - 1));
      break;
    case WindowEnd::HoldAverage:
      out[k] = out[k - 1];
      break;
    case WindowEnd::HoldTrace:
      out[k] = trace[k - 1];
      break;
    }
  }
}

float Interpolate(float x0, float y0, float x1, float y1, float x) {
  // Two points at the same x give y1 instead of a division by zero. t is not clamped, so an x
  // outside the pair extends the line through it.
  const float t = x1 == x0 ? 1.0f : (x - x0) / (x1 - x0);
  return y0 + (y1 - y0) * t;
}

} // namespace

bool ZoneTraceStatistics(const std::vector<float>& X, const std::vector<float>& Y,
                         int32_t& lngCount, int16_t& intFirst, std::vector<float>& X2,
                         std::vector<float>& Y2, float& sngFar, float& sngNear,
                         uint8_t bytHoldEnd) {
  if (!Holds(X, lngCount) || !Holds(Y, lngCount))
    return false;
  // Swaps the caller's own variables, which are passed by reference.
  if (sngFar < sngNear)
    std::swap(sngFar, sngNear);

  std::vector<float> seg_x, seg_y;
  float prev_x = 0, prev_y = 0;
  for (int32_t i = 0; i < lngCount; ++i) {
    const float x = X[i], y = Y[i];
    if (x > sngFar) {
      // passed over
    } else if (prev_x >= sngFar) {
      // The trace has just entered the zone: a point interpolated at the far limit takes this
      // sample's place. From (2.5, 10) to (1.5, 20) with the limit at 2, it is (2, 15).
      intFirst = static_cast<int16_t>(std::min<int32_t>(i, INT16_MAX));
      seg_x.push_back(sngFar);
      // prev_x starts at 0, which already counts as beyond a far limit of 0 or less, so the first
      // sample has no real predecessor to interpolate from.
      seg_y.push_back(i == 0 ? y : Interpolate(prev_x, prev_y, x, y, sngFar));
    } else if (x >= sngNear) {
      seg_x.push_back(x);
      seg_y.push_back(y);
    } else if (prev_x >= sngNear) {
      seg_x.push_back(sngNear);
      seg_y.push_back(i == 0 ? y : Interpolate(prev_x, prev_y, x, y, sngNear));
    }
    prev_x = x;
    prev_y = y;
  }
  const int32_t n = static_cast<int32_t>(seg_x.size());
  // Checked before anything is copied, so the output arrays are untouched when they are too small.
  if (!Holds(X2, n) || !Holds(Y2, n))
    return false;
  std::copy(seg_x.begin(), seg_x.end(), X2.begin());
  lngCount = n;
  if (n == 0)
    return true;
  // The moving average leaves both ends out, so they keep their raw values.
  Y2[0] = seg_y[0];
  Y2[n - 1] = seg_y[n - 1];
  if (n < 3)
    return true;
  CentredMovingAverage(seg_y.data(), n, Y2.data(), seg_y.data(),
                       bytHoldEnd == 0 ? WindowEnd::Shrink : WindowEnd::HoldAverage);
  if (bytHoldEnd == 1)
    Y2[n - 1] = Y2[n - 2];
  return true;
}

bool PrepareZoneArrays(const std::vector<float>& X, const std::vector<float>& Y, int32_t lngCount,
                       std::vector<float>& X2, std::vector<float>& Y2, uint8_t bytHoldEnd) {
  const int32_t n = lngCount;
  if (!Holds(X, n) || !Holds(Y, n) || !Holds(X2, n) || !Holds(Y2, n))
    return false;
  if (n == 0)
    return true;
  std::copy(X.begin(), X.begin() + n, X2.begin());
  Y2[0] = Y[0];
  Y2[n - 1] = Y[n - 1];
  if (n < 3)
    return true;
  CentredMovingAverage(Y.data(), n, Y2.data(), Y.data(),
                       bytHoldEnd == 0 ? WindowEnd::Shrink : WindowEnd::HoldTrace);
  if (bytHoldEnd == 1) {
    // The held end repeats the sample before it in position as well as in value.
    X2[n - 1] = X[n - 2];
    Y2[n - 1] = Y[n - 2];
  }
  return true;
}

void SmoothZoneResampled(const std::vector<float>& X, const std::vector<float>& Y,
                         int16_t& intCount, int16_t& intFirst, std::vector<float>& X2,
                         std::vector<float>& Y2, float sngFar, float sngNear) {
  if (intCount > kMaxResampledPoints || intCount <= 0 || !Holds(X, intCount) ||
      !Holds(Y, intCount)) {
    intCount = 0;
    return;
  }
  const float step = (sngFar - sngNear) / kGridSteps;
  float grid[kGridPoints];
  // Runs from 200 steps outside the far limit inwards: for a zone from 4 to 2 the step is 0.002,
  // grid[0] is 4.4, grid[200] is 4 and grid[1200] is 2.
  for (int k = 0; k < kGridPoints; ++k)
    grid[k] = sngFar + kGridOverhang * step - static_cast<float>(k) * step;
  if (intCount < 3) {
    intCount = 1;
    return;
  }

  float values[kGridPoints] = {};
  int resampled = kGridPoints;
  int j = 1;
  const float lowest = sngNear - kGridOverhang * step;
  for (int k = 0; k < kGridPoints && resampled == kGridPoints; ++k) {
    // j only moves forward, which works because both the grid and the trace fall.
    while (grid[k] < X[j] || grid[k] < lowest) {
      ++j;
      if (X[j] <= sngFar && sngFar < X[j - 1])
        intFirst = static_cast<int16_t>(j);
      if (j >= intCount - 2) {
        values[k] = kPastTraceEnd;
        // Marks where usable values end, so the 99999 just stored never enters an average.
        resampled = k;
        break;
      }
    }
    if (resampled == kGridPoints)
      values[k] = Interpolate(X[j - 1], Y[j - 1], X[j], Y[j], grid[k]);
  }

  // A trace that yields 200 grid values or fewer fills at most the first window, and the loop
  // below then stores nothing.
  const int window = std::min(resampled, kMaxRunningWindow);
  if (window == 0) {
    intCount = 0;
    return;
  }
  double sum = 0;
  for (int k = 0; k < window; ++k)
    sum += values[k];
  const float last_x = X[intCount - 1];
  int16_t stored = 0;
  bool storing = false;
  const int16_t capacity =
      static_cast<int16_t>(std::min<std::size_t>({X2.size(), Y2.size(), kZoneListPoints}));
  for (int k = window; k < kGridPoints; ++k) {
    // Grid points past the end of the resampled trace hold no value to average.
    if (grid[k] < last_x || k >= resampled) {
      if (stored > 0)
        --stored;
      break;
    }
    sum += values[k] - values[k - window];
    // The mean belongs to the middle of its window: with 200 values, k = 300 stands for grid[200],
    // the far end of the zone, where storing begins.
    const float course_x = grid[CeilInt(k - window / 2.0)];
    storing = storing || course_x <= sngFar;
    if (!storing)
      continue;
    if (course_x < sngNear || stored == capacity)
      break;
    X2[stored] = course_x;
    Y2[stored] = static_cast<float>(sum / window);
    ++stored;
  }
  intCount = stored;
}

bool EvaluateZoneTrace(std::vector<float>& X, std::vector<float>& Y, int16_t& intCount,
                       float sngTol, ZoneWorstPoint& worst, double dblFar, double dblNear,
                       uint8_t bytAnalysisOptions) {
  // Reset first, so an early false return leaves a blank result.
  worst = ZoneWorstPoint{};
  const int16_t count_in = intCount;
  if (!Holds(X, count_in) || !Holds(Y, count_in))
    return false;

  // The course routines walk the zone in flight order, far to near.
  std::vector<float> trace_x(X.begin(), X.begin() + count_in);
  std::vector<float> trace_y(Y.begin(), Y.begin() + count_in);
  // Only the two ends are compared, so the trace must already be sorted one way or the other. The
  // course handed back runs far to near whatever the input order was.
  if (count_in > 0 && trace_x.front() < trace_x.back()) {
    std::reverse(trace_x.begin(), trace_x.end());
    std::reverse(trace_y.begin(), trace_y.end());
  }

  std::vector<float> course_x(kZoneListPoints, 0.0f), course_y(kZoneListPoints, 0.0f);
  int16_t first = 0;
  const float far = static_cast<float>(dblFar), near = static_cast<float>(dblNear);
  if ((bytAnalysisOptions & kOptionResampledZoneCourse) != 0) {
    SmoothZoneResampled(trace_x, trace_y, intCount, first, course_x, course_y, far, near);
  } else {
    int32_t segment_count = count_in;
    float segment_far = far, segment_near = near;
    if (!ZoneTraceStatistics(trace_x, trace_y, segment_count, first, course_x, course_y,
                             segment_far, segment_near, 0))
      return false;
  }
  const int16_t course_count = intCount;

  int j = 1;
  for (int i = first == 0 ? 1 : 0; i < count_in; ++i) {
    // Only the zone's own points are judged: a list may hold points beyond its far end,
    // where the course is no more than an extrapolation.
    const float x = trace_x[i];
    if (x < near || x > far)
      continue;
    bool course_ended = false;
    while (x < course_x[j]) {
      if (j >= course_count - 2) {
        course_ended = true;
        break;
      }
      ++j;
    }
    // Later points lie nearer still, so none of them could be judged either.
    if (course_ended)
      break;
    const float course = Interpolate(course_x[j - 1], course_y[j - 1], course_x[j], course_y[j], x);
    const float deviation = std::fabs(trace_y[i] - course);
    // A strict comparison, so of equal deviations the farthest out is kept.
    if (deviation > worst.sngMaxDev) {
      worst.sngMaxDev = deviation;
      worst.sngMaxPos = x;
      // A deviation of 12 against a tolerance of 30 gives 40; sngTol must not be zero.
      worst.sngMaxPct = deviation / sngTol * 100;
    }
  }

  // Checked before the copy, so X and Y still hold the measured trace when the call returns false.
  if (!Holds(X, course_count) || !Holds(Y, course_count)) {
    worst = ZoneWorstPoint{};
    return false;
  }
  std::copy(course_x.begin(), course_x.begin() + std::max<int16_t>(course_count, 0), X.begin());
  std::copy(course_y.begin(), course_y.begin() + std::max<int16_t>(course_count, 0), Y.begin());
  return true;
}

} // namespace tessaly
