/*
 * Turns an approach into a polyline of distances and heights, or into a message when there is
 * none. The glide path becomes a straight line through the last approach point and the threshold,
 * which is intersected with the runway segments in turn, raised by the minimum altitude, until one
 * contains the crossing. The geometry is worked in feet; display unit and height offset are
 * applied only to the output points. The view and grid functions are independent of the flight and
 * work from the numbers passed in.
 */
#include "navaid/approach_over_profile.h"

#include <cmath>

namespace tessaly {
namespace {

constexpr float kRadiansPerDegree = 0.017453292519943278f;
constexpr double kDefaultLeft = -15190;
constexpr double kDefaultWidth = 45570;
constexpr double kDefaultTop = 2000;
constexpr double kDefaultBottom = -500;

struct PointFt {
  float x;
  float z;
};

// The flight has no points but keeps the intercept altitude, which is worked out before the first
// refusal.
ApproachProfileFlight Refused(const char* message, float alt_intercept_ft) {
  ApproachProfileFlight flight;
  flight.message = message;
  flight.alt_intercept_ft = alt_intercept_ft;
  return flight;
}

} // namespace

ApproachProfileFlight GenerateApproachOverProfile(const ApproachProfileInput& input) {
  const float rs = input.range_start_ft;
  const float ri = input.range_intercept_ft;
  const float hth = input.alt_threshold_ft;
  const float hmin = input.min_altitude_ft;
  const float hi = ri * std::tan(input.elevation_deg * kRadiansPerDegree) + hth;

  std::vector<PointFt> approach;
  if (rs > ri) {
    approach.push_back({rs, hi});
    approach.push_back({ri, hi});
  } else if (rs == ri) {
    approach.push_back({ri, hi});
  } else {
    // A start inside the intercept range lies on the glide path; with the intercept at the
    // threshold there is no glide path to start on.
    if (ri == 0)
      return Refused("Scenario Not Possible", hi);
    // Linear between threshold and intercept: with ri 24304, hi 1328.72 and hth 55, a start at
    // 10000 ft lies at 579.08 ft.
    approach.push_back({rs, hth + rs / ri * (hi - hth)});
  }
  const PointFt before = approach.back();
  const PointFt threshold{0, hth};
  // A last approach point at the threshold would make the gradient divide by zero.
  if (before.x - threshold.x == 0)
    return Refused("Scenario Not Possible", hi);
  const float gradient = (before.z - threshold.z) / (before.x - threshold.x);
  const float at_zero = threshold.z - gradient * threshold.x;

  const std::vector<ProfilePointFt>& profile = input.profile;
  std::size_t meeting_segment = profile.size();
  PointFt meeting{0, 0};
  for (std::size_t j = 0; j + 1 < profile.size() && meeting_segment == profile.size(); ++j) {
    const float dx = profile[j].x_ft - profile[j + 1].x_ft;
    if (dx == 0)
      return Refused("Runway Vertical?!", hi);
    const float slope = (profile[j].z_ft - profile[j + 1].z_ft) / dx;
    const float above = profile[j].z_ft - slope * profile[j].x_ft + hmin;
    // Parallel lines have no single crossing, and the division below would be by zero.
    if (slope == gradient)
      continue;
    // With a flat runway, 20 ft minimum and a 3 degree path from 55 ft, this is (55 - 20) / (0 -
    // 0.052408) = -667.84 ft.
    const float xm = (at_zero - above) / (slope - gradient);
    if (profile[j + 1].x_ft < xm && xm < profile[j].x_ft) {
      meeting_segment = j;
      meeting = {xm, gradient * xm + at_zero};
    }
  }
  if (meeting_segment == profile.size())
    return Refused("Flight Elevation did not reach Min Altitude", hi);

  const auto display = [&](float x_ft) {
    return static_cast<double>(static_cast<float>(x_ft * input.length_unit_factor));
  };
  ApproachProfileFlight flight;
  flight.alt_intercept_ft = hi;
  for (const PointFt& point : approach)
    flight.points.push_back({display(point.x), point.z});
  flight.points.push_back({0, threshold.z});
  flight.points.push_back({display(meeting.x), meeting.z});
  // Only profile points beyond the meeting follow; the flight is still on the glide path over the
  // earlier ones.
  for (std::size_t k = meeting_segment + 1; k < profile.size(); ++k)
    flight.points.push_back({display(profile[k].x_ft), profile[k].z_ft + hmin});
  // Added last, so the offset shifts every height without moving the meeting point.
  for (ApproachFlightPoint& point : flight.points)
    point.z_ft = static_cast<float>(point.z_ft + input.z_offset_ft);
  return flight;
}

ProfileView DefaultProfileView() {
  return {kDefaultLeft, kDefaultWidth, kDefaultTop, kDefaultBottom - kDefaultTop};
}

ProfileView ResetProfileView(double course_array_x, double range_start, double alt_intercept_ft) {
  const double left = std::min(kDefaultLeft, course_array_x);
  const double width = std::max(kDefaultWidth, std::fabs(left) + range_start);
  const double top = alt_intercept_ft > kDefaultTop ? alt_intercept_ft : kDefaultTop;
  // The bottom edge stays at -500: a top of 2100 gives a height of -2600.
  return {left, width, top, kDefaultBottom - top};
}

std::optional<ProfileView> ZoomProfileView(double x1, double z1, double x2, double z2) {
  if (x1 == x2 || z1 == z2)
    return std::nullopt;
  return ProfileView{std::min(x1, x2), std::fabs(x2 - x1), std::max(z1, z2), -std::fabs(z2 - z1)};
}

int HorizontalGridStep(double view_width) {
  if (view_width > 10000)
    return 1000;
  if (view_width > 2000)
    return 500;
  // Widths up to 2000 share the vertical steps, so exactly 2000 gives 100.
  return VerticalGridStep(view_width);
}

int VerticalGridStep(double view_height) {
  if (view_height > 2000)
    return 500;
  if (view_height > 1000)
    return 100;
  if (view_height > 200)
    return 50;
  if (view_height > 100)
    return 10;
  if (view_height > 20)
    return 5;
  if (view_height > 10)
    return 2;
  return 1;
}

} // namespace tessaly
