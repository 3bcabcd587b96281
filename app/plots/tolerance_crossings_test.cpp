/*
 * Checks the localizer orbit and glide-slope level-run evaluations on small synthetic traces whose
 * crossings can be worked out by hand. MakeTrace samples a function over X, and LocalizerOrbit
 * shapes such a trace into a course with clearance sectors. The orbit tests go through a fixture
 * holding one result record and one shared state, so values written by one call are still there at
 * the next call of the same test. The level-run tests make their own record and call the
 * evaluation directly.
 */
#include "plots/tolerance_crossings.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

// x and y run in parallel, one value of each per point. Count is taken from x alone, so both must
// have the same length.
struct Trace {
  std::vector<float> x, y;
  int32_t Count() const { return static_cast<int32_t>(x.size()); }
};

Trace MakeTrace(float from, float to, float step, const std::function<float(float)>& y_of_x) {
  Trace t;
  // The half step of slack keeps the end point when repeated float additions land slightly past
  // `to`.
  for (float x = from; x <= to + step / 2; x += step) {
    t.x.push_back(x);
    t.y.push_back(y_of_x(x));
  }
  return t;
}

// A localizer orbit in whole degrees: 20 uA per degree through the course at 0 degrees,
// 200 uA and more in the clearance sectors, `s` the sign of the slope.
Trace LocalizerOrbit(float from, float to, float s) {
  // The outer part starts from the 200 uA reached at 10 degrees, giving 201 at 11 and 230 at 40,
  // so the trace has no jump. No point lies on 7.5 degrees, where 150 uA falls; its neighbours are
  // 140 uA at 7 and 160 uA at 8.
  return MakeTrace(from, to, 1, [s](float x) {
    const float cdi = std::fabs(x) <= 10 ? 20 * x : std::copysign(200 + (std::fabs(x) - 10), x);
    return s * cdi;
  });
}

// Coordinates and colour must match exactly; pen width and style are not compared.
bool HasStroke(const ToleranceStrokes& strokes, ToleranceStroke wanted) {
  for (const ToleranceStroke& s : strokes)
    if (s.x1 == wanted.x1 && s.y1 == wanted.y1 && s.x2 == wanted.x2 && s.y2 == wanted.y2 &&
        s.lngColour == wanted.lngColour)
      return true;
  return false;
}

class LocalizerOrbitTest : public ::testing::Test {
protected:
  CrossingEvaluation Evaluate(const Trace& t, uint8_t slot = 1) {
    return EvaluateLocalizerOrbit(t.x, t.y, t.Count(), result_, state_, slot);
  }
  SharedState state_;
  AnalysisResult result_;
};

TEST_F(LocalizerOrbitTest, RisingCourseGivesWidthSymmetryAndClearances) {
  const CrossingEvaluation e = Evaluate(LocalizerOrbit(-40, 40, 1));
  ASSERT_TRUE(e.blnCompleted);
  EXPECT_EQ(result_.sngAvgPathAngle, 0);
  EXPECT_FLOAT_EQ(result_.sngWidth, 15); // +150 at 7.5, -150 at -7.5
  EXPECT_FLOAT_EQ(result_.sngSymmetry, 50);
  EXPECT_EQ(result_.sngClr90, 201); // positive sector, 10 < x < 35
  EXPECT_EQ(result_.sngClr90At, 11);
  EXPECT_EQ(result_.sngClr150, 200); // negative sector takes -10 itself
  EXPECT_EQ(result_.sngClr150At, -10);
  EXPECT_TRUE(HasStroke(e.udtStrokes, {0, -175, -10, -175, kMarkGrey}));
  EXPECT_TRUE(HasStroke(e.udtStrokes, {35, 150, 10, 150, kMarkGrey}));
  EXPECT_TRUE(HasStroke(e.udtStrokes, {-10, -200, -10, 0, kMarkMagenta}));
  EXPECT_TRUE(HasStroke(e.udtStrokes, {11, 201, 11, 0, kMarkMagenta}));
}

