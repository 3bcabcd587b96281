/*
 * Solves for the distance and direction between two points on the ellipsoid and turns them into
 * east and north feet. GeodesicInverse iterates on the longitude difference lambda until it
 * settles, then sums a series for the length. It tells of failure only through the azimuth it
 * writes or leaves alone, so LatLongToLocal plants a NaN there first. LatLongToLocal also works on
 * a copy and writes the results back only on success.
 */
#include "common/geodesy.h"

#include <cmath>

#include "common/angles.h"

namespace tessaly {
namespace {

constexpr double kFlattening = 1 / 298.257223563;
constexpr double kMinorSemiAxisM = 6356752.3142;
// The program's second eccentricity squared, (a^2 - b^2) / b^2, with its own numerator.
constexpr double kSecondEccentricitySquared = 272330009384.9453 / 40408299984087.055;
// In radians, about 6 micrometres along the equator.
constexpr double kLambdaTolerance = 1e-12;
constexpr int kMaxPasses = 20;
// GeodesicInverse's azimuth for two points that are one.
constexpr double kCoincident = 99999;

} // namespace

bool LatLongToLocal(const udtScatGeometry& reference, udtScatGeometry& point) {
  udtScatGeometry target = point;
  double delta_lon = point.Longitude - reference.Longitude;
  // From 179.995 to -179.831 the plain difference is -359.826, which becomes 0.174.
  if (delta_lon > 180)
    delta_lon -= 360;
  else if (delta_lon < -180)
    delta_lon += 360;
  // GeodesicInverse subtracts the longitudes itself, so the shortened difference is handed over as
  // a longitude that may lie beyond 180.
  target.Longitude = reference.Longitude + delta_lon;
  if (point.Latitude == reference.Latitude && delta_lon == 0) {
    target.CentreAzimuth = kCoincident;
  } else {
    target.CentreAzimuth = std::nan(""); // stays NaN when the iteration does not settle
    GeodesicInverse(reference, target, 1);
    if (std::isnan(target.CentreAzimuth))
      return false;
  }
  // The marker may come from the test above or from GeodesicInverse; no real azimuth comes near
  // it, so an exact comparison will do.
  if (target.CentreAzimuth == kCoincident) {
    target.CentreRange = 0;
    target.CentreAzimuth = 0;
    target.End1X = 0;
    target.End1Y = 0;
  }
  point.CentreRange = target.CentreRange;
  point.CentreAzimuth = target.CentreAzimuth;
  point.End1X = target.End1X;
  point.End1Y = target.End1Y;
  return true;
}

void GeodesicInverse(const udtScatGeometry& reference, udtScatGeometry& point, int east_positive) {
  const double lon_sign = east_positive == 0 ? -1 : 1;
  const double lat1 = reference.Latitude * kDegToRad;
  const double lat2 = point.Latitude * kDegToRad;
  const double L = (lon_sign * point.Longitude - lon_sign * reference.Longitude) * kDegToRad;
  const double f = kFlattening;
  const double U1 = std::atan((1 - f) * std::tan(lat1));
  const double U2 = std::atan((1 - f) * std::tan(lat2));
  const double sinU1 = std::sin(U1), cosU1 = std::cos(U1);
  const double sinU2 = std::sin(U2), cosU2 = std::cos(U2);

  double lambda = L;
  // Far from any lambda within half a turn, so that the first pass runs.
  double previous = kTwoPi;
  double sin_sigma = 0, cos_sigma = 0, sigma = 0, cos2_alpha = 0, cos_2sigma_m = 0;
  int pass = 0;
  while (std::fabs(lambda - previous) > kLambdaTolerance) {
    if (++pass >= kMaxPasses)
      return; // did not settle: the outputs stay as they were
    const double sin_lambda = std::sin(lambda), cos_lambda = std::cos(lambda);
    const double a = cosU2 * sin_lambda;
    const double b = cosU1 * sinU2 - sinU1 * cosU2 * cos_lambda;
    sin_sigma = std::sqrt(a * a + b * b);
    if (sin_sigma == 0) {
      point.CentreAzimuth = kCoincident;
      return;
    }
    cos_sigma = sinU1 * sinU2 + cosU1 * cosU2 * cos_lambda;
    // Using sine and cosine together keeps sigma right beyond a quarter circle, where the sine
    // alone would fold back.
    sigma = ArcTan2(sin_sigma, cos_sigma);
    const double sin_alpha = cosU1 * cosU2 * sin_lambda / sin_sigma;
    cos2_alpha = 1 - sin_alpha * sin_alpha;
    // Along the equator cos2_alpha is 0; the term is then set to 0 instead of dividing by it.
    cos_2sigma_m = cos2_alpha != 0 ? cos_sigma - 2 * sinU1 * sinU2 / cos2_alpha : 0;
    const double C = f / 16 * cos2_alpha * (4 + f * (4 - 3 * cos2_alpha));
    previous = lambda;
    lambda = L + (1 - C) * f * sin_alpha *
                     (sigma +
                      C * sin_sigma *
                          (cos_2sigma_m + C * cos_sigma * (-1 + 2 * cos_2sigma_m * cos_2sigma_m)));
  }

  // The values of the last pass feed the series. On the equator u2 is 0, so A is 1, B is 0 and the
  // length is simply the minor semi-axis times sigma.
  const double u2 = cos2_alpha * kSecondEccentricitySquared;
  const double A = 1 + u2 / 16384 * (4096 + u2 * (-768 + u2 * (320 - 175 * u2)));
  const double B = u2 / 1024 * (256 + u2 * (-128 + u2 * (74 - 47 * u2)));
  const double delta_sigma =
      B * sin_sigma *
      (cos_2sigma_m + B / 4 *
                          (cos_sigma * (-1 + 2 * cos_2sigma_m * cos_2sigma_m) -
                           B / 6 * cos_2sigma_m * (-3 + 4 * sin_sigma * sin_sigma) *
                               (-3 + 4 * cos_2sigma_m * cos_2sigma_m)));
  const double distance_m = kMinorSemiAxisM * A * (sigma - delta_sigma);

  point.CentreRange = distance_m / 0.3048;
  double azimuth_deg =
      ArcTan2(cosU2 * std::sin(lambda), cosU1 * sinU2 - sinU1 * cosU2 * std::cos(lambda)) *
      kRadToDeg;
  // ArcTan2 gives negative angles to the west: -90 becomes 270.
  if (azimuth_deg < 0)
    azimuth_deg += 360;
  point.CentreAzimuth = azimuth_deg;
  point.End1X = point.CentreRange * std::sin(azimuth_deg * kDegToRad);
  point.End1Y = point.CentreRange * std::cos(azimuth_deg * kDegToRad);
}

} // namespace tessaly
