/*
 * Fits a straight line to a glide-slope approach and derives the threshold heights from it. Both
 * public fits take their origin from FitOrigin, let SumPath turn deviations into heights and
 * regression sums, and write their results into the record step by step. A return in the middle
 * therefore keeps what is already written and leaves the later outputs as they were.
 */
#include "plots/tolerance_glide_path.h"

#include <algorithm>
#include <cmath>

#include "plots/zone_geometry.h"

namespace tessaly {
namespace {

// The glide-path fits keep their own value of pi.
constexpr double kPi = 3.141592653;
constexpr double kDeg = kPi / 180;
constexpr double kArdhFarFt = 6000;

// Sums of the path's points between two distances: the angle each deviation stands for,
// the horizontal slant distance r, the path height h over it, and the regression of h on
// the distance K from the fit origin.
struct PathSums {
  int32_t used = 0;
  double theta = 0, r = 0, h = 0, hk = 0, kk = 0;
  // The means divide by used, so both fits test it before calling them.
  double MeanTheta() const { return theta / used; }
  double MeanR() const { return r / used; }
  double MeanH() const { return h / used; }
};

// The origin height becomes the distance in which the nominal path rises that far: 50 ft at 3
// degrees adds about 954 ft. A nominal angle of 0 has no such distance and gives 9999.
double FitOrigin(const GlidePathRecord& gp) {
  const double tan_nominal = std::tan(kDeg * gp.sngNomAngle);
  return tan_nominal != 0 ? gp.sngOriginHeight / tan_nominal + gp.sngOriginDist : 9999;
}

double FeetFactor(float sngXFactor) { return sngXFactor == 2 ? 6076 : sngXFactor; }

PathSums SumPath(const std::vector<float>& X, const std::vector<float>& Y, int16_t count,
                 const GlidePathRecord& gp, double factor, double origin, double near_ft,
                 double far_ft) {
  PathSums sums;
  // The last point is the element after the data.
  const int32_t last = std::min<int64_t>(
      {count - 1, static_cast<int64_t>(X.size()) - 1, static_cast<int64_t>(Y.size()) - 1});
  double k_sum = 0;
  for (int32_t i = 1; i <= last; ++i) {
    const double x = X[i] * factor;
    if (x >= near_ft && x <= far_ft) {
      k_sum += origin + x;
      ++sums.used;
    }
  }
  if (sums.used == 0)
    return sums;
  // The mean distance must be known before the second pass, which has to use the same limits. The
  // differences k - k_mean add up to 0, so hk / kk is the slope without taking a mean off h.
  const double k_mean = k_sum / sums.used;
  for (int32_t i = 1; i <= last; ++i) {
    const double x = X[i] * factor;
    if (x < near_ft || x > far_ft)
      continue;
    // For example, 75 uA with a width of 0.7 and a nominal angle of 3 degrees gives 75 x 0.7 / 150
    // + 3 = 3.35 degrees.
    const double theta = Y[i] * gp.sngPathWidth / 150 + gp.sngNomAngle;
    const double k = origin + x;
    const double r = std::sqrt(k * k + static_cast<double>(gp.sngLatOffset) * gp.sngLatOffset);
    const double h = r * std::tan(kDeg * theta);
    sums.theta += theta;
    sums.r += r;
    sums.h += h;
    sums.hk += h * (k - k_mean);
    sums.kk += (k - k_mean) * (k - k_mean);
  }
  return sums;
}

} // namespace

void FitGlidePath(const std::vector<float>& X, const std::vector<float>& Y, int16_t intCount,
                  GlidePathRecord& udtGp, float sngXFactor) {
  const double origin = FitOrigin(udtGp);
  const PathSums sums =
      SumPath(X, Y, intCount, udtGp, FeetFactor(sngXFactor), origin, kIlsPointBFt, kIlsPointAFt);
  // kk is 0 when the points used share one distance, as a single point does; the slope would then
  // be 0 / 0.
  if (sums.used == 0 || sums.kk == 0)
    return;
  const double slope = sums.hk / sums.kk;
  udtGp.sngBFSL = static_cast<float>(std::atan(slope) / kDeg);
  if (slope == 0)
    return;
  // Shifts the origin so that the fitted line passes through the mean point: MeanH = slope x
  // (MeanR + adjustment).
  udtGp.sngThAdjustHz = static_cast<float>(sums.MeanH() / slope - sums.MeanR());
  udtGp.sngThAdjustVrt = static_cast<float>(udtGp.sngThAdjustHz * std::tan(kDeg * udtGp.sngBFSL));
  udtGp.sngMeanAngle = static_cast<float>(sums.MeanTheta());
  if (udtGp.sngPathWidth == 0)
    return;
  udtGp.sngMeanAngleDev =
      static_cast<float>((sums.MeanTheta() - udtGp.sngNomAngle) * 150 / udtGp.sngPathWidth);
  const double tan_nominal = std::tan(kDeg * udtGp.sngNomAngle);
  if (tan_nominal == 0)
    return;
  const double heights = static_cast<double>(udtGp.sngHeightPlus) - udtGp.sngHeightMinus;
  udtGp.sngRDH = static_cast<float>(
      ((udtGp.sngRdhCorr + udtGp.sngThAdjustVrt) / tan_nominal + origin) * slope + heights);
  udtGp.sngTCH = static_cast<float>(udtGp.sngSetback * tan_nominal + heights);
  // Reached only after the other outputs are written, so 9999 marks a complete fit; an earlier
  // return leaves the caller's value.
  udtGp.sngFitMarker = 9999;
}

void FitAchievedRdh(const std::vector<float>& X, const std::vector<float>& Y, int16_t intCount,
                    GlidePathRecord& udtGp, float sngXFactor) {
  const double origin = FitOrigin(udtGp);
  const PathSums sums =
      SumPath(X, Y, intCount, udtGp, FeetFactor(sngXFactor), origin, udtGp.sngPtCDist, kArdhFarFt);
  if (sums.used < 2 || sums.kk == 0)
    return;
  const double slope = sums.hk / sums.kk;
  udtGp.sngArdhAngle = static_cast<float>(std::atan(slope) / kDeg);
  udtGp.sngArdhMeanAngle = static_cast<float>(sums.MeanTheta());
  if (slope == 0)
    return;
  // Kept in a local, so the sngThAdjustHz written by FitGlidePath survives this fit.
  const double adjust = sums.MeanH() / slope - sums.MeanR();
  udtGp.sngARDH =
      static_cast<float>((origin + adjust) * slope + udtGp.sngHeightPlus - udtGp.sngHeightMinus);
}

} // namespace tessaly
