// An ILS approach flown on over an uneven runway: level at the intercept altitude down to
// the intercept range, down the glide path through the threshold until the path comes down
// to the minimum altitude above the runway surface, then along the surface at that height
// to the stop end. Computed in single precision, as the flight was always computed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

// A runway profile point: setback from the threshold (positive on the approach side,
// negative along the runway) and elevation difference, both feet.
struct ProfilePointFt {
  float x_ft;
  float z_ft;
};

struct ApproachProfileInput {
  float range_start_ft = 0;
  float range_intercept_ft = 0;
  float elevation_deg = 0;
  float alt_threshold_ft = 0;
  float min_altitude_ft = 0;
  float z_offset_ft = 0;
  double length_unit_factor = 1;       // display units per foot
  std::vector<ProfilePointFt> profile; // threshold first, falling setbacks
};

struct ApproachFlightPoint {
  double x; // display length unit
  double z_ft;
};

struct ApproachProfileFlight {
  std::vector<ApproachFlightPoint> points; // empty when `message` tells why
  std::string message;
  float alt_intercept_ft = 0; // glide-path height at the intercept range
};

ApproachProfileFlight GenerateApproachOverProfile(const ApproachProfileInput& input);

// The plot's view in plot coordinates: x to the right, z upwards (height negative).
struct ProfileView {
  double left;
  double width;
  double top;
  double height;
};

// The view at load, and the view a reset restores: widened to the left for a course array
// beyond the default left edge and to the right for the start range, raised for an
// intercept altitude above the default top.
ProfileView DefaultProfileView();
ProfileView ResetProfileView(double course_array_x, double range_start, double alt_intercept_ft);
// The view a zoom box between two clicks gives; nothing for a box without width or height.
std::optional<ProfileView> ZoomProfileView(double x1, double z1, double x2, double z2);

// Grid steps for the view's width and its (positive) height.
int HorizontalGridStep(double view_width);
int VerticalGridStep(double view_height);

} // namespace tessaly
