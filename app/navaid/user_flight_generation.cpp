/*
 * Turns the grid's waypoint rows into a list of flight points with velocities and formats them as
 * the profile's generated block. GenerateProfile fills in missing steps and counts the waypoints;
 * GenerateSegments then divides each leg by the reference variable's step, and Position converts
 * the values to x, y and z. SetVelocities comes last because a velocity is aimed at the following
 * point. A GenerationFailure thrown on the way ends in GenerateProfile: the points are dropped and
 * the result carries no block.
 */
#include "navaid/user_flight_generation.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/run_time_error.h"
#include "navaid/profile_units.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

constexpr double kRadPerDeg = 0.017453292519943278;
constexpr double kDefaultLinearStep_ft = 50;
constexpr double kDefaultAngularStep_deg = 1;
constexpr double kMaxPointsPerSegment = 32767; // the segment's count is a 16-bit integer

struct GenerationFailure {};

// A waypoint as the generator holds it: values 0 and 1 in single precision, lengths in feet.
struct Waypoint {
  float v0 = 0, v1 = 0;
  double v2 = 0;
  double Value(int index) const { return index == 0 ? v0 : index == 1 ? v1 : v2; }
};

double CellNumber(const std::string& cell) {
  const std::optional<double> value = TryReadLocaleNumber(cell);
  if (!value)
    throw GenerationFailure{};
  return *value;
}

Waypoint ReadWaypoint(const UserFlightGridRow& row, const RunSettings& run) {
  const UserProfileWaypoint feet =
      WaypointToFile({CellNumber(row[0]), CellNumber(row[1]), CellNumber(row[2])},
                     run.bytFlightCoordSys, run.dblFeetPerUnit);
  return {static_cast<float>(feet[0]), static_cast<float>(feet[1]), feet[2]};
}

// The position of waypoint values (c0, c1, c2) relative to the flight origin. Spherical
// values are range, elevation above the horizontal and azimuth; cylindrical ones range,
// azimuth and height.
UserProfilePoint Position(uint8_t coord_sys, double c0, double c1, double c2) {
  UserProfilePoint point;
  if (coord_sys == 1) {
    // The polar angle is measured from the vertical: elevation 3 gives 87 degrees, so a range of
    // 10000 ft has z = cos(87) * 10000, about 523 ft.
    const double polar = (90 - c1) * kRadPerDeg;
    const double azimuth = c2 * kRadPerDeg;
    point.x_ft = std::cos(azimuth) * c0 * std::sin(polar);
    point.y_ft = std::sin(azimuth) * c0 * std::sin(polar);
    point.z_ft = std::cos(polar) * c0;
  } else if (coord_sys == 2) {
    const double azimuth = c1 * kRadPerDeg;
    point.x_ft = std::cos(azimuth) * c0;
    point.y_ft = std::sin(azimuth) * c0;
    point.z_ft = c2;
  } else {
    point.x_ft = c0;
    point.y_ft = c1;
    point.z_ft = c2;
  }
  return point;
}

// Each point flies towards the next one; the last keeps the velocity of the one before.
void SetVelocities(std::vector<UserProfilePoint>& points, double speed_ft_per_s) {
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const float dx = static_cast<float>(points[k + 1].x_ft - points[k].x_ft);
    const float dy = static_cast<float>(points[k + 1].y_ft - points[k].y_ft);
    const double dz = points[k + 1].z_ft - points[k].z_ft;
    const double chord_ft = std::sqrt(double(dx) * dx + double(dy) * dy + dz * dz);
    // The negated test also catches a NaN chord. Two coinciding points, as when an azimuth turns
    // at range 0, give no direction and would divide by zero.
    if (!(chord_ft > 0))
      throw GenerationFailure{};
    points[k].vx_ft_per_s = dx / chord_ft * speed_ft_per_s;
    points[k].vy_ft_per_s = dy / chord_ft * speed_ft_per_s;
    points[k].vz_ft_per_s = dz / chord_ft * speed_ft_per_s;
  }
  if (points.size() >= 2) {
    UserProfilePoint& last = points.back();
    const UserProfilePoint& before = points[points.size() - 2];
    last.vx_ft_per_s = before.vx_ft_per_s;
    last.vy_ft_per_s = before.vy_ft_per_s;
    last.vz_ft_per_s = before.vz_ft_per_s;
  }
}

