/*
 * Turns the two elevation angles into ground distances at the flight altitude and counts the steps
 * between them, both ends included.
 */
#include "navaid/level_run_points.h"

#include <cmath>

#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr double kRadiansPerDegree = 0.017453292519943278;

} // namespace

std::optional<int32_t> CountLevelRunPoints(const RunSettings& run) {
  const double step_ft = run.dblFlightLinearStep * run.dblFeetPerUnit;
  if (run.dblFlightStart == 0 || run.dblFlightStop == 0 || step_ft == 0)
    return 1;
  const double altitude_ft = run.dblFlightAltitude;
  const double start_ground_ft = altitude_ft / std::tan(run.dblFlightStart * kRadiansPerDegree);
  const double stop_ground_ft = altitude_ft / std::tan(run.dblFlightStop * kRadiansPerDegree);
  // At 1000 ft, 45 and 90 degrees stand 1000 ft apart, so a 100 ft step gives 11.
  const double count = std::fabs(start_ground_ft - stop_ground_ft) / std::fabs(step_ft) + 1;
  if (!std::isfinite(count))
    return std::nullopt;
  return RoundToLong(count);
}

} // namespace tessaly
