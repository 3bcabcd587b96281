#include "scatterers/wire_centre_form.h"

#include <cmath>

#include "common/angles.h"
#include "common/geometry.h"

namespace tessaly {
namespace {

// Elevation of the wire above the horizontal; a wire with no plan length stands straight up
// or down (a point gives 0).
double ElevationRad(double rise, double plan_length) {
  if (plan_length == 0)
    return rise > 0 ? kHalfPi : (rise < 0 ? -kHalfPi : 0.0);
  return std::atan(rise / plan_length);
}

} // namespace

void cnvrt_wire(double R1, double az1, double z1, double R2, double az2, double z2, double& range,
                double& azim, double& Height, double& Length, double& rot_ang, double& tilt_ang) {
  const double e1 = R1 * std::cos((90 - az1) * kDegToRad);
  const double n1 = R1 * std::sin((90 - az1) * kDegToRad);
  const double e2 = R2 * std::cos((90 - az2) * kDegToRad);
  const double n2 = R2 * std::sin((90 - az2) * kDegToRad);

  const double centre_e = (e1 + e2) / 2;
  const double centre_n = (n1 + n2) / 2;
  range = std::sqrt(centre_e * centre_e + centre_n * centre_n);
  // A centre on the origin has no bearing of its own; east is taken.
  const double centre_bearing_rad = range < 1e-14 ? kHalfPi : AngleOfDelta(centre_n, centre_e);

  const double de = e2 - e1;
  const double dn = n2 - n1;
  const double dz = z2 - z1;
  const double heading_rad = AngleOfDelta(dn, de);
  const double plan_length = std::sqrt(dn * dn + de * de);
  const double elevation_rad = ElevationRad(dz, plan_length);

  // Which side of the centre's bearing the wire points to decides how rotation and tilt
  // are counted.
  const double side = std::sin(centre_bearing_rad) * std::cos(heading_rad) -
                      std::cos(centre_bearing_rad) * std::sin(heading_rad);
  if (side >= 0) {
    rot_ang = 270 - heading_rad / kDegToRad;
    tilt_ang = 90 - elevation_rad / kDegToRad;
  } else {
    rot_ang = 90 - heading_rad / kDegToRad;
    tilt_ang = elevation_rad / kDegToRad - 90;
  }

  Length = std::sqrt(dz * dz + plan_length * plan_length);
  Height = (z1 + z2) / 2;

  azim = 90 - centre_bearing_rad / kDegToRad;
  if (azim < 1e-13)
    azim += 360;
  else if (azim >= 360)
    azim -= 360;

  if (rot_ang < -180.000000001)
    rot_ang += 360;
  else if (rot_ang > 180.000000001)
    rot_ang -= 360;
}

} // namespace tessaly
