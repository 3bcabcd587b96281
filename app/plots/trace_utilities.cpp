/*
 * Cuts the caller's point count down to what the arrays hold, then measures or shifts a trace
 * within that range. The trace routines take their limit from the same clamp, so a negative or too
 * large count shortens the work instead of indexing outside a vector. They share no state, and the
 * time shift alone writes to an argument.
 */
#include "plots/trace_utilities.h"

#include <algorithm>
#include <cmath>

#include "common/run_time_error.h"

namespace tessaly {

namespace {

int32_t PointsHeld(const std::vector<float>& data, int32_t count) {
  return std::clamp(count, 0, static_cast<int32_t>(data.size()));
}

} // namespace

double MaxValue(double varA, double varB) { return varA > varB ? varA : varB; }

float GetAmplitude(const std::vector<float>& YData, int32_t lngNumPoints) {
  float maximum = -1e8f;
  float minimum = 1e8f;
  for (int32_t i = 0; i < PointsHeld(YData, lngNumPoints); ++i) {
    maximum = std::max(maximum, YData[static_cast<std::size_t>(i)]);
    minimum = std::min(minimum, YData[static_cast<std::size_t>(i)]);
  }
  return std::fabs(maximum - minimum);
}

float Get3dBPoint(const std::vector<float>& XData, const std::vector<float>& YData,
                  int32_t lngNumPoints, uint8_t bytPowerOrVoltage) {
  const double threshold = bytPowerOrVoltage == 1 ? 0.5 : 0.70794576;
  const int32_t points = std::min(PointsHeld(XData, lngNumPoints), PointsHeld(YData, lngNumPoints));
  // The partner point must lie inside the count too: with three points the pair 1-2 is the last
  // one tried.
  for (int32_t i = 1; i + 1 < points; ++i) {
    const auto a = static_cast<std::size_t>(i);
    const double y1 = YData[a], y2 = YData[a + 1];
    // A negative product means strictly opposite sides, so y2 - y1 below cannot be 0. With 0.75
    // and 0.25 at X 2 and 3 and threshold 0.5, the result is 2 + (-0.25) * 1 / (-0.5) = 2.5.
    if ((y1 - threshold) * (y2 - threshold) < 0) {
      const double x1 = XData[a], x2 = XData[a + 1];
      return static_cast<float>(x1 + (threshold - y1) * (x2 - x1) / (y2 - y1));
    }
  }
  return 0;
}

void TimeShiftData(std::vector<float>&, std::vector<float>& sngY, int32_t lngNumPoints,
                   float sngTimeShiftSecs, float sngSamplingRate) {
  const double shift = std::nearbyint(double{sngTimeShiftSecs} * sngSamplingRate);
  if (shift < 0)
    RaiseRunTimeError(kErrSubscriptOutOfRange);
  const int32_t points = PointsHeld(sngY, lngNumPoints);
  // Compared as a double before the cast, since a huge shift would not fit the index type.
  if (shift >= points)
    return;
  const auto k = static_cast<std::size_t>(shift);
  // Going upward reads each source before it is overwritten.
  for (std::size_t i = 0; i + k < static_cast<std::size_t>(points); ++i)
    sngY[i] = sngY[i + k];
}

} // namespace tessaly
