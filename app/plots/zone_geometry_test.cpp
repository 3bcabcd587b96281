/*
 * Checks where ComputeIlsZoneGeometry puts the zone points for plain, offset and restricted
 * approaches, in feet and in metres. Each test starts from a ready scenario, changes the fields
 * that matter and compares the points with worked figures. The call can write the offset bit into
 * the scenario, so a state used twice carries it into the next call.
 */
#include "plots/zone_geometry.h"

#include <cmath>

#include <gtest/gtest.h>

#include "plots/tolerance_test_support.h"

namespace tessaly {
namespace {

using testing::IlsScenario;

TEST(ZoneGeometry, OffsetCourseCrossingBehindTheThresholdKeepsPointAAndDropsPointC) {
  SharedState state = IlsScenario(4, 1);
  state.udtScenario.CourseArrayRotationDeg = 5;
  state.udtScenario.CourseArrayY = 500;
  state.udtScenario.CourseArrayX = -11000;
  const IlsZoneGeometry g = ComputeIlsZoneGeometry(state, false, 3500);
  EXPECT_NEAR(g.dblXc, 500 / std::tan(5 * std::acos(-1.0) / 180) - 11000, 1e-6);
  EXPECT_NEAR(g.dblXc, -5285, 1);
  EXPECT_EQ(g.bytOffsetMode, kOffsetModeLda);
  EXPECT_DOUBLE_EQ(g.dblPtA, 24304);
  EXPECT_DOUBLE_EQ(g.dblPtC, 0);
  EXPECT_DOUBLE_EQ(g.dblPtD, 0);
  EXPECT_DOUBLE_EQ(g.dblPtE, 0);
}

TEST(ZoneGeometry, OffsetLabelSetsTheOffsetBitThatStays) {
  SharedState state = IlsScenario(0, 2);
  // Category 2 would give C = 0 without the label, so the 1000 expected below shows that the
  // offset branch was taken.
  const IlsZoneGeometry g = ComputeIlsZoneGeometry(state, true, 3500);
  EXPECT_EQ(state.udtScenario.NavaidType, 4);
  EXPECT_EQ(g.bytOffsetMode, kOffsetModeOfs);
  // An offset course on the centre line keeps point C whatever the category.
  EXPECT_DOUBLE_EQ(g.dblPtC, 1000);
  // Called only for its effect on the state: with the label hidden the bit still has to be there.
  ComputeIlsZoneGeometry(state, false, 3500);
  EXPECT_EQ(state.udtScenario.NavaidType, 4);
}

// The array position, its offset and the runway are held in display units: a scenario in
// metres places every zone where the same scenario in feet does.
TEST(ZoneGeometry, FeetAndMetreScenariosGiveTheSameZones) {
  struct Case {
    const char* name;
    uint8_t navaid;
    double rotation_deg;
  };
  const Case cases[] = {{"plain localizer", 0, 0}, {"LDA crossing far out", 4, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState feet = IlsScenario(c.navaid, 1);
    feet.udtScenario.CourseArrayRotationDeg = c.rotation_deg;
    feet.udtScenario.CourseArrayY = c.navaid == 4 ? 2000 : 0;
    feet.udtScenario.CourseArrayX = -5000;
    // Copied once the feet scenario is complete, so that only the unit and three lengths differ.
    // IlsPointCDistance is not converted, because the geometry takes it without the unit factor.
    SharedState metres = feet;
    metres.udtRunSettings.dblFeetPerUnit = kFeetPerMetre;
    metres.udtScenario.CourseArrayY /= kFeetPerMetre;
    metres.udtScenario.CourseArrayX /= kFeetPerMetre;
    metres.udtScenario.RunwayLength /= kFeetPerMetre;
    const IlsZoneGeometry f = ComputeIlsZoneGeometry(feet, false, 3500);
    const IlsZoneGeometry m = ComputeIlsZoneGeometry(metres, false, 3500);
    for (auto field :
         {&IlsZoneGeometry::dblPtA, &IlsZoneGeometry::dblPtC, &IlsZoneGeometry::dblPtD,
          &IlsZoneGeometry::dblPtE, &IlsZoneGeometry::dblXc, &IlsZoneGeometry::dblOffsetOuterLimit})
      EXPECT_NEAR(f.*field, m.*field, 1e-6);
  }
  SharedState lda = testing::LdaScenario();
  const IlsZoneGeometry g = ComputeIlsZoneGeometry(lda, false, 3500);
  // 5000 * cos(5 degrees) is about 4981, so A moves in to about 19323 ft.
  EXPECT_NEAR(g.dblPtA, 24304 - 5000 * std::cos(5 * std::acos(-1.0) / 180), 1e-6);
  EXPECT_DOUBLE_EQ(g.dblPtC, 1000);
  EXPECT_DOUBLE_EQ(g.dblOffsetOuterLimit, 109368 + 5000);
}

TEST(ZoneGeometry, RestrictionMovesPointAAndTheLowerBound) {
  struct Case {
    const char* name;
    uint8_t options;
    double far_ft, near_ft;
    double point_a, lower_bound;
  };
  // The first row holds limits that would cut A to 10000 ft, to show that they are ignored without
  // the option. In the second both limits lie beyond A at 24304 ft, so neither moves anything.
  const Case cases[] = {
      {"off", 0, 10000, 5000, 24304, kNoLowerBound},
      {"near end beyond A keeps R at B", kOptionRestrictAnalysis, 30000, 30000, 24304, 3500},
      {"far end inside 4 nmi", kOptionRestrictAnalysis, 20000, 5000, 20000, 5000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SharedState state = IlsScenario(0, 1);
    state.udtIterSettings.bytAnalysisOptions = c.options;
    state.udtIterSettings.dblRestrictFar = c.far_ft;
    state.udtIterSettings.dblRestrictNear = c.near_ft;
    const IlsZoneGeometry g = ComputeIlsZoneGeometry(state, false, 3500);
    EXPECT_DOUBLE_EQ(g.dblPtA, c.point_a);
    EXPECT_DOUBLE_EQ(g.dblRestrictLow, c.lower_bound);
    // A bound of 3500 ft becomes about 0.576 nmi, while the unrestricted bound is a marker and is
    // not divided.
    EXPECT_DOUBLE_EQ(g.InNauticalMiles().dblRestrictLow,
                     c.options == 0 ? kNoLowerBound : c.lower_bound / 6076);
  }
}

TEST(ZoneGeometry, PointsByCategoryAndAlignmentWindowByOption) {
  SharedState state = IlsScenario(0, 1);
  IlsZoneGeometry g = ComputeIlsZoneGeometry(state, false, 3500);
  EXPECT_DOUBLE_EQ(g.dblPtC, 1000);
  EXPECT_DOUBLE_EQ(g.dblPtD, -3000);
  EXPECT_DOUBLE_EQ(g.dblPtE, -8000);
  EXPECT_DOUBLE_EQ(g.dblAlignNear, 0);
  EXPECT_DOUBLE_EQ(g.dblAlignFar, 6076);
  state.udtRunSettings.bytAnalysisCat = 2;
  state.udtIterSettings.bytAnalysisOptions = kOptionAlignmentFromPointB;
  g = ComputeIlsZoneGeometry(state, false, 3500);
  EXPECT_DOUBLE_EQ(g.dblPtC, 0);
  EXPECT_DOUBLE_EQ(g.dblAlignNear, 3500);
  EXPECT_DOUBLE_EQ(g.dblAlignFar, 3500 + 6076);
  state.udtScenario.NavaidType = 1;
  // The geometry is built afresh on each call, so the localizer's D and E do not linger for the
  // glide slope.
  g = ComputeIlsZoneGeometry(state, false, 3500);
  EXPECT_DOUBLE_EQ(g.dblPtD, 0);
  EXPECT_DOUBLE_EQ(g.dblPtE, 0);
}

TEST(ZoneGeometry, XUnitFactorTurnsEachSweepUnitIntoNauticalMiles) {
  // Indexed by unit code: 3, degrees, counts as nautical miles, and 5 is unknown and gives 0.
  const double expected[] = {1 / 6076.0, kFeetPerMetre / 6076,        1,
                             1,          kFeetPerMetre * 1000 / 6076, 0};
  for (uint8_t unit = 0; unit <= 5; ++unit) {
    SCOPED_TRACE(unit);
    SharedState state = IlsScenario(0, 1);
    state.udtPlotSettings.bytXDataUnits = unit;
    EXPECT_DOUBLE_EQ(ComputeIlsZoneGeometry(state, false, 3500).dblXUnitFactor, expected[unit]);
  }
}

} // namespace
} // namespace tessaly
