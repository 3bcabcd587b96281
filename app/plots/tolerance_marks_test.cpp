/*
 * Draws the evaluations into a real picture box and reads single pixels back to see which lines
 * appear where. The fixture prepares a white box with an unusual pen, Scale sets the plot units,
 * and At and ExpectPenKept check the picture and the pen afterwards. Each test must call Scale
 * before drawing, since the probes are given in plot units.
 */
#include "plots/tolerance_marks.h"

#include <cmath>
#include <memory>
#include <numbers>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "platform/picture_box.h"
#include "platform/test_application.h"
#include "plots/plot_test_files.h"

namespace tessaly {
namespace {

// Colours hold red in the lowest byte and blue in the highest, so 0x0000FF is red.
constexpr uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kGrey = 0x808080;
constexpr uint32_t kMagenta = 0xFF00FF, kRed = 0x0000FF;

class ToleranceMarksTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::testing::EnsureApplication();
    box_ = std::make_unique<platform::PictureBox>();
    box_->resize(720, 300);
    box_->BackColor(kWhite);
    box_->Cls();
    // Red, width 3 and dotted form a pen that would show up as changed if a drawing call failed to
    // give it back.
    box_->ForeColor(kRed);
    box_->DrawWidth(3);
    box_->DrawStyle(platform::kDrawDot);
  }
  void Scale(double left, double right, double bottom, double top) {
    box_->ScaleLeft(left);
    box_->ScaleWidth(right - left);
    box_->ScaleTop(top);
    // With top above bottom the height is negative, which makes Y grow upwards: a range of -10 to
    // 10 gives a top of 10 and a height of -20.
    box_->ScaleHeight(bottom - top);
  }
  // The mask keeps the three colour bytes, so the result compares directly with the constants
  // above.
  uint32_t At(double x, double y) { return static_cast<uint32_t>(box_->Point(x, y)) & 0xFFFFFFu; }
  void ExpectPenKept() {
    EXPECT_EQ(box_->ForeColor(), kRed);
    EXPECT_EQ(box_->DrawWidth(), 3);
    EXPECT_EQ(box_->DrawStyle(), platform::kDrawDot);
  }

  std::unique_ptr<platform::PictureBox> box_;
  SharedState state_;
  PlotTraceModel plot_;
  AnalysisResult result_;
};

TEST_F(ToleranceMarksTest, OrbitStartingLeftOfTheWindowDrawsNothingLeftOfIt) {
  testing::ScratchFolder folder;
  state_.strCurrentDatFile =
      folder.Write("orbit.dat", "\"Site\"\r\n1\r\n1 0 10 1000 360 10 1000 1\r\n");
  state_.udtRunSettings.dblFeetPerUnit = 1;
  state_.udtRunSettings.dblSpeedToFtPerSec = 1;
  // The arc length of one degree on a circle of radius 10 x 6076 ft, about 1060 ft, so the speed
  // equals one degree per second.
  state_.udtRunSettings.sngVelocity = static_cast<float>(10 * 6076 * 2 * std::numbers::pi / 360);
  state_.bytUseAlphaBeta = 1; // the filtered curve stays on the trace's level
  std::vector<float> x(360), y(360, 1.0f);
  for (int i = 0; i < 360; ++i)
    x[i] = static_cast<float>(i);
  Scale(0, 360, -10, 10);
  // The window starts at 100 while the box and the data start at 0, so a line drawn too far left
  // would land on visible pixels. The black probes inside the window prove that the lines at 1, 4
  // and -2 exist at all.
  plot_.SetPlotWindow(100, -10, 359, 10);
  ASSERT_TRUE(AnalyzeVOROrbit(x, y, 360, result_, *box_, state_, plot_));
  for (const double left : {20.0, 60.0, 95.0}) {
    EXPECT_EQ(At(left, 1), kWhite) << left;
    EXPECT_EQ(At(left, 4), kWhite) << left;
    EXPECT_EQ(At(left, -2), kWhite) << left;
  }
  for (const double inside : {105.0, 200.0, 340.0}) {
    EXPECT_EQ(At(inside, 1), kBlack) << inside;
    EXPECT_EQ(At(inside, 4), kBlack) << inside;
    EXPECT_EQ(At(inside, -2), kBlack) << inside;
  }
  ExpectPenKept();
}

