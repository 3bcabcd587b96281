/*
 * Draws the plan background into the test's picture box, then reads back pixels, the pen left
 * behind and the scale caption. DrawPlanBackground takes no arguments, so a test first changes the
 * shared settings, sets the visible area with Window and only then draws.
 */
#include <QLabel>

#include "common/imaging/colour_value.h"
#include "common/run_time_error.h"
#include "views/plan_picture_test_support.h"
#include "views/plan_view_frame.h"
#include "views/plan_view_layers.h"

namespace tessaly {
namespace {

using imaging::RGB;

constexpr uint32_t kGuideOnDark = RGB(0, 128, 128);
constexpr uint32_t kAxis = RGB(240, 240, 240);

class PlanBackgroundTest : public testing::PlanPictureTest {
protected:
  // Gives the tests a common start: a localizer in feet on a dark plan with the runway hidden.
  PlanBackgroundTest() {
    shared().udtScenario.NavaidType = kNavaidLocalizer;
    shared().udtRunSettings.bytDistUnits = 0;
    shared().udtRunSettings.dblFeetPerUnit = 1;
    shared().udtPlotSettings.bytDarkOnWhite = 0;
    shared().udtPlotSettings.bytShowRunway = 0;
    shared().udtScenario.RunwayLength = 8000;
    shared().udtScenario.RunwayWidth = 150;
    shared().udtScenario.RunwayHeadingDeg = 270;
  }
};

TEST_F(PlanBackgroundTest, MetreGridWithItsLegendAndDashDotAxes) {
  shared().udtRunSettings.bytDistUnits = 1;
  shared().udtRunSettings.dblFeetPerUnit = 3.28083989501;
  shared().udtPlotSettings.strRwyDesig = " L";
  // The grid step here is 1000 m, so x = 1000 and x = -1000 are grid lines, while (1500, 500)
  // falls between lines and keeps the black background.
  Window(-2000, 2250, 6000); // 4500 m high
  DrawPlanBackground();
  EXPECT_EQ(PlanFrame().lblPlotScale->text().toStdString(), "1 = 1000m");
  EXPECT_EQ(plotter().Point(1000, 500), kGuideOnDark);
  EXPECT_EQ(plotter().Point(-1000, -1500), kGuideOnDark);
  EXPECT_EQ(plotter().Point(1500, 500), 0x000000);
  // With the runway hidden the axes are drawn last, so it is their pen that remains.
  EXPECT_EQ(plotter().DrawWidth(), 1);
  EXPECT_EQ(plotter().DrawStyle(), platform::kDrawDashDot);
  EXPECT_EQ(plotter().ForeColor(), kAxis);
  EXPECT_EQ(shared().udtPlotSettings.strRwyDesig.Padded(), " L"); // no runway, kept as stored
}

TEST_F(PlanBackgroundTest, RunwaySideLetterIsTrimmedAndStoredBack) {
  shared().udtPlotSettings.bytShowRunway = 1;
  shared().udtPlotSettings.bytDarkOnWhite = 1;
  shared().udtPlotSettings.strRwyDesig = " L";
  shared().udtScenario.RunwayDesignator.clear();
  Window(-200, 75, 200);
  DrawPlanBackground();
  EXPECT_EQ(shared().udtPlotSettings.strRwyDesig.Padded(), "L ");
  // Heading 270 gives 27, and the trimmed side letter completes it.
  EXPECT_EQ(shared().udtScenario.RunwayDesignator, "27L");
  EXPECT_EQ(PlanFrame().lblPlotScale->text().toStdString(), "1 = 20ft");
  // The first point is the middle of a stripe running from 5.75 to 11.5; the second, at 2.9, lies
  // short of it on the bare runway.
  EXPECT_EQ(plotter().Point(-95, (5.75 + 11.5) / 2), RGB(204, 204, 204));
  EXPECT_EQ(plotter().Point(-95, 2.9), RGB(128, 128, 128));
  EXPECT_EQ(plotter().DrawWidth(), 2);
  EXPECT_EQ(plotter().DrawStyle(), platform::kDrawSolid);
  EXPECT_EQ(plotter().ForeColor(), RGB(204, 204, 204));
}

TEST_F(PlanBackgroundTest, VorRoseNamesItsRingSpacingInTheLegend) {
  shared().udtScenario.NavaidType = kNavaidVor;
  shared().udtRunSettings.bytDistUnits = 2;
  shared().udtRunSettings.dblFeetPerUnit = 6076;
  PlanFrame().lblPlotScale->setText("1 = 5ft"); // what a localizer's plan left
  Window(-1, 0.75, 2);
  DrawPlanBackground();
  // The caption is the ring spacing in plan units: 1000 / 6076 = 0.1646.
  EXPECT_EQ(PlanFrame().lblPlotScale->text().toStdString(), "1 = 0.1646nmi");
  EXPECT_EQ(plotter().DrawWidth(), 1);
  EXPECT_EQ(plotter().DrawStyle(), platform::kDrawDashDot);
  EXPECT_EQ(plotter().ForeColor(), kGuideOnDark);
  const QImage& image = plotter().Image();
  // Dash-dot lines have gaps, so the whole image is counted rather than one point probed.
  int guide_pixels = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      guide_pixels += image.pixelColor(x, y) == QColor(0, 128, 128);
  EXPECT_GT(guide_pixels, 1000); // rings every 1000 ft, about 0.16 nmi apart

  // Floating-point division by zero does not throw by itself in C++; the zero scale has to surface
  // as a RunTimeError.
  shared().udtRunSettings.dblFeetPerUnit = 0;
  try {
    DrawPlanBackground();
    ADD_FAILURE() << "no error";
  } catch (const RunTimeError& error) {
    EXPECT_EQ(error.Number(), kErrDivisionByZero);
  }
}

} // namespace
} // namespace tessaly
