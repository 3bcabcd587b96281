/*
 * Walks a trace twice to find how far it strays from its course in each approach zone. The first
 * walk sums the zone means and fills the zone lists; the means then set the references from which
 * the second walk measures deviations, so the order of the steps in Run matters. An LDA skips the
 * second walk and is judged from its lists alone, while a glide path takes its zone 3 from a list
 * and its path figures from a fit. The steps share the members of CourseStructure, where distances
 * stay in nautical miles until the results are written.
 */
#include "plots/tolerance_course_structure.h"

#include <cmath>

#include "plots/tolerance_glide_path.h"
#include "plots/zone_statistics.h"

namespace tessaly {
namespace {

// The zone-2 tolerances ramp up to point A's nominal 4 nmi even when A is moved.
constexpr double kRampEndNmi = 4;
// Reported in place of a mean when no points were there to average.
constexpr double kNoMean = 999;
constexpr float kZone1Tolerance = 30;
constexpr double kGlidePathLowestNmi = -1;

// A running sum whose point count is held as an Integer, as the zone means need.
struct ZoneSum {
  double sum = 0;
  int32_t count = 0;
  bool Add(double y) {
    sum += y;
    // The 32768th point makes this false, which ends the walk and leaves the evaluation
    // uncompleted.
    return ++count <= INT16_MAX;
  }
};

struct WorstPoint {
  float sngDev = 0, sngPct = 0, sngPos = 0;
};

// Writes by index, so Run must have sized both vectors before the first call. A full list gives
// false and stops the evaluation instead of dropping points.
bool Append(ZoneList& list, double x, double y) {
  if (list.intCount >= kZoneListPoints)
    return false;
  list.sngX[list.intCount] = static_cast<float>(x);
  list.sngY[list.intCount] = static_cast<float>(y);
  ++list.intCount;
  return true;
}

class CourseStructure {
public:
  CourseStructure(const std::vector<float>& X, const std::vector<float>& Y, int32_t count,
                  SharedState& state)
      : X_(X), Y_(Y), count_(count), state_(state) {}

  // Runs every step; false when a step could not be completed.
  bool Run(CourseStructureEvaluation& ev, AnalysisResult& result) {
    Frame(ev);
    for (int zone = 1; zone <= 3; ++zone) {
      ev.udtZoneLists[zone].sngX.assign(kZoneListPoints, 0.0f);
      ev.udtZoneLists[zone].sngY.assign(kZoneListPoints, 0.0f);
    }
    if (!FirstWalk(ev) || !Means(ev))
      return false;
    if (g_.bytOffsetMode == kOffsetModeLda) {
      if (!JudgeLdaZones(ev))
        return false;
    } else {
      if (!JudgeListZones(ev))
        return false;
      SecondWalk(ev);
    }
    if (navaid_ == 1 && !FitPath(result))
      return false;
    return WriteResults(result);
  }

private:
  void Frame(CourseStructureEvaluation& ev) {
    const ScenarioRecord& scenario = state_.udtScenario;
    // From here on limits and points are compared in nautical miles, so each walk first scales X
    // by dblXUnitFactor.
    g_ = ComputeIlsZoneGeometry(state_, OffsetLabelVisible(), kIlsPointBFt).InNauticalMiles();
    navaid_ = scenario.NavaidType;
    // Types 0 and 4 share the localizer branches of both walks, but only type 0 gets means for
    // zones 4 and 5.
    localizer_ = navaid_ == 0 || navaid_ == 4;
    ev.udtZones = g_;
    // In offset mode 2 with C at the threshold the mark is placed at C's distance taken as
    // nautical miles, which keeps it off the approach.
    ev.dblPointCMark = g_.bytOffsetMode == kOffsetModeOfs && g_.dblPtC == 0
                           ? scenario.IlsPointCDistance
                           : scenario.IlsPointCDistance / kFeetPerNauticalMile;
    // Uses the category at entry, before SecondWalk can switch it to 1.
    ev.sngPathTolerance = state_.udtRunSettings.bytAnalysisCat == 1 ? 30.0f : 20.0f;
  }

