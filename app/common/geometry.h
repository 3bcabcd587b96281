// Plane geometry of the site plan: x east, y north, in feet. A bearing is in degrees
// from north toward east (clockwise on a north-up plan); the angle routines answer in
// radians.
#pragma once

#include <cstdint>

namespace tessaly {

// The plan position of one line or plate scatterer; callers fill the fields they need.
struct udtScatGeometry {
  double Latitude = 0;  // degrees
  double Longitude = 0; // degrees
  double Unused1 = 0;
  double Unused2 = 0;
  double HalfSize = 0;      // feet
  double CentreRange = 0;   // feet
  double CentreAzimuth = 0; // bearing, degrees
  double Unused3 = 0;
  double Unused4 = 0;
  double End1X = 0; // feet east
  double End1Y = 0; // feet north
  double End2X = 0;
  double End2Y = 0;
  double Length = 0;  // feet
  double Heading = 0; // bearing from end 1 to end 2, degrees
};

// Angle of (x, y) from +x toward +y, 0 <= a < 2 pi; (0, 0) gives pi/2. Called with
// (north, east) it gives a bearing.
double AngleOfDelta(double x, double y);
// The same angle with the arguments swapped; at x = 0 it gives pi/2 for y > 0 and
// 3 pi/2 otherwise, so (0, 0) gives 3 pi/2.
double AngleOfVector(double y, double x);
// atan2 in -pi < a <= pi; x = 0 gives pi/2 for y > 0, else -pi/2.
double ArcTan2(double y, double x);

// End points of a line scatterer from its centre (range, azimuth), length and heading;
// end 2 lies in the heading direction from the centre.
void ScatPointsFromHeading(udtScatGeometry& geometry);
// Centre range and azimuth, length and heading from the two end points.
void ScatCentreFromEnds(udtScatGeometry& geometry);

// Turns both end points about the centre by `angle_deg`, clockwise on a north-up plan.
void RotateSegment(double& x1, double& y1, double& x2, double& y2, double centre_x, double centre_y,
                   double angle_deg);

// Moves point 2 so that the segment from point 1 is horizontal, vertical or (mode 1) a
// short diagonal, for the mouse handlers.
void ConstrainDirection(float& x1, float& y1, float& x2, float& y2, int mode, int axis);

// Turns the segment onto the nearer axis of a frame rotated by `axis_angle_deg`, keeping
// point 1; the length kept is the larger of the two coordinate spans.
void SnapToAxisAngle(float& x1, float& y1, float& x2, float& y2, float axis_angle_deg, int mode);

void PolarToXY(float distance, float bearing_deg, float& x, float& y);

// -(angle wrapped to -180 .. 180].
double NegWrapAngle(double angle_deg);
// x - q m with q the floor of x / m (0 <= r < m for m > 0), the same in every locale.
// Division-by-zero error for m = 0; overflow error for a whole quotient beyond 16 bits.
double ModRemainder(double x, double m);
// x - trunc(x / m) m, with the sign of x; 0 for m = 0.
double FracRemainder(double x, double m);

// Round grid steps for the two spans x2 - x1 and y2 - y1.
void GridStepsForSpans(double x1, double x2, double y1, double y2, double& x_step, double& y_step);

} // namespace tessaly
