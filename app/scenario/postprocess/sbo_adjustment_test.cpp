#include "scenario/postprocess/sbo_adjustment.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/run_time_error.h"
#include "scenario/files/sim_params.h"
#include "scenario/files/sim_params_test_support.h"
#include "scenario/postprocess/sbo_adjustment_test_support.h"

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
  EXPECT_NEAR(SBOAdjustment(state_, 0, 0, 3.64486537526576, 0.2), 7.73188154924863, 1e-6);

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

// An array file that feeds its sidebands in quadrature (the installed eight-element LPD) has
// no course of its own: the Re(SBO/CSB) left by the ground and the elevation once gave a
// factor near 48000. The adjustment turns the feed back by a quarter period and gives the
// factor of an ordinary course; the stepped array of the writer's fixture (one element
// +6 dB and +5 degrees) now finds its path too, its carrier-only clearance needing no factor.
TEST_F(SboAdjustmentTest, QuadratureFedAndSteppedArraysGetAnOrdinaryFactor) {
  struct Case {
    const char* fixture;
    double width_deg;
  };
  const Case cases[] = {
      {"post_loc_quadrature.dat", 3},  {"post_loc_quadrature.dat", 3.64},
      {"post_loc_quadrature.dat", 6},  {"ils_localizer_step.dat", 3},
      {"ils_localizer_step.dat", 4.5}, {"ils_localizer_step.dat", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.width_deg));
    state_ = {};
    state_.udtScenario.LengthUnitFactor = 1;
    rd_sim_params(state_, testing::FixturePath(c.fixture).string());
    double phase = 0;
    const double factor = SBOAdjustment(state_, 0, 0, c.width_deg, 0.2, &phase);
    EXPECT_GT(factor, 0.5);
    EXPECT_LT(factor, 10);
    EXPECT_NEAR(phase, -90, 2); // the quarter period, to the array's own residue
    if (state_.udtScenario.CaptureEffect == 1 || state_.udtAntennaArray[1].ElementCount > 0) {
      double clearance_phase = 5;
      EXPECT_EQ(SBOAdjustment(state_, 1, 0, 12, 0.2, &clearance_phase), 1);
      EXPECT_EQ(clearance_phase, 5);
    }
    EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 0);
  }
  EXPECT_TRUE(errors_.empty()) << errors_.front();
}

// An array whose sidebands need more than 40 dB of adjustment, or whose DDM reaches its edge
// value inside the course, cannot give the course asked for: the adjustment says so instead
// of handing the run an absurd factor.
TEST_F(SboAdjustmentTest, ACourseWidthTheArrayCannotReachIsRefused) {
  struct Case {
    const char* name;
    double sbo_y_ft;  // the SBO pair, on its own elements
    double sbo_level; // SBO current of each
    double width_deg;
    const char* message_start;
  };
  const Case cases[] = {
      {"an SBO 60 dB down", 2.25, 0.001, 4, "Course width 4.00 deg cannot be set: the array would"},
      // sin(k y sin(angle)) of the SBO pair peaks at 2.14 degrees
      {"an SBO pattern that peaks inside the course", 60, 1, 5,
       "Course width 5.00 deg cannot be set: the DDM of this array reaches"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    state_ = {};
    errors_.clear();
    scenario_test::TwoElementLocalizer(state_, {0, 0}, {0, 0});
    AntennaArrayRecord& array = state_.udtAntennaArray[0];
    array.ElementCount = 4;
    for (int i = 2; i < 4; ++i) {
      array.ElemX[i] = -11000;
      array.ElemY[i] = i == 2 ? c.sbo_y_ft : -c.sbo_y_ft;
      array.ElemZ[i] = 5.57;
      array.CsbCurrent[i] = {0, 0};
      array.SboCurrent[i] = {0, i == 2 ? c.sbo_level : -c.sbo_level};
    }
    EXPECT_EQ(SBOAdjustment(state_, 0, 0, c.width_deg, 0.2), -1);
    EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 1);
    ASSERT_EQ(errors_.size(), 1u);
    EXPECT_EQ(errors_[0].substr(0, std::string(c.message_start).size()), c.message_start);
  }
}

// A number that some window trapped and left standing in the program-wide error state is no
// failure of the array model: the factor is computed as if it were not there.
TEST_F(SboAdjustmentTest, AStaleProgramErrorDoesNotFailTheAdjustment) {
  scenario_test::TwoElementLocalizer(state_, {0, 1}, {0, -1});
  const double clean = SBOAdjustment(state_, 0, 0, 3.64, 0.2);
  ProgramError().Number = kErrOverflow;
  EXPECT_EQ(SBOAdjustment(state_, 0, 0, 3.64, 0.2), clean);
  EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 0);
  ProgramError().Clear();
}

} // namespace
} // namespace tessaly
