#include "views/plan_view_layers.h"

#include <QImage>

#include "common/imaging/colour_value.h"
#include "views/plan_picture_test_support.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

using imaging::RGB;

constexpr uint32_t kCompass = RGB(153, 68, 85);
constexpr uint32_t kLegend = RGB(187, 187, 221);
constexpr uint32_t kRed = RGB(255, 0, 0);
constexpr uint32_t kOrange = RGB(255, 128, 0);
constexpr uint32_t kCell = RGB(68, 119, 102);
constexpr uint32_t kLeftByBackground = RGB(0, 255, 255);

class PlanViewLayersTest : public testing::PlanPictureTest {
protected:
  PlanViewLayersTest() {
    shared().udtScenario.NavaidType = kNavaidLocalizer;
    shared().udtPlotSettings.bytShowCompass = 1;
    shared().udtPlotSettings.bytShowAxisLegend = 1;
    shared().udtPlotSettings.bytShowDirLine = 0;
    shared().udtPlotSettings.bytShowArrows = 0;
  }
  void Aids() {
    DrawCompassRose();
    DrawAxisLegend();
    DrawDirectionLine();
  }
  // Course array at (600, 500) turned 0, clearance array at (300, 300) turned 90, station at
  // (600, 500); arrows of size 2. In a window 1200 wide the squares have a half size of 9
  // (3 pixels) and the arrows are 130 long.
  void MarkerSite(uint8_t navaid) {
    ScenarioRecord& site = shared().udtScenario;
    site.NavaidType = navaid;
    site.CaptureEffect = 1;
    site.CourseArrayX = 600;
    site.CourseArrayY = 500;
    site.CourseArrayRotationDeg = 0;
    site.ClearanceArrayX = 300;
    site.ClearanceArrayY = 300;
    site.ClearanceArrayRotationDeg = 90;
    site.StationEast = 600;
    site.StationNorth = 500;
    shared().udtPlotSettings.bytShowArrows = 1;
    shared().udtPlotSettings.sngArrowSize = 2;
    Window(0, 1000, 1200);
  }
  // Pixels of one colour in a pixel rectangle of the picture.
  int Count(uint32_t colour, QRect area = QRect(0, 0, 400, 300)) {
    const QImage& image = plotter().Image();
    const QColor wanted(imaging::RedOf(colour), imaging::GreenOf(colour), imaging::BlueOf(colour));
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
      for (int x = area.left(); x <= area.right(); ++x)
        count += image.pixelColor(x, y) == wanted;
    return count;
  }
};

// The compass centre is 1.1 tenths in and 8.9 tenths down: pixel (44, 267). Its arm is
// 16.5 pixels long; the "N" sits 24 pixels beyond the centre, past the arm's end.
TEST_F(PlanViewLayersTest, VorCompassPointsUpWithItsNorthLabelAbove) {
  shared().udtScenario.NavaidType = kNavaidVor;
  Window(0, 1000, 1000);
  Aids();
  EXPECT_EQ(plotter().Point(110, 370), kCompass); // up the north arm
  EXPECT_EQ(plotter().Point(110, 300), kCompass); // the shorter south arm
  EXPECT_EQ(plotter().Point(110, 420), 0x000000);
  // Ink of the "N" above the arm's end, clear of the arm's own column.
  EXPECT_GT(Count(kCompass, QRect(34, 232, 9, 17)) + Count(kCompass, QRect(46, 232, 9, 17)), 6);
  EXPECT_EQ(Count(kCompass, QRect(30, 284, 30, 16)), 0);
  // The axis legend at 8.9 tenths across: "e" and "n".
  EXPECT_EQ(plotter().Point(920, 332.5), kLegend);
  EXPECT_EQ(plotter().Point(890, 360), kLegend);
  EXPECT_GT(Count(kLegend, QRect(365, 258, 20, 18)), 4);
}

TEST_F(PlanViewLayersTest, LocalizerHeading90TurnsTheNorthArmDown) {
  shared().udtScenario.RunwayHeadingDeg = 90;
  Window(0, 1000, 1000);
  Aids();
  EXPECT_EQ(plotter().Point(110, 300), kCompass);
  EXPECT_EQ(plotter().Point(110, 370), 0x000000);
  EXPECT_GT(Count(kCompass, QRect(34, 284, 9, 17)) + Count(kCompass, QRect(46, 284, 9, 17)), 6);
  EXPECT_EQ(Count(kCompass, QRect(30, 232, 30, 16)), 0);
}

TEST_F(PlanViewLayersTest, NarrowWindowShowsOnlyTheNorthLabel) {
  shared().udtScenario.NavaidType = kNavaidVor;
  Window(0, 10, 6);
  Aids();
  EXPECT_GT(Count(kCompass), 0);
  EXPECT_EQ(Count(kCompass), Count(kCompass, QRect(30, 225, 30, 30)));
  EXPECT_EQ(plotter().Point(0.66, 10 - 4.005 + 0.2), 0x000000); // no arm above the centre
  EXPECT_EQ(Count(kLegend), 0);
}