  // Runs from the last index down to 1. With a trace stored far to near, the lists therefore fill
  // from near to far. The first sum or list that can take no more ends the walk.
  bool FirstWalk(CourseStructureEvaluation& ev) {
    ZoneList& zone1 = ev.udtZoneLists[1];
    ZoneList& zone2 = ev.udtZoneLists[2];
    ZoneList& zone3 = ev.udtZoneLists[3];
    // The remaining navaid types are collected only under an offset mode; without one they add no
    // points to a sum or list.
    const bool offset_other = !localizer_ && navaid_ != 1 && g_.bytOffsetMode != kOffsetModeNone;
    bool fits = true;
    for (int32_t i = count_ - 1; i >= 1 && fits; --i) {
      const double x = X_[i] * g_.dblXUnitFactor;
      const double y = Y_[i];
      largest_x_ = std::max(largest_x_, x);
      smallest_x_ = std::min(smallest_x_, x);
      if (localizer_) {
        if (InAlignmentWindow(g_, x))
          fits = window_.Add(y);
        if (x >= g_.dblPtA && x <= g_.dblOuterLimit)
          fits = fits && Append(zone1, x, y);
        switch (LocalizerZoneOf(g_, x)) {
        case 2:
          fits = fits && zone2_.Add(y);
          break;
        case 3:
          fits = fits && zone3_.Add(y);
          break;
        case 4:
          fits = fits && zone4_.Add(y);
          break;
        case 5:
          fits = fits && zone5_.Add(y);
          break;
        default:
          break;
        }
      } else if (navaid_ == 1) {
        // A glide path uses zone 2 as its alignment window, so both sums take the same points.
        if (InGlidePathZone2(g_, x))
          fits = window_.Add(y) && zone2_.Add(y);
        if (x >= g_.dblPtA && x <= g_.dblOuterLimit)
          fits = fits && Append(zone1, x, y);
        // Collected out to the outer limit, not just to point B; JudgeListZones passes the ends
        // between which zone 3 is judged.
        if (x >= kGlidePathLowestNmi && x <= g_.dblOuterLimit)
          fits = fits && Append(zone3, x, y);
      } else if (offset_other) {
        if (InOffsetAlignmentWindow(g_, x, 1))
          fits = window_.Add(y);
        if (x <= 100 * g_.dblPtB)
          fits = fits && Append(zone3, x, y);
        if (x <= 100 * g_.dblPtA)
          fits = fits && Append(zone2, x, y);
        if (x <= 100 * g_.dblOffsetOuterLimit)
          fits = fits && Append(zone1, x, y);
      }
    }
    return fits;
  }

  // Turns the sums into means and then into the references for SecondWalk, so it must run between
  // the two walks.
  bool Means(CourseStructureEvaluation& ev) {
    // Returning early leaves the references at 0. The alignment is then 0 for an LDA and 999
    // otherwise.
    if (!localizer_ && window_.count == 0) {
      alignment_ = g_.bytOffsetMode == kOffsetModeLda ? 0 : kNoMean;
      return true;
    }
    // Only a localizer gets here with an empty window; dividing by 1 makes its alignment 0, not
    // 999.
    const int32_t window_count = window_.count == 0 ? 1 : window_.count;
    alignment_ = window_.sum / window_count;
    // Under an offset mode zone 2 has no mean of its own and takes that of the alignment window.
    if (g_.bytOffsetMode != kOffsetModeNone) {
      zone2_mean_ = alignment_;
    } else {
      zone2_mean_ = zone2_.count != 0 ? zone2_.sum / zone2_.count : kNoMean;
      if (navaid_ == 1)
        alignment_ = zone2_mean_;
    }
    if (navaid_ == 0) {
      zone4_mean_ = zone4_.count != 0 ? zone4_.sum / zone4_.count : kNoMean;
      zone5_mean_ = zone5_.count != 0 ? zone5_.sum / zone5_.count : kNoMean;
    }
    // With the option set the references stay 0 while the mean is still reported. A steady 4 uA
    // trace then has an alignment of 4 and deviations of 4; without the option its deviations are
    // 0.
    if ((state_.udtIterSettings.bytAnalysisOptions & kOptionZeroAlignmentReference) == 0) {
      ev.dblAlignmentReference = alignment_;
      ev.dblZone2Reference = zone2_mean_;
      ev.dblZone4Reference = zone4_mean_;
      ev.dblZone5Reference = zone5_mean_;
    }
    return true;
  }

