/*
 * Checks both glide-path fits on flown paths with known answers and on traces with too few points
 * to fit. NominalPath supplies the input record, the fits fill in its outputs, and the tests
 * compare these with the nominal geometry or with the values set beforehand.
 */
#include "plots/tolerance_glide_path.h"

#include <cmath>

#include <gtest/gtest.h>

#include "plots/tolerance_test_support.h"

namespace tessaly {
namespace {

using testing::MakeTrace;
using testing::Trace;

// The origin height stays 0, so the fit origin is the setback itself, and the achieved fit starts
// at 1000 ft.
GlidePathRecord NominalPath(float setback_ft) {
  GlidePathRecord gp;
  gp.sngPtCDist = 1000;
  gp.sngSetback = gp.sngOriginDist = setback_ft;
  gp.sngNomAngle = 3;
  gp.sngPathWidth = 0.7f;
  return gp;
}

// A path flown exactly at 3 degrees: the fits find the nominal path, and the threshold
// heights are the antenna setback's rise at 3 degrees, 1000 ft x tan 3 = 52.41 ft.
TEST(GlidePathFit, NominalPathInEveryXUnit) {
  // feet_per_unit builds the trace while factor is what the fits receive; they differ in meaning
  // only for the row that passes the code 2.
  struct Case {
    const char* name;
    double feet_per_unit;
    float factor;
  };
  const Case cases[] = {{"nmi", 6076, 6076},
                        {"nmi by its code", 6076, 2},
                        {"feet", 1, 1},
                        {"metres", 3.280839895013123, 3.280839895013123f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A step of 50 ft in each unit gives about 600 points at the same distances, which also fits
    // the int16_t count.
    const double step = 50 / c.feet_per_unit;
    Trace t = MakeTrace(30000 / c.feet_per_unit, 0, step, [](double) { return 0.0; });
    GlidePathRecord gp = NominalPath(1000);
    FitGlidePath(t.x, t.y, static_cast<int16_t>(t.Count()), gp, c.factor);
    FitAchievedRdh(t.x, t.y, static_cast<int16_t>(t.Count()), gp, c.factor);
    EXPECT_NEAR(gp.sngBFSL, 3.0, 1e-4);
    EXPECT_NEAR(gp.sngMeanAngle, 3.0, 1e-5);
    EXPECT_NEAR(gp.sngMeanAngleDev, 0, 1e-4);
    EXPECT_NEAR(gp.sngThAdjustHz, 0, 0.05);
    EXPECT_NEAR(gp.sngRDH, 52.41, 0.01);
    EXPECT_NEAR(gp.sngTCH, 52.41, 0.01);
    EXPECT_NEAR(gp.sngARDH, 52.41, 0.01);
    EXPECT_NEAR(gp.sngArdhAngle, 3.0, 1e-3);
    EXPECT_EQ(gp.sngFitMarker, 9999);
  }
}

// The element after the data is not part of the trace, however wild its value.
TEST(GlidePathFit, ElementAfterTheDataIsNotRead) {
  Trace t = MakeTrace(30000, 0, 100, [](double) { return 0.0; });
  const auto count = static_cast<int16_t>(t.Count());
  // At 150 uA this point would stand for 3 + 0.7 = 3.7 degrees and bend the fitted line if it were
  // read.
  t.x.push_back(10000);
  t.y.push_back(150);
  GlidePathRecord gp = NominalPath(1000);
  FitGlidePath(t.x, t.y, count, gp, 1);
  EXPECT_NEAR(gp.sngBFSL, 3.0, 1e-4);
  EXPECT_NEAR(gp.sngRDH, 52.41, 0.01);
}

// Only 4000 ft lies between point C at 1000 ft and 6000 ft, and one point has no slope. The preset
// -1 and 12 show that the outputs stay untouched.
TEST(GlidePathFit, AchievedRdhNeedsTwoPointsBetweenCAndSixThousandFeet) {
  const std::vector<float> x = {0, 9000, 7000, 4000, 500};
  const std::vector<float> y = {0, 0, 0, 0, 0};
  GlidePathRecord gp = NominalPath(1000);
  gp.sngARDH = -1;
  gp.sngThAdjustHz = 12;
  FitAchievedRdh(x, y, 5, gp, 1);
  EXPECT_EQ(gp.sngARDH, -1);
  EXPECT_EQ(gp.sngArdhAngle, 0);
  EXPECT_EQ(gp.sngThAdjustHz, 12);
}

// 30000 ft lies beyond point A, and 2000 and 1000 ft lie inside point B, so the fit returns before
// its first output.
TEST(GlidePathFit, NoPointBetweenBAndALeavesTheOutputs) {
  const std::vector<float> x = {0, 30000, 2000, 1000};
  const std::vector<float> y = {0, 0, 0, 0};
  GlidePathRecord gp = NominalPath(1000);
  FitGlidePath(x, y, 4, gp, 1);
  EXPECT_EQ(gp.sngBFSL, 0);
  EXPECT_EQ(gp.sngFitMarker, 0);
}

} // namespace
} // namespace tessaly