// With the sign turned the CDI is +200 at -10 and -201 at 11, so the 90 Hz side now lies at
// negative azimuths. Clearances are magnitudes: sngClr150 is 201, not -201.
TEST_F(LocalizerOrbitTest, FallingCourseTakesThe90HzClearanceOnTheNegativeSide) {
  const CrossingEvaluation e = Evaluate(LocalizerOrbit(-40, 40, -1));
  ASSERT_TRUE(e.blnCompleted);
  EXPECT_FLOAT_EQ(result_.sngWidth, 15);
  EXPECT_FLOAT_EQ(result_.sngSymmetry, 50);
  EXPECT_EQ(result_.sngClr90, 200);
  EXPECT_EQ(result_.sngClr90At, -10);
  EXPECT_EQ(result_.sngClr150, 201);
  EXPECT_EQ(result_.sngClr150At, 11);
  // Limit lines mirrored; markers on the sides the CDI takes.
  EXPECT_TRUE(HasStroke(e.udtStrokes, {0, -175, 10, -175, kMarkGrey}));
  EXPECT_TRUE(HasStroke(e.udtStrokes, {35, -150, 10, -150, kMarkGrey}));
  EXPECT_TRUE(HasStroke(e.udtStrokes, {0, 175, -10, 175, kMarkGrey}));
  EXPECT_TRUE(HasStroke(e.udtStrokes, {-35, 150, -10, 150, kMarkGrey}));
  EXPECT_TRUE(HasStroke(e.udtStrokes, {-10, -200, -10, 0, kMarkMagenta}));
  EXPECT_TRUE(HasStroke(e.udtStrokes, {11, 201, 11, 0, kMarkMagenta}));
}

// Starting at -9 leaves the negative sector without a point, so 1000 at 0 stands for "nothing
// found" and must not be taken for a measured CDI.
TEST_F(LocalizerOrbitTest, EmptySectorReports1000AtZero) {
  ASSERT_TRUE(Evaluate(LocalizerOrbit(-9, 40, 1)).blnCompleted);
  EXPECT_EQ(result_.sngClr150, 1000);
  EXPECT_EQ(result_.sngClr150At, 0);
  EXPECT_EQ(result_.sngClr90, 201);
}

TEST_F(LocalizerOrbitTest, TiesKeepTheFirstCourseAndTheLaterClearance) {
  // Zero crossings at -2 and +2, equally far from 0: the first is the course.
  Trace t = MakeTrace(-5, 5, 1, [](float x) { return x * x - 4; });
  // The parabola ends at 5 degrees, short of the clearance sector; these three points are the only
  // ones in it.
  t.x.insert(t.x.end(), {12, 20, 30});
  t.y.insert(t.y.end(), {250, 240, 240});
  ASSERT_TRUE(Evaluate(t).blnCompleted);
  EXPECT_EQ(result_.sngAvgPathAngle, -2);
  // Falling at the course: the positive sector is the 150 Hz side; 240 twice, the later wins.
  EXPECT_EQ(result_.sngClr150, 240);
  EXPECT_EQ(result_.sngClr150At, 30);
}