  // The worst point of a zone list's course; a list too short for a course is "n/a".
  bool JudgeList(CourseStructureEvaluation& ev, int zone, float tolerance, double far,
                 double near) {
    ZoneList& list = ev.udtZoneLists[zone];
    worst_[zone] = WorstPoint{};
    // Too few points is not a failure: the zone keeps zeros, is flagged, and the run goes on.
    if (list.intCount < 3) {
      ev.blnZoneNotApplicable[zone] = true;
      return true;
    }
    ZoneWorstPoint found;
    if (!EvaluateZoneTrace(list.sngX, list.sngY, list.intCount, tolerance, found, far, near,
                           state_.udtIterSettings.bytAnalysisOptions))
      return false;
    worst_[zone] = {found.sngMaxDev, found.sngMaxPct, found.sngMaxPos};
    return true;
  }

  // An LDA judges each zone on its list between the zone's ends as far as the trace covers
  // them, all against the path tolerance.
  bool JudgeLdaZones(CourseStructureEvaluation& ev) {
    const double outer = g_.dblOffsetOuterLimit;
    // Far end first, then near end, indexed by zone; row 0 is a filler.
    const double ends[4][2] = {
        {0, 0}, {outer, g_.dblPtA}, {g_.dblPtA, g_.dblPtB}, {g_.dblPtB, g_.dblPtC}};
    for (int zone = 1; zone <= 3; ++zone) {
      worst_[zone] = WorstPoint{};
      const double zone_far = ends[zone][0], zone_near = ends[zone][1];
      // The far end is cut back to the farthest point when the trace ends inside the zone. With
      // ends at 10 and 4 nmi and a trace from 7 to 5, the zone is judged from 7 to 5. A trace that
      // stays at or below the near end skips the zone without flagging it.
      double far = 0;
      if (largest_x_ > zone_far)
        far = zone_far;
      else if (largest_x_ > zone_near)
        far = largest_x_;
      else
        continue;
      const double near = smallest_x_ > zone_near ? smallest_x_ : zone_near;
      // Near exceeds the far end when the whole trace lies beyond the zone, and nothing is judged.
      if (near <= zone_far && !JudgeList(ev, zone, ev.sngPathTolerance, far, near))
        return false;
    }
    return true;
  }

  bool JudgeListZones(CourseStructureEvaluation& ev) {
    if (!JudgeList(ev, 1, kZone1Tolerance, g_.dblOuterLimit, g_.dblPtA))
      return false;
    const double r = g_.dblRestrictLow;
    // A lower bound at or above point B leaves nothing of zone 3, so the list is emptied and
    // JudgeList flags it for a glide path.
    if (g_.dblPtB <= r)
      ev.udtZoneLists[3].intCount = 0;
    // The near end rises to the lower bound when that falls between C and B; otherwise it stays at
    // C.
    const double zone3_near = g_.dblPtB > r && r >= g_.dblPtC ? r : g_.dblPtC;
    if (navaid_ == 1 && !JudgeList(ev, 3, ev.sngPathTolerance, g_.dblPtB, zone3_near))
      return false;
    return true;
  }

  static void Keep(WorstPoint& worst, float deviation, float percent, double x) {
    worst = {deviation, percent, static_cast<float>(x)};
  }

