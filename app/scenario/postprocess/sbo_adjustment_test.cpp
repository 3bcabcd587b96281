#include "scenario/postprocess/sbo_adjustment.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "scenario/postprocess/sbo_adjustment_test_support.h"
#include "scenario/files/sim_params.h"
#include "scenario/files/sim_params_test_support.h"

namespace tessaly {
namespace {

using scenario_test::ScenarioTest;
using Texts = std::vector<std::string>;

class SboAdjustmentTest : public ScenarioTest {};

TEST_F(SboAdjustmentTest, GlideSlopeClearanceIsNotAdjustedNorEvaluated) {
  state_.udtScenario.NavaidType = kNavaidGlideSlope;
  state_.udtAntennaArray[1].PositionY = 2e6; // would fail if evaluated
  EXPECT_EQ(SBOAdjustment(state_, 1, 3, 0.7, 0.4), 1);
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 0);
}

TEST_F(SboAdjustmentTest, AStartAngleOnThePathIsKept) {
  scenario_test::TwoElementLocalizer(state_, {0, 1}, {0, -1});
  double path = 0;
  EXPECT_EQ(locate_path(state_, 0, 0.2, path), 0);
  EXPECT_EQ(path, 0);
  path = 0.4;
  EXPECT_EQ(locate_path(state_, 0, 0.2, path), 0);
  EXPECT_NE(path, 0);
  EXPECT_NEAR(path, 0, 1e-3);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(SboAdjustmentTest, CourseRatioInDecibelsBecomesAMagnitudeRatio) {
  struct Case {
    double given;
    double expected;
  };
  const Case cases[] = {{-20, 0.1}, {0, 1}, {0.5, 0.5}};
  scenario_test::TwoElementLocalizer(state_, {0, 1}, {0, -1});
  state_.udtAntennaArray[1] = state_.udtAntennaArray[0];
  state_.udtScenario.WaveNumber[1] = state_.udtScenario.WaveNumber[0];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    double ratio = c.given;
    // Course and clearance are the same array: the result is the wanted ratio itself.
    EXPECT_NEAR(ce_ratio(state_, 2, ratio), c.expected, 1e-15);
    EXPECT_NEAR(ratio, c.expected, 1e-15);
  }
}

TEST_F(SboAdjustmentTest, FailuresShowTheirMessageAndSetTheErrorFlag) {
  struct Case {
    const char* name;
    ComplexPair csb, sbo_left, sbo_right;
    const char* message;
  };
  const Case cases[] = {
      {"no current at all", {0, 0}, {0, 1}, {0, -1}, "Error at cmplxdiv in LocPa"},
      {"SBO equal to CSB: the DDM never changes",
       {1, 0},
       {1, 0},
       {1, 0},
       "Error slope = 0 in locpa"},
      {"no angle of zero DDM", {1, 0}, {1, 0.1}, {1, -0.1}, "Error path Ang not found"},
      {"no SBO: no DDM at the course edge", {1, 0}, {0, 0}, {0, 0}, "Error in sbo_adjustment"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_ = {};
    errors_.clear();
    scenario_test::TwoElementLocalizer(state_, c.sbo_left, c.sbo_right, c.csb);
    EXPECT_EQ(SBOAdjustment(state_, 0, 0, 3.64, 0.2), -1);
    EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 1);
    EXPECT_EQ(errors_, Texts{c.message});
  }
}

TEST_F(SboAdjustmentTest, OnlyTheSearchMessagesAreSilentDuringTheSelfValidation) {
  ArrayNumericsDialogs().ValidationLoaded = [] { return true; };
  scenario_test::TwoElementLocalizer(state_, {1, 0}, {1, 0});
  EXPECT_EQ(SBOAdjustment(state_, 0, 0, 3.64, 0.2), -1);
  EXPECT_TRUE(errors_.empty());
  state_.udtIterSettings.bytErrorFlag = 0; // a run clears it before it starts
  scenario_test::TwoElementLocalizer(state_, {0, 0}, {0, 0});
  EXPECT_EQ(SBOAdjustment(state_, 0, 0, 3.64, 0.2), -1);
  EXPECT_EQ(errors_, Texts{"Error in sbo_adjustment"});
}

TEST_F(SboAdjustmentTest, RatioFailsWhenAnArrayGivesNoSignal) {
  scenario_test::TwoElementLocalizer(state_, {0, 1}, {0, -1});
  state_.udtAntennaArray[1] = state_.udtAntennaArray[0];
  state_.udtAntennaArray[1].CsbCurrent[0] = {};
  state_.udtAntennaArray[1].CsbCurrent[1] = {};
  double ratio = 1;
  EXPECT_EQ(ce_ratio(state_, 2, ratio), -1);
  EXPECT_EQ(errors_, Texts{"Error in ce_ratio"});
  EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 1);
}

// The reference values come from testdata/post_array_reference.py, an independent sum
// over the elements and their images with the zero-DDM path found by bisection.
TEST_F(SboAdjustmentTest, AgreesWithAnIndependentCalculation) {
  rd_sim_params(state_, testing::FixturePath("post_loc_two_element.dat").string());
  ASSERT_TRUE(boxes_.empty()) << boxes_.front();
  state_.udtIterSettings.bytGroundType = 0;
  EXPECT_NEAR(SBOAdjustment(state_, 0, 0, 3.64486537526576, 0.2), 7.81702146989846, 1e-6);

  state_.udtScenario.NavaidType = kNavaidGlideSlope;
  rd_sim_params(state_, testing::FixturePath("post_gs_capture_effect.dat").string());
  ASSERT_TRUE(boxes_.empty()) << boxes_.front();
  state_.udtScenario.GlidePathAngleDeg = 3;
  EXPECT_NEAR(SBOAdjustment(state_, 0, 3, 0.7, 0.4), 0.244997837881378, 1e-6);
  double ratio_db = -20;
  EXPECT_NEAR(ce_ratio(state_, 8, ratio_db), 0.0975499762608809, 1e-9);
  EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 0);
  EXPECT_TRUE(errors_.empty());
}

} // namespace
} // namespace tessaly