void AddPoint(GeneratedProfile& result, const UserProfilePoint& point) {
  // Points past the limit are dropped, yet the segments are walked to the end, so a bad waypoint
  // further on still refuses the flight.
  if (result.points.size() < static_cast<std::size_t>(kMaxUserFlightPoints))
    result.points.push_back(point);
  else
    result.cut = true;
}

void GenerateSegments(const UserFlightGrid& rows, int waypoint_count, const RunSettings& run,
                      GeneratedProfile& result) {
  const uint8_t system = run.bytFlightCoordSys;
  const int ref = run.bytFlightRefVar <= 2 ? run.bytFlightRefVar : 0;
  const double step = ReferenceStep(run);
  Waypoint b = ReadWaypoint(rows[0], run);
  for (int i = 0; i + 1 < waypoint_count; ++i) {
    const Waypoint a = b;
    b = ReadWaypoint(rows[static_cast<std::size_t>(i) + 1], run);
    const Waypoint d{b.v0 - a.v0, b.v1 - a.v1, b.v2 - a.v2};
    // Rounding up keeps the spacing within the step: 1000 ft at 50 gives 20 steps, 1010 ft gives
    // 21 of about 48.1. fabs lets the variable fall as well as rise.
    const double count = std::ceil(std::fabs(d.Value(ref) / step));
    // Refuses a reference value that does not change (count 0), a negative step, and NaN, which
    // fails the comparison; it also keeps the cast to int below in range.
    if (!(count >= 1 && count <= kMaxPointsPerSegment))
      throw GenerationFailure{};
    const int n = static_cast<int>(count);
    // The three values move in equal parts, not only the reference one. The points below are
    // computed from the start waypoint, so rounding does not add up along the segment.
    const Waypoint increment{d.v0 / static_cast<float>(n), d.v1 / static_cast<float>(n), d.v2 / n};
    // The end waypoint is the first point of the next segment.
    for (int j = 0; j < n; ++j)
      AddPoint(result, Position(system, double(a.v0) + j * double(increment.v0),
                                double(a.v1) + j * double(increment.v1), a.v2 + j * increment.v2));
  }
  // The segments leave out their end points, so the final waypoint is added once here: 20 steps
  // make 21 points.
  AddPoint(result, Position(system, b.v0, b.v1, b.v2));
}

} // namespace

int CountWaypoints(const UserFlightGrid& rows) {
  int count = 0;
  const std::size_t last = std::min<std::size_t>(rows.size(), kUserFlightWaypointRows);
  for (std::size_t i = 0; i < last; ++i) {
    // An unreadable first cell ends the list; an unreadable second or third cell only leaves its
    // row uncounted.
    if (!TryReadLocaleNumber(rows[i][0]))
      break;
    if (!TryReadLocaleNumber(rows[i][1]))
      continue;
    if (TryReadLocaleNumber(rows[i][2]))
      ++count;
  }
  return count;
}

GeneratedProfile GenerateProfile(const UserFlightGrid& rows, RunSettings& run) {
  GeneratedProfile result;
  // A step of exactly 0 is replaced in the caller's settings too. The linear default is 50 ft in
  // the display unit, 15.24 where that unit is a metre.
  if (run.dblFlightLinearStep == 0)
    run.dblFlightLinearStep = kDefaultLinearStep_ft / run.dblFeetPerUnit;
  if (run.dblFlightAngularStep == 0)
    run.dblFlightAngularStep = kDefaultAngularStep_deg;
  const int waypoint_count = CountWaypoints(rows);
  if (waypoint_count < 2) {
    result.outcome = GenerationOutcome::TooFewWaypoints;
    return result;
  }
  try {
    GenerateSegments(rows, waypoint_count, run, result);
    SetVelocities(result.points, double(run.sngVelocity) * run.dblSpeedToFtPerSec);
  } catch (const GenerationFailure&) {
    result.points.clear();
    result.cut = false;
    return result;
  }
  // The count is taken after any cut, so header and points agree.
  std::vector<std::string> lines{FormatProfileHeader(static_cast<int>(result.points.size()),
                                                     run.bytFlightCoordSys, run.bytFlightRefVar)};
  try {
    for (const UserProfilePoint& point : result.points)
      lines.push_back(FormatProfilePoint(point));
  } catch (const RunTimeError&) {
    // A point too far out for its columns: the file would not read back.
    ProgramError().Clear();
    result.points.clear();
    result.cut = false;
    return result;
  }
  result.block = JoinProfileLines(lines);
  result.waypoints_used = waypoint_count;
  result.outcome = GenerationOutcome::Generated;
  return result;
}

} // namespace tessaly