  // Judges single points against the references, near to far. The strict comparisons keep the
  // first of equal points, which is the nearest.
  void SecondWalk(const CourseStructureEvaluation& ev) {
    // A reference into the shared state, so the switch below affects the points still to come and
    // is seen by the caller.
    uint8_t& category = state_.udtRunSettings.bytAnalysisCat;
    const double b = g_.dblPtB;
    for (int32_t i = count_ - 1; i >= 1; --i) {
      const double x = X_[i] * g_.dblXUnitFactor;
      const double y = Y_[i];
      if (localizer_) {
        switch (LocalizerZoneOf(g_, x)) {
        case 2: {
          if (g_.bytOffsetMode == kOffsetModeOfs)
            category = 1;
          // f is 0 at point B and 1 at 4 nmi, so the tolerance grows from 15 to 30 uA in category
          // 1 and from 5 to 30 otherwise. With B at 3500 ft, a point at 10000 ft has f = 0.312 and
          // a category 1 tolerance of 19.7 uA, so 6 uA is 30.5 percent.
          const double f = (x - b) / (kRampEndNmi - b);
          const double tolerance = category == 1 ? 15 + 15 * f : 5 + 25 * f;
          const float deviation = static_cast<float>(std::fabs(ev.dblAlignmentReference - y));
          const float percent = static_cast<float>(deviation / tolerance * 100);
          // The tolerance varies along the zone, so the percentage decides, not the deviation: 6
          // uA near B can be worse than 20 uA near 4 nmi.
          if (percent > worst_[2].sngPct)
            Keep(worst_[2], deviation, percent, x);
          break;
        }
        case 3: {
          const float deviation = static_cast<float>(std::fabs(ev.dblAlignmentReference - y));
          if (deviation > worst_[3].sngDev)
            Keep(worst_[3], deviation, deviation / (category == 1 ? 15.0f : 5.0f) * 100, x);
          break;
        }
        case 4:
          if (category == 2 || category == 3) {
            const float deviation = static_cast<float>(std::fabs(ev.dblZone4Reference - y));
            if (deviation > worst_[4].sngDev)
              Keep(worst_[4], deviation, deviation / 5 * 100, x);
          }
          break;
        case 5:
          if (category == 3) {
            // g runs from 0 at point D to 1 at point E, which widens the tolerance from 5 to 10
            // uA.
            const double g = std::fabs(x - g_.dblPtD) / std::fabs(g_.dblPtE - g_.dblPtD);
            const float deviation = static_cast<float>(std::fabs(ev.dblZone5Reference - y));
            const float percent = static_cast<float>(deviation / (5 + 5 * g) * 100);
            if (percent > worst_[5].sngPct)
              Keep(worst_[5], deviation, percent, x);
          }
          break;
        default:
          break;
        }
      } else if (navaid_ == 1 && InGlidePathZone2(g_, x)) {
        float deviation = 0, percent = 0;
        // Category 1 has a flat 30 uA around the zone-2 mean; the others ramp from 20 uA at B to
        // 30 uA at 4 nmi around the alignment.
        if (category == 1) {
          deviation = static_cast<float>(std::fabs(ev.dblZone2Reference - y));
          percent = deviation / 30 * 100;
        } else {
          const double f = std::fabs(x - b) / std::fabs(kRampEndNmi - b);
          deviation = static_cast<float>(std::fabs(ev.dblAlignmentReference - y));
          percent = static_cast<float>(deviation / (20 + 10 * f) * 100);
        }
        // Picked by deviation, so the percentage belongs to the point that strays most in uA.
        if (deviation > worst_[2].sngDev)
          Keep(worst_[2], deviation, percent, x);
      }
    }
  }

