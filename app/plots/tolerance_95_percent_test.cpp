/*
 * Checks the 95 % evaluation on made-up courses, without drawing. Judge runs one course through
 * EvaluateIlsZones and returns the verdict, the result and the changed state together; tests that
 * need other units, an index offset or repeated points call the function directly. The expected
 * windows follow from point A at 24304 ft, a range end of -3000 ft in category 2 and the width of
 * 7089 ft.
 */
#include "plots/tolerance_95_percent.h"

#include <functional>

#include <gtest/gtest.h>

#include "plots/tolerance_test_support.h"
#include "plots/zone_geometry.h"

namespace tessaly {
namespace {

using testing::IlsScenario;
using testing::MakeTrace;
using testing::Trace;

struct Verdict {
  IlsZonesVerdict verdict;
  AnalysisResult result;
  SharedState state;
};

// A course every 100 ft judged against references of 0 uA, X in feet.
Verdict Judge(SharedState state, double far_ft, double near_ft,
              const std::function<double(double)>& y_of_x) {
  const Trace t = MakeTrace(far_ft, near_ft, 100, y_of_x);
  Verdict v;
  // The evaluation writes 0 or 1, so a 7 that survives shows that the verdict was left alone.
  v.result.bytPass95 = 7;
  uint8_t unit = 0;
  v.verdict = EvaluateIlsZones(t.x, t.y, t.Count(), v.result, unit, 0, state);
  // The evaluation worked on the by-value parameter, so a changed category reaches the test
  // through this copy.
  v.state = state;
  return v;
}

bool Between(double x, double high, double low) { return x <= high + 1e-6 && x >= low - 1e-6; }

TEST(NinetyFivePercentRule, WindowsAndVerdicts) {
  struct Case {
    const char* name;
    uint8_t category;
    std::function<double(double)> course;
    uint8_t pass;
    std::vector<ToleranceWindow> windows;
  };
  // The 500 ft cluster is centred on 9750 ft, and 9750 - 3544.5 gives 6205.5. The cluster at 0 is
  // still open when the walk reaches -3000 ft, so its window is -3000 to 4089 ft. The cluster at
  // 23000 ft is centred on 22950 ft and would reach 26494.5 ft, past A, so its window starts at
  // 24304 - 7089 = 17215 ft.
  const Case cases[] = {
      {"every point within tolerance", 1, [](double) { return 3.0; }, 1, {}},
      {"one point at 10000 ft: window from 7089 ft nearer to it",
       1,
       [](double x) { return x == 10000 ? 30.0 : 0.0; },
       1,
       {{2911, 10000}}},
      {"a cluster 500 ft long fails its centred window",
       2,
       [](double x) { return Between(x, 10000, 9500) ? 40.0 : 0.0; },
       0,
       {{6205.5, 13294.5}}},
      {"two 100 ft clusters 20000 ft apart each pass",
       2,
       [](double x) { return Between(x, 20000, 19900) || Between(x, 0, -100) ? 40.0 : 0.0; },
       1,
       {{16405.5, 23494.5}, {-3000, 4089}}},
      {"a window reaching beyond point A ends at A",
       2,
       [](double x) { return Between(x, 23000, 22900) ? 40.0 : 0.0; },
       1,
       {{17215, 24304}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Verdict v = Judge(IlsScenario(0, c.category), 30000, -7500, c.course);
    ASSERT_TRUE(v.verdict.blnCompleted);
    EXPECT_EQ(v.result.bytPass95, c.pass);
    ASSERT_EQ(v.verdict.udtWindows.size(), c.windows.size());
    for (std::size_t w = 0; w < c.windows.size(); ++w) {
      EXPECT_NEAR(v.verdict.udtWindows[w].dblXlo, c.windows[w].dblXlo, 1e-6);
      EXPECT_NEAR(v.verdict.udtWindows[w].dblXhi, c.windows[w].dblXhi, 1e-6);
    }
  }
}

// Point A's tolerance is 30 uA in every category: 30 uA off is out of tolerance, 29.9 not.
TEST(NinetyFivePercentRule, ZoneTwoAtPointAIsThirtyMicroampsForEveryCategory) {
  for (uint8_t category = 1; category <= 3; ++category) {
    SCOPED_TRACE(static_cast<int>(category));
    const std::vector<float> x = {24304, 24304, 10000};
    const std::vector<float> y = {30, 29.9f, 0};
    AnalysisResult result;
    uint8_t unit = 0;
    SharedState state = IlsScenario(0, category);
    const IlsZonesVerdict v = EvaluateIlsZones(x, y, 3, result, unit, 0, state);
    EXPECT_FLOAT_EQ(v.sngPercent[0], 100);
    EXPECT_NEAR(v.sngPercent[1], 29.9 / 30 * 100, 1e-4);
    ASSERT_EQ(v.dblOutOfToleranceX.size(), 1u);
  }
}

TEST(NinetyFivePercentRule, OffsetCourseIsJudgedAsCategoryOne) {
  SharedState state = IlsScenario(4, 2);
  // 20 uA at 10000 ft: 102 % of category I's tolerance there, not category II's 146 %.
  const Verdict v = Judge(state, 30000, 0, [](double x) { return x == 10000 ? 20.0 : 0.0; });
  EXPECT_EQ(v.state.udtRunSettings.bytAnalysisCat, 1);
  // 20804 is 24304 - 3500, the distance from point A to point B, and index 200 is the sample at
  // 30000 - 200 * 100 = 10000 ft.
  const double tolerance = 15 + 15 * (10000 - 3500) / 20804.0;
  EXPECT_NEAR(v.verdict.sngPercent[200], 20 / tolerance * 100, 1e-3);
}

// The plot's X unit stands in for 255, in the caller's variable; bytFirst skips elements.
TEST(NinetyFivePercentRule, PlotUnitAndIndexOffset) {
  SharedState state = IlsScenario(0, 1);
  state.udtPlotSettings.bytXUnits = 2;
  // With bytFirst 1 the 99 is skipped; 3 nmi is 18228 ft, and the next point comes back as 10000
  // ft within float rounding.
  const std::vector<float> x = {99, 3, 10000 / 6076.0f, 1};
  const std::vector<float> y = {99, 0, 30, 0};
  AnalysisResult result;
  uint8_t unit = 255;
  const IlsZonesVerdict v = EvaluateIlsZones(x, y, 3, result, unit, 1, state);
  EXPECT_EQ(unit, 2);
  ASSERT_EQ(v.dblOutOfToleranceX.size(), 1u);
  EXPECT_NEAR(v.dblOutOfToleranceX[0], 10000, 1e-2);
  EXPECT_DOUBLE_EQ(v.dblFeetToXUnit, 1 / 6076.0);
  // Past the arrays: nothing is judged and the verdict stays.
  result.bytPass95 = 7;
  EXPECT_FALSE(EvaluateIlsZones(x, y, 4, result, unit, 1, state).blnCompleted);
  EXPECT_EQ(result.bytPass95, 7);
}

// A long runway's zone 5 holds room for more than nine windows; every one is kept.
TEST(NinetyFivePercentRule, AsManyWindowsAsTheCourseNeeds) {
  SharedState state = IlsScenario(0, 3);
  state.udtScenario.RunwayLength = 80000; // zone 5 from -3000 to -78000 ft
  // The peaks lie 7500 ft apart, from 15000 ft down, and a window is at most 7089 ft wide, so no
  // window holds two of them and each span is 0.
  const Verdict v = Judge(state, 30000, -80000, [](double x) {
    const long at = static_cast<long>(x);
    return at % 7500 == 0 && at < 20000 ? 40.0 : 0.0;
  });
  ASSERT_TRUE(v.verdict.blnCompleted);
  EXPECT_GT(v.verdict.udtWindows.size(), 9u);
  EXPECT_EQ(v.result.bytPass95, 1);
}

} // namespace
} // namespace tessaly
