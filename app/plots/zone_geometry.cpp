/*
 * Places the zones of an approach in feet from the threshold and tells which zone or window a
 * point is in. ComputeIlsZoneGeometry settles point A for a plain or an offset course first and
 * applies the restriction afterwards, because that may cut A again. The zone tests compare bare
 * numbers, so x must be in the geometry's own unit: X data scaled by dblXUnitFactor belongs with
 * the result of InNauticalMiles.
 */
#include "plots/zone_geometry.h"

#include <cmath>
#include <numbers>

namespace tessaly {
namespace {

constexpr double kOuterLimitFt = 18 * kFeetPerNauticalMile;
// An offset course that crosses the centre line this far out or less counts as crossing
// at the threshold.
constexpr double kCrossingMarginFt = 100;
constexpr double kLdaRotationDeg = 3;

double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

void PlaceOffsetCourse(const ScenarioRecord& scenario, double feet_per_unit, IlsZoneGeometry& g) {
  // The array position and offset are held in display units; the geometry is in feet.
  const double array_x_ft = std::fabs(scenario.CourseArrayX * feet_per_unit);
  const double array_y_ft = std::fabs(scenario.CourseArrayY * feet_per_unit);
  const double rotation_deg = std::fabs(scenario.CourseArrayRotationDeg);
  // An array 2000 ft off the centre line and 5000 ft behind the threshold, turned by 5 degrees,
  // crosses at 2000 / tan(5) - 5000, about 17860 ft. A parallel course never crosses, and the test
  // avoids dividing by tan(0) = 0.
  g.dblXc = rotation_deg != 0 ? array_y_ft / std::tan(Radians(rotation_deg)) - array_x_ft : 0;
  g.dblOffsetOuterLimit = kOuterLimitFt - scenario.CourseArrayX * feet_per_unit;
  g.dblPtA = kIlsPointAFt;
  g.dblPtC = 0;
  if (rotation_deg > kLdaRotationDeg) {
    g.bytOffsetMode = kOffsetModeLda;
    if (g.dblXc > kCrossingMarginFt) {
      g.dblPtC = scenario.IlsPointCDistance;
      g.dblPtA = kIlsPointAFt - array_x_ft * std::cos(Radians(scenario.CourseArrayRotationDeg));
    }
  } else {
    g.bytOffsetMode = kOffsetModeOfs;
    // Rotation 0 leaves dblXc at 0, below the margin, so the parallel course needs its own test to
    // get point C.
    if (rotation_deg == 0 || g.dblXc > kCrossingMarginFt)
      g.dblPtC = scenario.IlsPointCDistance;
  }
}

} // namespace

double FeetPerXDataUnit(uint8_t bytXDataUnits) {
  switch (bytXDataUnits) {
  case 0:
    return 1;
  case 1:
    return kFeetPerMetre;
  case 2:
  case 3:
    return kFeetPerNauticalMile;
  case 4:
    return kFeetPerMetre * 1000;
  default:
    return 0;
  }
}

int LocalizerZoneOf(const IlsZoneGeometry& g, double x) {
  if (x <= g.dblRestrictLow)
    return 0;
  if (x > g.dblPtB && x <= g.dblPtA)
    return 2;
  if (x > g.dblPtC && x <= g.dblPtB)
    return 3;
  // T, D and E are all 0 for an offset course, which leaves zones 4 and 5 empty.
  if (x > g.dblPtD && x <= g.dblPtT)
    return 4;
  if (x > g.dblPtE && x <= g.dblPtD)
    return 5;
  return 0;
}

bool InGlidePathZone2(const IlsZoneGeometry& g, double x) {
  return x > g.dblPtB && x <= g.dblPtA && x > g.dblRestrictLow;
}

bool InAlignmentWindow(const IlsZoneGeometry& g, double x) {
  return x > g.dblAlignNear && x <= g.dblAlignFar && x > g.dblRestrictLow;
}

bool InOffsetAlignmentWindow(const IlsZoneGeometry& g, double x, double nmi) {
  if (x <= g.dblRestrictLow)
    return false;
  // Both offset windows include their near end, unlike the other zone tests.
  if (g.bytOffsetMode == kOffsetModeLda)
    return x >= g.dblPtC && x <= g.dblPtC + nmi;
  if (g.bytOffsetMode == kOffsetModeOfs)
    return x >= 0 && x <= nmi;
  return false;
}

IlsZoneGeometry IlsZoneGeometry::InNauticalMiles() const {
  IlsZoneGeometry g = *this;
  // A distance field added to the struct has to be listed here too, or it stays in feet in the
  // converted copy.
  for (double* d : {&g.dblOuterLimit, &g.dblOffsetOuterLimit, &g.dblPtA, &g.dblPtB, &g.dblPtC,
                    &g.dblPtT, &g.dblPtD, &g.dblPtE, &g.dblAlignNear, &g.dblAlignFar, &g.dblXc})
    *d /= kFeetPerNauticalMile;
  if (blnRestricted)
    g.dblRestrictLow /= kFeetPerNauticalMile;
  return g;
}

IlsZoneGeometry ComputeIlsZoneGeometry(SharedState& state, bool lda_label_visible,
                                       double restrict_start_ft) {
  ScenarioRecord& scenario = state.udtScenario;
  const RunSettings& run = state.udtRunSettings;
  const IterSettings& iter = state.udtIterSettings;
  const double feet_per_unit = run.dblFeetPerUnit;
  IlsZoneGeometry g;
  g.dblOuterLimit = kOuterLimitFt;

  const bool from_point_b = (iter.bytAnalysisOptions & kOptionAlignmentFromPointB) != 0;
  g.dblAlignNear = from_point_b ? kIlsPointBFt : 0;
  g.dblAlignFar = g.dblAlignNear + kFeetPerNauticalMile;

  g.dblPtB = kIlsPointBFt;
  g.dblRestrictLow = restrict_start_ft;

  if ((scenario.NavaidType & kNavaidOffsetBit) != 0 || lda_label_visible) {
    scenario.NavaidType |= kNavaidOffsetBit;
    PlaceOffsetCourse(scenario, feet_per_unit, g);
  } else {
    g.bytOffsetMode = kOffsetModeNone;
    g.dblPtA = kIlsPointAFt;
    g.dblPtC = run.bytAnalysisCat == 1 ? scenario.IlsPointCDistance : 0;
    // A runway of 10000 ft gives E = -8000 ft. At 5000 ft or less E is not below D, and zone 5 is
    // empty.
    if (scenario.NavaidType == 0) {
      g.dblPtD = -3000;
      // Zone 5 ends 2000 ft before the stop end of the runway.
      g.dblPtE = -(scenario.RunwayLength * feet_per_unit - 2000);
    }
  }

  g.blnRestricted = (iter.bytAnalysisOptions & kOptionRestrictAnalysis) != 0;
  if (g.blnRestricted) {
    if (g.dblPtA / feet_per_unit > iter.dblRestrictFar)
      g.dblPtA = iter.dblRestrictFar * feet_per_unit;
    // Uses A as just limited: with far 20000 ft and near 5000 ft, A becomes 20000 and R 5000. A
    // near end at or beyond A leaves R at restrict_start_ft.
    if (g.dblPtA / feet_per_unit > iter.dblRestrictNear)
      g.dblRestrictLow = iter.dblRestrictNear * feet_per_unit;
  } else {
    g.dblRestrictLow = kNoLowerBound;
  }

  g.dblXUnitFactor = FeetPerXDataUnit(state.udtPlotSettings.bytXDataUnits) / kFeetPerNauticalMile;
  return g;
}

std::function<bool()>& OffsetLabelLink() {
  static std::function<bool()> link;
  return link;
}

bool OffsetLabelVisible() {
  const std::function<bool()>& link = OffsetLabelLink();
  // Calling an empty std::function throws, so a link not yet installed is answered here as a
  // hidden label.
  return link ? link() : false;
}

} // namespace tessaly