  // The path figures from the whole trace; the nominal angle of the fit is 3 degrees
  // whatever angle the scenario holds.
  bool FitPath(AnalysisResult& result) {
    const ScenarioRecord& scenario = state_.udtScenario;
    const PlotSettings& plot = state_.udtPlotSettings;
    // The fits take a 16-bit count, and the trace number indexes dblTraceCrsWidth, so both are
    // checked before use.
    if (count_ > INT16_MAX || plot.bytCurTrace < 1 || plot.bytCurTrace > 4)
      return false;
    const double feet_per_unit = state_.udtRunSettings.dblFeetPerUnit;
    GlidePathRecord gp;
    // Points A and B stay at 4 nmi (4 x 6076 ft) and 3500 ft here, even when a restricted analysis
    // has moved A.
    gp.sngPtADist = 24304;
    gp.sngPtBDist = 3500;
    gp.sngPtCDist = scenario.IlsPointCDistance;
    gp.sngRwyLength = static_cast<float>(scenario.RunwayLength);
    // The sign is flipped: CourseArrayX = -1000 at 1 ft per unit gives a setback of 1000 ft.
    gp.sngSetback = gp.sngOriginDist = static_cast<float>(-scenario.CourseArrayX * feet_per_unit);
    gp.sngAntOffset = gp.sngLatOffset = static_cast<float>(scenario.CourseArrayY * feet_per_unit);
    gp.sngNomAngle = 3.0f;
    gp.sngPathWidth = static_cast<float>(plot.dblTraceCrsWidth[plot.bytCurTrace]);
    gp.intCategory = state_.udtRunSettings.bytAnalysisCat;
    const float feet_per_x = static_cast<float>(FeetPerXDataUnit(plot.bytXDataUnits));
    const auto points = static_cast<int16_t>(count_);
    FitGlidePath(X_, Y_, points, gp, feet_per_x);
    result.sngAvgPathAngle = gp.sngMeanAngle;
    result.sngRDH = gp.sngRDH;
    result.sngBFSL = gp.sngBFSL;
    result.sngTCH = gp.sngTCH;
    result.sngThAdjustHz = gp.sngThAdjustHz;
    result.sngThAdjustVrt = gp.sngThAdjustVrt;
    // Receives gp as the first fit left it; the figures above are copied out beforehand, so this
    // call cannot change them.
    FitAchievedRdh(X_, Y_, points, gp, feet_per_x);
    result.sngARDH = gp.sngARDH;
    return true;
  }

  bool WriteResults(AnalysisResult& result) const {
    // Positions go back to the X data unit; without a factor there is no way back.
    if (g_.dblXUnitFactor == 0)
      return false;
    result.sngAlignment = static_cast<float>(alignment_);
    result.sngZone4Mean = navaid_ == 0 ? static_cast<float>(zone4_mean_) : 0.0f;
    result.sngZone5Mean = navaid_ == 0 ? static_cast<float>(zone5_mean_) : 0.0f;
    // The columns are deviation, position and percentage, in the order the loop below writes them.
    float* fields[6][3] = {{nullptr, nullptr, nullptr},
                           {&result.sngZone1Dev, &result.sngZone1Pos, &result.sngZone1Pct},
                           {&result.sngZone2Dev, &result.sngZone2Pos, &result.sngZone2Pct},
                           {&result.sngZone3Dev, &result.sngZone3Pos, &result.sngZone3Pct},
                           {&result.sngZone4Dev, &result.sngZone4Pos, &result.sngZone4Pct},
                           {&result.sngZone5Dev, &result.sngZone5Pos, &result.sngZone5Pct}};
    // Zones that were not judged are written too, as zeros.
    for (int zone = 1; zone <= 5; ++zone) {
      *fields[zone][0] = std::fabs(worst_[zone].sngDev);
      *fields[zone][1] = static_cast<float>(worst_[zone].sngPos / g_.dblXUnitFactor);
      *fields[zone][2] = worst_[zone].sngPct;
    }
    return true;
  }

  const std::vector<float>& X_;
  const std::vector<float>& Y_;
  const int32_t count_;
  SharedState& state_;
  IlsZoneGeometry g_;
  uint8_t navaid_ = 0;
  bool localizer_ = false;
  // Extent of the trace in nmi, from which JudgeLdaZones trims the zone ends.
  double largest_x_ = 0, smallest_x_ = 999999;
  ZoneSum window_, zone2_, zone3_, zone4_, zone5_;
  double alignment_ = 0, zone2_mean_ = 0, zone4_mean_ = 0, zone5_mean_ = 0;
  std::array<WorstPoint, 6> worst_{};
};

} // namespace

CourseStructureEvaluation EvaluateCourseStructure(const std::vector<float>& X,
                                                  const std::vector<float>& Y, int32_t count,
                                                  AnalysisResult& result, SharedState& state) {
  CourseStructureEvaluation ev;
  // Both walks index X and Y up to count - 1, so a count beyond either vector is refused before
  // they start.
  if (count < 0 || static_cast<std::size_t>(count) > X.size() ||
      static_cast<std::size_t>(count) > Y.size())
    return ev;
  CourseStructure structure(X, Y, count, state);
  ev.blnCompleted = structure.Run(ev, result);
  return ev;
}

} // namespace tessaly
