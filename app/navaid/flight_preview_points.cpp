#include "navaid/flight_preview_points.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <utility>

#include "common/angles.h"
#include "navaid/flight_preview_axes.h"

namespace tessaly {

namespace {

// A pair this narrow has no tick step and would give the view a (nearly) zero extent.
constexpr double kNarrowestPair = 0.2;
constexpr double kSeparation = 500;

// The bounds and points are Singles: a value beyond the Single range is an overflow.
bool FitsSingle(double value) { return std::isfinite(value) && std::fabs(value) <= FLT_MAX; }

double TanDeg(double degrees) { return std::tan(degrees * kDegToRad); }

void Widen(double& lo, double& hi) {
  const double d = hi - lo;
  lo -= 0.05 * d;
  hi += 0.05 * d;
}

void Separate(double& lo, double& hi) {
  if (std::fabs(hi - lo) <= kNarrowestPair) {
    lo -= kSeparation;
    hi += kSeparation;
  }
}

void Order(double& lo, double& hi) {
  if (hi < lo)
    std::swap(lo, hi);
}

// Across the runway the views are centred on the centreline.
void MakeSymmetric(double& lo, double& hi) {
  const double h = std::max(std::fabs(lo), std::fabs(hi));
  lo = -h;
  hi = h;
}

void AcrossRunway(double& lo, double& hi) {
  Separate(lo, hi);
  Order(lo, hi);
  MakeSymmetric(lo, hi);
  Widen(lo, hi);
}

// Both ends on the approach side: the view reaches back to the runway, over which a
// localizer's flight ends and at whose threshold a glide slope's does.
void ReachBackToRunway(double& xmin, const ScenarioRecord& scenario) {
  if (scenario.NavaidType == kNavaidGlideSlope)
    xmin = 0;
  else if (IsLocalizerKind(scenario.NavaidType))
    xmin = scenario.RunwayLength == 0 ? 0 : -scenario.RunwayLength;
}

// A pair left unordered (a level run flown inwards, an orbit swept clockwise) would mirror
// the view; a narrow one would have no extent.
void OrderAndSeparate(double& lo, double& hi) {
  Order(lo, hi);
  Separate(lo, hi);
}

double ArrayDistance(const ScenarioRecord& scenario) { return std::fabs(scenario.CourseArrayX); }

// The glide slope's approach is flown on the centreline; the localizer's on its array.
double ApproachOffset(const ScenarioRecord& scenario) {
  return scenario.NavaidType == kNavaidGlideSlope ? 0.0 : scenario.CourseArrayY;
}

// The counted loop of a flight on Single values: from first while not past last, adding
// the step after each point. False when the body fails or the loop passes kMaxPreviewPoints.
template <typename Body> bool ForEachSingle(float first, float last, float step, Body body) {
  std::size_t count = 0;
  for (float v = first; step >= 0 ? v <= last : v >= last; v += step) {
    if (++count > kMaxPreviewPoints || !body(v))
      return false;
  }
  return true;
}

bool AddPoint(FlightPoints& points, double x, double y, double z) {
  if (!FitsSingle(x) || !FitsSingle(y) || !FitsSingle(z))
    return false;
  points.x.push_back(static_cast<float>(x));
  points.y.push_back(static_cast<float>(y));
  points.z.push_back(static_cast<float>(z));
  return true;
}

} // namespace

PreviewUnits PreviewUnitsOf(std::uint8_t dist_units) {
  constexpr float kMetresPerFoot = 0.3048f;
  constexpr float kNmiPerFoot = static_cast<float>(1.0 / 6076.0);
  switch (dist_units) {
  case 1:
    return {kMetresPerFoot, "(meters)", "######0", NauticalMileInUnits(kMetresPerFoot)};
  case 2:
    return {kNmiPerFoot, "(nmi)", "##0.0", NauticalMileInUnits(kNmiPerFoot)};
  case 3:
    return {0.0003048f, "(km)", "##0.0", 1};
  default:
    return {1.0f, "(feet)", "######0", NauticalMileInUnits(1.0f)};
  }
}

FlightBounds GetFlightBounds(std::uint8_t& kind, const ScenarioRecord& scenario,
                             const RunSettings& run, float units_per_foot) {
  const double a = ArrayDistance(scenario);
  const double k = units_per_foot;
  const double az = run.dblFlightAzimuth * kDegToRad;
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
  switch (kind) {
  case kPreviewApproach:
    xmax = (a + run.dblFlightStart) * std::cos(az) - a;
    ymax = (a + run.dblFlightStart) * std::sin(az) + scenario.CourseArrayY;
    xmin = (a + run.dblFlightStop) * std::cos(az) - a;
    ymin = (a + run.dblFlightStop) * std::sin(az) + scenario.CourseArrayY;
    zmax = run.dblFlightElevation != 0
               ? run.dblFlightStart / k * TanDeg(run.dblFlightElevation) + run.dblAltAtThreshold
               : run.dblAltAtThreshold;
    Separate(xmin, xmax);
    Order(xmin, xmax);
    Widen(xmin, xmax);
    AcrossRunway(ymin, ymax);
    if (std::fabs(zmax - zmin) <= kNarrowestPair)
      zmax = zmin + kSeparation;
    Order(zmin, zmax);
    Widen(zmin, zmax);
    break;
  case kPreviewLevelRun: {
    const double r1 = run.dblFlightAltitude / TanDeg(run.dblFlightStart) * k;
    const double r2 = run.dblFlightAltitude / TanDeg(run.dblFlightStop) * k;
    xmax = -a + r1 * std::cos(az);
    ymax = r1 * std::sin(az);
    xmin = -a + r2 * std::cos(az);
    ymin = r2 * std::sin(az);
    if (xmax > 0 && xmin > 0)
      ReachBackToRunway(xmin, scenario);
    OrderAndSeparate(xmin, xmax);
    Widen(xmin, xmax);
    AcrossRunway(ymin, ymax);
    zmin = -0.05 * run.dblFlightAltitude;
    zmax = 1.05 * run.dblFlightAltitude;
    OrderAndSeparate(zmin, zmax);
    break;
  }
  case kPreviewOrbit:
    xmin = 1;
    xmax = run.dblFlightRange;
    if (run.dblFlightRange > 0)
      ReachBackToRunway(xmin, scenario);
    OrderAndSeparate(xmin, xmax);
    Widen(xmin, xmax);
    ymin = run.dblFlightRange * std::sin(run.dblFlightStart * kDegToRad);
    ymax = run.dblFlightRange * std::sin(run.dblFlightStop * kDegToRad);
    OrderAndSeparate(ymin, ymax);
    Widen(ymin, ymax);
    zmin = 0;
    zmax = 1.1 * run.dblFlightAltitude;
    OrderAndSeparate(zmin, zmax);
    break;
  default:
    return {};
  }
  for (const double value : {xmin, xmax, ymin, ymax, zmin, zmax}) {
    // A finite pair can still widen past the Single range, or an extent can overflow.
    if (!FitsSingle(value) || !FitsSingle(xmax - xmin) || !FitsSingle(ymax - ymin) ||
        !FitsSingle(zmax - zmin)) {
      kind = kPreviewBoundsFailed;
      return {};
    }
  }
  return {static_cast<float>(xmin), static_cast<float>(xmax), static_cast<float>(ymin),
          static_cast<float>(ymax), static_cast<float>(zmin), static_cast<float>(zmax)};
}

FlightPoints MakeApproachPoints(const ScenarioRecord& scenario, const RunSettings& run,
                                float units_per_foot) {
  const double a = ArrayDistance(scenario);
  const double k = units_per_foot;
  const double off = ApproachOffset(scenario);
  const double start = run.dblFlightStart;
  const double stop = run.dblFlightStop;
  const double step = run.dblFlightLinearStep;
  const double elevation = run.dblFlightElevation;
  const double az = run.dblFlightAzimuth * kDegToRad;
  // Held at the intercept altitude out to the range at intercept, descending inside it.
  const double intercept_ft =
      elevation != 0 ? run.dblRangeAtIntercept / k * TanDeg(elevation) + run.dblAltAtThreshold
                     : run.dblAltAtThreshold;
  const double signed_step = start > stop ? -std::fabs(step) : std::fabs(step);
  const double dz_ft = elevation != 0 ? -(step / k) * TanDeg(elevation) : 0.0;
  const double xs = (a + start) * std::cos(az) - a;
  const double ys = (a + start) * std::sin(az) + off;
  const double xe = (a + stop) * std::cos(az) - a;
  const double ye = (a + stop) * std::sin(az) + off;
  double altitude_ft = intercept_ft;
  FlightPoints points;
  const bool made =
      ForEachSingle(static_cast<float>(a + start), static_cast<float>(a + stop),
                    static_cast<float>(signed_step), [&](float w) {
                      // Start = Stop divides by zero here: such a flight has no points.
                      const double x = w / (start - stop) * (xs - xe) - a;
                      const double y = w / (start - stop) * (ys - ye) + off;
                      if (!AddPoint(points, x, y, std::max(altitude_ft, run.dblMinAltitude)))
                        return false;
                      if (x < run.dblRangeAtIntercept)
                        altitude_ft += dz_ft;
                      return true;
                    });
  return made ? points : FlightPoints{};
}

FlightPoints MakeLevelRunPoints(const ScenarioRecord& scenario, const RunSettings& run,
                                float units_per_foot) {
  const double a = ArrayDistance(scenario);
  const double off = ApproachOffset(scenario);
  const double az = run.dblFlightAzimuth * kDegToRad;
  FlightPoints points;
  for (const double elevation : {run.dblFlightStart, run.dblFlightStop}) {
    const double r = run.dblFlightAltitude / TanDeg(elevation) * units_per_foot;
    if (!AddPoint(points, -a + r * std::cos(az), r * std::sin(az) + off, run.dblFlightAltitude))
      return {};
  }
  return points;
}

FlightPoints MakeOrbitPoints(const RunSettings& run) {
  FlightPoints points;
  const double range = run.dblFlightRange;
  const bool made =
      ForEachSingle(static_cast<float>(run.dblFlightStart), static_cast<float>(run.dblFlightStop),
                    static_cast<float>(run.dblFlightAngularStep), [&](float azimuth) {
                      const double angle = azimuth * kDegToRad;
                      return AddPoint(points, range * std::cos(angle), range * std::sin(angle),
                                      run.dblFlightAltitude);
                    });
  return made ? points : FlightPoints{};
}

FlightPoints MakeFlightPoints(std::uint8_t kind, const ScenarioRecord& scenario,
                              const RunSettings& run, float units_per_foot) {
  switch (kind) {
  case kPreviewApproach:
    return MakeApproachPoints(scenario, run, units_per_foot);
  case kPreviewLevelRun:
    return MakeLevelRunPoints(scenario, run, units_per_foot);
  case kPreviewOrbit:
    return MakeOrbitPoints(run);
  default:
    return {};
  }
}

} // namespace tessaly
