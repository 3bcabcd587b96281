/*
 * Runs the course structure evaluation on small hand-made traces and checks the worst points,
 * means and path figures against values worked out by hand. The table test covers one judging rule
 * per case on a handful of points, while the later tests each set up a special scenario such as a
 * restricted range, an offset course or an unknown unit. Evaluate works on its own copy of the
 * shared state and hands it back, so changes made during the evaluation can be checked. Many
 * traces open with a {0, 0} point because index 0 is never judged.
 */
#include "plots/tolerance_course_structure.h"

#include <functional>
#include <utility>

#include <gtest/gtest.h>

#include "plots/tolerance_test_support.h"

namespace tessaly {
namespace {

using testing::IlsScenario;
using testing::MakeTrace;
using testing::Trace;

// Points in flight order (far to near), X in feet; index 0 comes first.
Trace Points(const std::vector<std::pair<float, float>>& points) {
  Trace t;
  for (const auto& [x, y] : points) {
    t.x.push_back(x);
    t.y.push_back(y);
  }
  return t;
}

// Keeps the state as the evaluation left it, next to the results, so that a switched category is
// visible.
struct Outcome {
  AnalysisResult result;
  CourseStructureEvaluation ev;
  SharedState state;
};

Outcome Evaluate(SharedState state, const Trace& t) {
  Outcome o;
  o.ev = EvaluateCourseStructure(t.x, t.y, t.Count(), o.result, state);
  o.state = state;
  return o;
}

constexpr uint8_t kZeroRef = kOptionZeroAlignmentReference;

// The expected zone-2 tolerance in feet, ramping from base at point B (3500 ft) to base + ramp at
// 4 nmi (24304 ft). With 15 and 15, 19000 ft gives 15 + 15 x 15500 / 20804 = 26.2 uA.
double ZoneTwoTolerance(double x_ft, double base, double ramp) {
  return base + ramp * (x_ft - 3500) / (24304 - 3500);
}

TEST(CourseStructure, ZoneJudgementTable) {
  struct Case {
    const char* name;
    uint8_t navaid, category, options;
    std::vector<std::pair<float, float>> points;
    std::function<void(const Outcome&)> check;
  };
  const Case cases[] = {
      {"index 0 is never judged, even as the only point of its zone",
       0,
       1,
       kZeroRef,
       {{10000, 40}, {2000, 0}, {1500, 0}},
       [](const Outcome& o) {
         // The 40 uA point lies in zone 2 but sits at index 0, so zone 2 stays at zero.
         EXPECT_EQ(o.result.sngZone2Dev, 0);
         EXPECT_EQ(o.result.sngZone2Pct, 0);
       }},
      {"equal deviations keep the first met, walking near to far",
       0,
       2,
       kZeroRef,
       {{0, 0}, {3000, 2}, {1000, 2}},
       [](const Outcome& o) {
         // The point at 1000 ft has the higher index and is met first; the equal one at 3000 ft
         // does not replace it.
         EXPECT_NEAR(o.result.sngZone3Pos, 1000, 0.01);
         EXPECT_FLOAT_EQ(o.result.sngZone3Dev, 2);
         EXPECT_FLOAT_EQ(o.result.sngZone3Pct, 40);
       }},
      {"zones 2 and 5 by percent, 3 and 4 by deviation",
       0,
       3,
       kZeroRef,
       {{0, 0},
        {24000, 20},
        {4000, 6},
        {3000, 4},
        {1000, 3},
        {-1000, 2},
        {-2000, 3},
        {-3100, 5.5f},
        {-7900, 9}},
       [](const Outcome& o) {
         // The 20 uA at 24000 ft is only 67 percent of a 29.6 uA tolerance, while 6 uA at 4000 ft
         // is 107 percent of 5.6 uA.
         EXPECT_NEAR(o.result.sngZone2Pos, 4000, 0.01);
         EXPECT_NEAR(o.result.sngZone2Pct, 6 / ZoneTwoTolerance(4000, 5, 25) * 100, 1e-3);
         EXPECT_NEAR(o.result.sngZone3Pos, 3000, 0.01);
         EXPECT_NEAR(o.result.sngZone4Pos, -2000, 0.01);
         EXPECT_FLOAT_EQ(o.result.sngZone4Pct, 60);
         // At -3100 ft the tolerance is 5.1 uA, so 5.5 uA is 108 percent; the larger 9 uA at -7900
         // ft is 91 percent of 9.9 uA.
         EXPECT_NEAR(o.result.sngZone5Pos, -3100, 0.01);
         EXPECT_NEAR(o.result.sngZone5Pct, 5.5 / (5 + 5 * 100.0 / 5000) * 100, 1e-3);
       }},
      {"glide slope without zone-2 points has no alignment",
       1,
       1,
       0,
       {{0, 0}, {3000, 1}, {2000, 1}, {1000, 1}},
       [](const Outcome& o) {
         // All the points lie nearer than point B, so the alignment window is empty.
         EXPECT_EQ(o.result.sngAlignment, 999);
         EXPECT_EQ(o.result.sngZone2Dev, 0);
       }},
      {"category I: point C bounds zone 3",
       0,
       1,
       kZeroRef,
       {{0, 0}, {500, 3}},
       [](const Outcome& o) { EXPECT_EQ(o.result.sngZone3Dev, 0); }},
      {"category II: zone 3 runs to the threshold",
       0,
       2,
       kZeroRef,
       {{0, 0}, {500, 3}},
       [](const Outcome& o) {
         // The same trace as in the case before: only the category brings the 500 ft point into
         // zone 3.
         EXPECT_FLOAT_EQ(o.result.sngZone3Dev, 3);
         EXPECT_NEAR(o.result.sngZone3Pos, 500, 0.01);
       }},
      {"0 uA reference keeps the alignment mean",
       0,
       1,
       kZeroRef,
       {{0, 0}, {5000, 4}, {3000, 4}, {1500, 4}},
       [](const Outcome& o) {
         EXPECT_FLOAT_EQ(o.result.sngAlignment, 4);
         EXPECT_FLOAT_EQ(o.result.sngZone3Dev, 4);
       }},
      {"alignment reference measures from the mean",
       0,
       1,
       0,
       {{0, 0}, {5000, 4}, {3000, 4}, {1500, 4}},
       [](const Outcome& o) {
         EXPECT_FLOAT_EQ(o.result.sngAlignment, 4);
         EXPECT_EQ(o.result.sngZone3Dev, 0);
       }},
      {"localizer means of empty zones 4 and 5",
       0,
       3,
       0,
       {{0, 0}, {5000, 1}},
       [](const Outcome& o) {
         // Type 0 reports 999 for a zone without points, not 0.
         EXPECT_EQ(o.result.sngZone4Mean, 999);
         EXPECT_EQ(o.result.sngZone5Mean, 999);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState state = IlsScenario(c.navaid, c.category);
    state.udtIterSettings.bytAnalysisOptions = c.options;
    const Outcome o = Evaluate(state, Points(c.points));
    // A failed assertion leaves the whole test, so the cases after it do not run.
    ASSERT_TRUE(o.ev.blnCompleted);
    c.check(o);
  }
}

// A restricted analysis moves point A in, but the zone-2 tolerance still reaches 30 uA
// only at 4 nmi.
TEST(CourseStructure, RestrictedFarEndKeepsTheRampToFourMiles) {
  SharedState state = IlsScenario(0, 1);
  state.udtIterSettings.bytAnalysisOptions = kZeroRef | kOptionRestrictAnalysis;
  state.udtIterSettings.dblRestrictFar = 20000;
  state.udtIterSettings.dblRestrictNear = 0;
  // Without the moved point A, the 25 uA at 21000 ft would win with about 90 percent.
  const Outcome o = Evaluate(state, Points({{0, 0}, {21000, 25}, {19000, 10}, {2000, 0}}));
  ASSERT_TRUE(o.ev.blnCompleted);
  EXPECT_NEAR(o.ev.udtZones.dblPtA * 6076, 20000, 1e-6);
  EXPECT_NEAR(o.result.sngZone2Pos, 19000, 0.01); // 21000 ft lies beyond the moved point A
  // A ramp that ended at the moved point A would give 29.1 uA and 34.4 percent here, instead of
  // 26.2 uA and 38.2 percent.
  EXPECT_NEAR(o.result.sngZone2Pct, 10 / ZoneTwoTolerance(19000, 15, 15) * 100, 1e-3);
}

TEST(CourseStructure, LowerBoundAtPointBEmptiesTheGlideSlopeZoneThreeList) {
  SharedState state = IlsScenario(1, 1);
  state.udtIterSettings.bytAnalysisOptions = kOptionRestrictAnalysis;
  state.udtIterSettings.dblRestrictFar = 30000;
  state.udtIterSettings.dblRestrictNear = 4000;
  // The 8 uA below 3500 ft would show up as the zone-3 deviation if the list were not emptied.
  const Trace t = MakeTrace(30050, 0, 100, [](double x) { return x < 3500 ? 8.0 : 0.0; });
  const Outcome o = Evaluate(state, t);
  ASSERT_TRUE(o.ev.blnCompleted);
  EXPECT_EQ(o.ev.udtZoneLists[3].intCount, 0);
  EXPECT_TRUE(o.ev.blnZoneNotApplicable[3]);
  EXPECT_EQ(o.result.sngZone3Dev, 0);
}

// An offset course on the centre line is judged as category I from its first zone-2 point;
// the zone-3 points met before it, walking from near to far, keep the category of entry.
TEST(CourseStructure, OffsetCourseSwitchesToCategoryOneAtItsFirstZoneTwoPoint) {
  SharedState state = IlsScenario(4, 2);
  state.udtIterSettings.bytAnalysisOptions = kZeroRef;
  const Outcome o = Evaluate(state, Points({{0, 0}, {10000, 6}, {2000, 2}}));
  ASSERT_TRUE(o.ev.blnCompleted);
  EXPECT_EQ(o.state.udtRunSettings.bytAnalysisCat, 1);
  // The 2000 ft point is met first, still in category 2, so its 2 uA counts against 5 uA and not
  // 15.
  EXPECT_FLOAT_EQ(o.result.sngZone3Pct, 2.0f / 5 * 100);
  EXPECT_NEAR(o.result.sngZone2Pct, 6 / ZoneTwoTolerance(10000, 15, 15) * 100, 1e-3);
  // Type 4 has no zone-4 mean and writes 0, where type 0 would write 999.
  EXPECT_EQ(o.result.sngZone4Mean, 0);
}

// An LDA fills only its zone-1 list: zones 2 and 3 are "n/a" and the analysis completes.
TEST(CourseStructure, LdaWithEmptyZoneListsCompletes) {
  SharedState state = testing::LdaScenario();
  AnalysisResult result;
  // A preset that the evaluation must overwrite.
  result.sngAlignment = 77;
  // The step from 3 to 1 uA at 20000 ft shows which points the alignment uses: a window that
  // reached past it would average above 1.
  const Trace t = MakeTrace(120050, 0, 100, [](double x) { return x > 20000 ? 3.0 : 1.0; });
  const CourseStructureEvaluation ev = EvaluateCourseStructure(t.x, t.y, t.Count(), result, state);
  ASSERT_TRUE(ev.blnCompleted);
  EXPECT_EQ(ev.udtZones.bytOffsetMode, kOffsetModeLda);
  EXPECT_FALSE(ev.blnZoneNotApplicable[1]);
  EXPECT_TRUE(ev.blnZoneNotApplicable[2]);
  EXPECT_TRUE(ev.blnZoneNotApplicable[3]);
  EXPECT_FLOAT_EQ(result.sngAlignment, 1); // the window C to C + 1 nmi
  EXPECT_EQ(ev.sngPathTolerance, 30);
}

TEST(CourseStructure, UnknownXUnitStopsWithTheRecordUnchanged) {
  SharedState state = IlsScenario(0, 1);
  state.udtPlotSettings.bytXDataUnits = 7;
  AnalysisResult result;
  // A preset that must survive, since a stopped evaluation may not touch the record.
  result.sngAlignment = 5;
  const Trace t = MakeTrace(30050, 0, 100, [](double) { return 1.0; });
  EXPECT_FALSE(EvaluateCourseStructure(t.x, t.y, t.Count(), result, state).blnCompleted);
  EXPECT_EQ(result.sngAlignment, 5);
}

// The path figures come from the trace whatever its X unit, and from a nominal angle of
// 3 degrees whatever the scenario holds.
TEST(CourseStructure, GlidePathFiguresAgreeInNauticalMilesAndFeet) {
  struct Case {
    const char* name;
    uint8_t unit;
    double feet_per_unit;
  };
  const Case cases[] = {{"nmi", 2, 6076}, {"feet", 0, 1}};
  AnalysisResult results[2];
  for (int n = 0; n < 2; ++n) {
    const Case& c = cases[n];
    SCOPED_TRACE(c.name);
    SharedState state = IlsScenario(1, 1);
    state.udtScenario.CourseArrayX = -1000;
    // Must have no effect: with a setback of 1000 ft, 2.5 degrees would give an RDH of 43.66 ft
    // instead of 1000 x tan(3) = 52.41 ft.
    state.udtScenario.GlidePathAngleDeg = 2.5;
    state.udtPlotSettings.bytXDataUnits = c.unit;
    // Dividing by the unit size gives both runs the same points, 50 ft apart.
    const Trace t =
        MakeTrace(30000 / c.feet_per_unit, 0, 50 / c.feet_per_unit, [](double) { return 0.0; });
    ASSERT_TRUE(EvaluateCourseStructure(t.x, t.y, t.Count(), results[n], state).blnCompleted);
    EXPECT_NEAR(results[n].sngBFSL, 3.0, 1e-4);
    EXPECT_NEAR(results[n].sngRDH, 52.41, 0.01);
    EXPECT_NEAR(results[n].sngTCH, 52.41, 0.01);
    EXPECT_NEAR(results[n].sngARDH, 52.41, 0.01);
    EXPECT_NEAR(results[n].sngAvgPathAngle, 3.0, 1e-5);
  }
  // Tighter than the 0.01 allowed above, so the two units must agree with each other more closely
  // than with the rounded figure.
  EXPECT_NEAR(results[0].sngRDH, results[1].sngRDH, 1e-3);
  EXPECT_NEAR(results[0].sngARDH, results[1].sngARDH, 1e-3);
}

} // namespace
} // namespace tessaly