// Each limit line is probed away from its ends and again at the mirrored X, where a rising course
// would have it. The white result there shows that the line was moved and not drawn twice.
TEST_F(ToleranceMarksTest, FallingLocalizerOrbitMirrorsTheLimitLinesInTheSlotWindow) {
  std::vector<float> x, y;
  for (int a = -40; a <= 40; ++a) {
    x.push_back(static_cast<float>(a));
    const float cdi = std::abs(a) <= 10 ? 20.0f * a : std::copysign(200.0f + std::abs(a) - 10, a);
    y.push_back(-cdi);
  }
  plot_.sngXMin = -40;
  plot_.sngXMax = 40;
  plot_.udtTraces[1].sngYBottom = -300;
  plot_.udtTraces[1].sngYTop = 300;
  Scale(-40, 40, -300, 300);
  ASSERT_TRUE(AnalyzeLocalizerOrbit(x, y, 81, result_, *box_, 1, state_, plot_));
  // The limits come from trace slot 1 and not from the box scale, which only happens to match
  // them.
  EXPECT_EQ(plot_.sngWindowBottom(), -300);
  EXPECT_EQ(plot_.sngWindowTop(), 300);
  EXPECT_EQ(At(5, -175), kGrey);
  EXPECT_EQ(At(-5, -175), kWhite);
  EXPECT_EQ(At(-5, 175), kGrey);
  EXPECT_EQ(At(5, 175), kWhite);
  EXPECT_EQ(At(20, -150), kGrey);
  EXPECT_EQ(At(-20, -150), kWhite);
  EXPECT_EQ(At(-10, -100), kMagenta); // 90 Hz clearance, negative sector
  EXPECT_EQ(At(11, 100), kMagenta);   // 150 Hz clearance, positive sector
  ExpectPenKept();
}

TEST_F(ToleranceMarksTest, MaskIsDrawnEvenWithNoPointOutOfTolerance) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  state_.udtRunSettings.bytAnalysisCat = 5;
  state_.udtPlotSettings.bytY1Units = 3;
  state_.udtPlotSettings.dblXLeft = -90;
  state_.udtPlotSettings.dblXRight = 90;
  state_.udtPlotSettings.dblYTop[1] = -70;
  state_.udtPlotSettings.dblYBottom[1] = 10;
  Scale(-90, 90, -70, 10);
  std::string list = "old";
  // The old text must be replaced even though no point is listed, and the grey probes show that
  // the mask is still drawn.
  ASSERT_TRUE(ListOutOfTolerance({-70, 0, 70}, {-60, -1, -60}, 3, *box_, list, 1, 1, state_));
  EXPECT_EQ(list, "No Points OOT");
  EXPECT_EQ(At(-70, -40), kGrey);
  EXPECT_EQ(At(70, -40), kGrey);
  EXPECT_EQ(At(-70, -30), kWhite);
  ExpectPenKept();
  // This call, with a single point and axis 3, stops without a result, so the list keeps the text
  // of the call before.
  EXPECT_FALSE(ListOutOfTolerance({0}, {0}, 1, *box_, list, 1, 3, state_));
  EXPECT_EQ(list, "No Points OOT"); // untouched
}

TEST_F(ToleranceMarksTest, LevelRunMarkersAndAStoppedEvaluationDrawsNothing) {
  std::vector<float> x, y;
  for (int i = 0; i <= 20; ++i) {
    x.push_back(0.25f * static_cast<float>(i));
    y.push_back(-200 * (x.back() - 2.5f));
  }
  Scale(0, 5, -300, 300);
  ASSERT_TRUE(AnalyzeGlideSlopeLevelRun(x, y, 21, result_, *box_));
  // Each probe lies between the marker's level and 0 uA, because the markers run from their level
  // down or up to the zero line.
  EXPECT_EQ(At(3, -40), 0x00FF00u);   // -75 uA at 3 degrees
  EXPECT_EQ(At(2.25, 40), 0x00FF00u); // +75 uA at 2.25 degrees
  EXPECT_EQ(At(1.75, 100), kMagenta); // 190 uA at 1.75 degrees
  ExpectPenKept();

  // The level-run markers are wiped first, so a coloured pixel could only come from the next call.
  box_->Cls();
  Scale(-40, 40, -300, 300);
  const std::vector<float> flat(81, 50.0f);
  std::vector<float> angles(81);
  for (int i = 0; i < 81; ++i)
    angles[i] = static_cast<float>(i - 40);
  // A constant 50 uA never crosses 0, so there is no course. The probe at 5 degrees and 175 uA is
  // where a rising course would have its limit line.
  EXPECT_FALSE(AnalyzeLocalizerOrbit(angles, flat, 81, result_, *box_, 1, state_, plot_));
  EXPECT_EQ(At(5, 175), kWhite);
}

} // namespace
} // namespace tessaly