TEST_F(LocalizerOrbitTest, StopsWithoutAResultWhereItCannotJudge) {
  // The sign changes at each step of about 300 points, far past the 100 crossings that can be
  // held.
  Trace alternating = MakeTrace(-9, 6, 0.05f, [](float) { return 0.0f; });
  for (std::size_t i = 0; i < alternating.y.size(); ++i)
    alternating.y[i] = i % 2 == 0 ? 1.0f : -1.0f;
  struct Case {
    const char* what;
    Trace trace;
    uint8_t slot;
  };
  const Case cases[] = {
      {"no zero crossing", MakeTrace(-5, 5, 1, [](float) { return 10.0f; }), 1},
      {"course on the first point", {{0, 1, 2}, {0, 5, 6}}, 1},
      {"course on the last point", {{-2, -1, 0}, {-5, -3, 0}}, 1},
      {"more than 100 zero crossings", alternating, 1},
      {"slot 2", LocalizerOrbit(-40, 40, 1), 2},
      {"slot 0", LocalizerOrbit(-40, 40, 1), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share result_, so the marker value is set again each time; it must survive an
    // evaluation that stops.
    result_.sngWidth = 42;
    const CrossingEvaluation e = Evaluate(c.trace, c.slot);
    EXPECT_FALSE(e.blnCompleted);
    EXPECT_TRUE(e.udtStrokes.empty());
    EXPECT_EQ(result_.sngWidth, 42);
  }
}

// Evaluate passes slot 1 by default, so the trace output is set for that slot. Only bytAnalysisCat
// changes between the two calls, which shows that the other two settings alone do not stop the
// evaluation.
TEST_F(LocalizerOrbitTest, ASignalStrengthTraceOfAnAnalysedOrbitIsNotJudged) {
  state_.udtPlotSettings.bytTraceOutput[1] = 3;
  state_.udtRunSettings.bytRunType = 3;
  state_.udtRunSettings.bytAnalysisCat = 1;
  EXPECT_FALSE(Evaluate(LocalizerOrbit(-40, 40, 1)).blnCompleted);
  state_.udtRunSettings.bytAnalysisCat = 0;
  EXPECT_TRUE(Evaluate(LocalizerOrbit(-40, 40, 1)).blnCompleted);
}

// The 75 uA levels are taken at the first sample past them: on the 2.5 degree path +75 counts at
// 2.25 and -75 at 3, so the width is 0.75 and the symmetry (3 - 2.5) / 0.75 = 66.7 %. In the
// second case -75 is crossed upwards at 2.5, giving a width of 2.5 - 2 = 0.5 and a symmetry of
// (2.5 - 1.75) / 0.5 = 150 %.
TEST(GlideSlopeLevelRunTest, FirstCrossingsBetweenOneAndFourDegrees) {
  struct Case {
    const char* what;
    Trace trace;
    float angle, width, symmetry, structure;
  };
  const Case cases[] = {
      {"a path at 2.5 degrees", MakeTrace(0, 5, 0.25f, [](float x) { return -200 * (x - 2.5f); }),
       2.5f, 0.75f, 66.666664f, 1.75f},
      // The run starts from (0, 1000): its first point crosses 190 uA.
      {"the point giving +75 is not tested for -75",
       {{1.5f, 2, 2.5f, 3}, {100, -100, -50, -100}},
       1.75f,
       0.5f,
       150,
       1.5f},
      {"no crossing inside 1 to 4 degrees",
       MakeTrace(0, 5, 0.25f, [](float x) { return x >= 4.5f ? -300.0f : 300.0f; }), 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    AnalysisResult result;
    const CrossingEvaluation e =
        EvaluateGlideSlopeLevelRun(c.trace.x, c.trace.y, c.trace.Count(), result);
    // Unlike the orbit, a level run without a path crossing still completes and gives its three
    // strokes.
    ASSERT_TRUE(e.blnCompleted);
    EXPECT_FLOAT_EQ(result.sngAvgPathAngle, c.angle);
    EXPECT_FLOAT_EQ(result.sngWidth, c.width);
    EXPECT_FLOAT_EQ(result.sngSymmetry, c.symmetry);
    EXPECT_FLOAT_EQ(result.sngStructure, c.structure);
    ASSERT_EQ(e.udtStrokes.size(), 3u);
    EXPECT_EQ(e.udtStrokes[0].lngColour, kMarkGreen);
    EXPECT_EQ(e.udtStrokes[1].lngColour, kMarkGreen);
    EXPECT_EQ(e.udtStrokes[2].lngColour, kMarkMagenta);
    EXPECT_FLOAT_EQ(e.udtStrokes[2].x1, c.structure);
    EXPECT_EQ(e.udtStrokes[2].y1, 190);
  }
}

// The points lie inside 1 to 4 degrees but stay at 300 uA, above the three levels, so the markers
// keep the X they start with.
TEST(GlideSlopeLevelRunTest, WithoutCrossingsTheMarkersStandAtZero) {
  const Trace t = MakeTrace(1.5f, 3.5f, 0.5f, [](float) { return 300.0f; });
  AnalysisResult result;
  const CrossingEvaluation e = EvaluateGlideSlopeLevelRun(t.x, t.y, t.Count(), result);
  EXPECT_TRUE(HasStroke(e.udtStrokes, {0, -75, 0, 0, kMarkGreen}));
  EXPECT_TRUE(HasStroke(e.udtStrokes, {0, 75, 0, 0, kMarkGreen}));
  EXPECT_TRUE(HasStroke(e.udtStrokes, {0, 190, 0, 0, kMarkMagenta}));
}

} // namespace
} // namespace tessaly