TEST_F(PlanViewLayersTest, DirectionLineAloneAndEveryAidSwitchedOff) {
  shared().udtPlotSettings.bytShowCompass = 0;
  shared().udtPlotSettings.bytShowAxisLegend = 0;
  shared().udtPlotSettings.bytShowDirLine = 1;
  shared().udtScenario.CourseArrayX = 5000;
  shared().udtScenario.CourseArrayY = 332.5;
  Window(0, 1000, 1000);
  Aids();
  EXPECT_EQ(plotter().Point(150, 332.5), RGB(0, 255, 0));
  EXPECT_EQ(plotter().Point(195, 332.5), 0x000000); // 75 long: ends at 185
  EXPECT_EQ(Count(kCompass) + Count(kLegend), 0);

  plotter().Cls();
  shared().udtPlotSettings.bytShowDirLine = 0;
  Aids();
  EXPECT_EQ(Count(0x000000), 400 * 300);
}

TEST_F(PlanViewLayersTest, MarkerArrowsFollowTheArrayRotation) {
  MarkerSite(kNavaidLocalizer);
  plotter().DrawWidth(1);
  DrawAntennaMarkers();
  EXPECT_EQ(plotter().Point(600, 500), kRed);
  EXPECT_EQ(plotter().Point(700, 500), kRed); // rotation 0: along +x
  EXPECT_EQ(plotter().Point(600, 600), 0x000000);
  EXPECT_EQ(plotter().Point(300, 300), kOrange);
  EXPECT_EQ(plotter().Point(300, 400), kOrange); // rotation 90: along +y
  EXPECT_EQ(plotter().Point(400, 300), 0x000000);
  EXPECT_EQ(plotter().DrawWidth(), 1);
}

TEST_F(PlanViewLayersTest, MarkersWithoutArrowsAndTheVorStation) {
  MarkerSite(kNavaidVor);
  DrawAntennaMarkers();
  EXPECT_EQ(Count(kOrange), 0);
  EXPECT_EQ(plotter().Point(600, 500), kRed);
  EXPECT_EQ(Count(kRed), Count(kRed, QRect(197, 163, 7, 8))); // the square alone, no arrow

  plotter().Cls();
  MarkerSite(kNavaidGlideSlope);
  shared().udtPlotSettings.bytShowArrows = 0;
  DrawAntennaMarkers();
  EXPECT_EQ(Count(kRed), Count(kRed, QRect(197, 163, 7, 8)));
  EXPECT_EQ(Count(kOrange), Count(kOrange, QRect(97, 230, 7, 8)));
}

TEST_F(PlanViewLayersTest, MarkerOutsideTheWindowIsClippedByThePicture) {
  MarkerSite(kNavaidLocalizer);
  shared().udtScenario.CaptureEffect = 0;
  shared().udtScenario.CourseArrayX = -60;
  DrawAntennaMarkers();
  EXPECT_EQ(plotter().Point(30, 500), kRed); // the arrow reaches into the window
}

// Cells 25 wide in a window 160 wide: 2.5 pixels a unit, corner circles of radius 1.2.
TEST_F(PlanViewLayersTest, IterationGridCellsAndCornerDots) {
  IterSettings& it = shared().udtIterSettings;
  it.lngViewBits = 2;
  it.bytItParamMask = 16 | 32;
  it.dblItScatXStart = 0;
  it.dblItScatXStop = 100;
  it.dblItScatXInc = 25;
  it.dblItScatYStart = 0;
  it.dblItScatYStop = 100;
  it.dblItScatYInc = 25;
  Window(-30, 110, 160);
  plotter().ForeColor(kLeftByBackground);
  plotter().DrawStyle(platform::kDrawDashDot);
  DrawIterationGrid();
  EXPECT_EQ(plotter().Point(12.5, 0), kCell);
  EXPECT_EQ(plotter().Point(100, 62.5), kCell);
  EXPECT_EQ(plotter().Point(62.5, 62.5), 0x000000);
  EXPECT_GT(Count(kLeftByBackground), 25 * 8);
  EXPECT_EQ(plotter().DrawStyle(), platform::kDrawSolid);
  EXPECT_EQ(plotter().ForeColor(), kLeftByBackground);

  // The grid follows the first scatterer's placement.
  plotter().Cls();
  udtScatOutline first;
  first.dblOffsetX = 10;
  PlanFrame().udtPlanView.udtPlanOutlines.udtOutlines = {first};
  DrawIterationGrid();
  EXPECT_EQ(plotter().Point(22.5, 0), kCell);
  EXPECT_EQ(plotter().Point(12.5, 62.5), 0x000000);

  plotter().Cls();
  it.bytItParamMask = 16;
  DrawIterationGrid();
  EXPECT_EQ(Count(0x000000), 400 * 300);
}

} // namespace
} // namespace tessaly
