// The smoothed course through one zone of an approach, the worst deviation of the trace
// from it, and centred moving averages of whole traces. X is the distance from the
// threshold in flight order (far to near), Y the deviation in uA.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaly {

// Points of a zone list and of a zone's course.
constexpr int32_t kZoneListPoints = 10001;

// The worst point of a zone: deviation from the course (uA), its percent of the
// tolerance and its X.
struct ZoneWorstPoint {
  float sngMaxDev = 0;
  float sngMaxPct = 0;
  float sngMaxPos = 0;
};

// Largest deviation of the zone's points between dblFar and dblNear (the points beyond
// either end are not judged) from the zone's
// smoothed course (the resampled course when bit 1 of bytAnalysisOptions is set). X and Y
// receive the course; with the resampled course intCount becomes its length. Returns
// false, with the worst point cleared, when the course does not fit its arrays.
bool EvaluateZoneTrace(std::vector<float>& X, std::vector<float>& Y, int16_t& intCount,
                       float sngTol, ZoneWorstPoint& worst, double dblFar, double dblNear,
                       uint8_t bytAnalysisOptions);

// The zone's course by resampling on a 1400-point grid (the zone extended by a fifth of
// its length each side) and a running mean of up to 200 grid points, into X2/Y2.
// intCount becomes the number of course points (0 for no or too many points, 1 for fewer
// than 3); intFirst the index of the first trace point at or below sngFar.
void SmoothZoneResampled(const std::vector<float>& X, const std::vector<float>& Y,
                         int16_t& intCount, int16_t& intFirst, std::vector<float>& X2,
                         std::vector<float>& Y2, float sngFar, float sngNear);

// The segment of the trace between the two distances (far and near swapped when given the
// wrong way round), with interpolated end points, in X2, and its centred moving average in
// Y2. lngCount becomes the segment length; intFirst the index of the first point inside.
// bytHoldEnd 0 lets the windows shrink towards the end; otherwise the end holds the last
// full value (1: the final point too). Returns false when the segment overflows X2/Y2.
bool ZoneTraceStatistics(const std::vector<float>& X, const std::vector<float>& Y,
                         int32_t& lngCount, int16_t& intFirst, std::vector<float>& X2,
                         std::vector<float>& Y2, float& sngFar, float& sngNear, uint8_t bytHoldEnd);

// The centred moving average of the whole trace into X2/Y2 (X2 = X). bytHoldEnd non-zero
// holds the trace's previous value at the end (1: the final point too). Returns false
// when the trace does not fit the arrays.
bool PrepareZoneArrays(const std::vector<float>& X, const std::vector<float>& Y, int32_t lngCount,
                       std::vector<float>& X2, std::vector<float>& Y2, uint8_t bytHoldEnd);

} // namespace tessaly
