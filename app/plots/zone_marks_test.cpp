#include "plots/zone_marks.h"

#include <map>

#include <gtest/gtest.h>

#include "plots/analysis_test_support.h"

#include "platform/picture_box.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

constexpr double kFtPerNmi = 6076;
constexpr QRgb kGrey = 0x808080;

// A plot in feet (X) and uA (Y); the zone geometry in nmi as the evaluation leaves it.
class ZoneMarksTest : public testing::WindowTest {
protected:
  ZoneMarksTest() {
    box_.resize(400, 300);
    View(-1000, 30000, 10, -10);
    PlotSettings& plot = shared().udtPlotSettings;
    plot.dblYTop[1] = 20;
    plot.dblYBottom[1] = -20;
    shared().udtScenario.NavaidType = 0;
    shared().udtRunSettings.bytAnalysisCat = 1;
    IlsZoneGeometry& g = evaluation_.udtZones;
    g.dblXUnitFactor = 1 / kFtPerNmi;
    g.dblPtA = 4;
    g.dblPtB = 3500 / kFtPerNmi;
    g.dblPtC = 1000 / kFtPerNmi;
    g.dblPtD = -2000 / kFtPerNmi;
    g.dblPtE = -3000 / kFtPerNmi;
    evaluation_.dblPointCMark = g.dblPtC;
    evaluation_.sngPathTolerance = 30;
  }
  void View(double left, double right, double top, double bottom) {
    box_.ScaleLeft(left);
    box_.ScaleTop(top);
    box_.ScaleWidth(right - left);
    box_.ScaleHeight(bottom - top);
    box_.Cls();
  }
  void Draw(int axis = 1) {
    box_.Cls();
    DrawZoneMarks(box_, evaluation_, shared(), axis, true, panel_);
  }
  bool GreyAt(double x_ft, double y_ua) {
    const int px = static_cast<int>(std::lround(box_.DeviceX(x_ft)));
    const int py = static_cast<int>(std::lround(box_.DeviceY(y_ua)));
    const QImage& image = box_.Image();
    for (int dx = -1; dx <= 1; ++dx)
      if ((image.pixel(px + dx, py) & 0xFFFFFFu) == kGrey)
        return true;
    return false;
  }
  int GreyPixels() {
    const QImage& image = box_.Image();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        count += (image.pixel(x, y) & 0xFFFFFFu) == kGrey ? 1 : 0;
    return count;
  }

  platform::PictureBox box_;
  CourseStructureEvaluation evaluation_;
  testing::MapPanelLabels panel_;
};

TEST_F(ZoneMarksTest, MarkHeightsComeFromTheAxisScaleNotTheZoomedWindow) {
  shared().udtPlotSettings.dblYTop[1] = 4;
  shared().udtPlotSettings.dblYBottom[1] = -4;
  View(-1000, 30000, 10, -10); // zoomed out beyond the axis scale
  Draw();
  const double a_ft = 4 * kFtPerNmi;
  EXPECT_TRUE(GreyAt(a_ft, 3.0));  // high end: 4 - 0.08 * 8 = 3.36
  EXPECT_TRUE(GreyAt(a_ft, -3.0)); // low end: -3.36
  EXPECT_FALSE(GreyAt(a_ft, 4.5));
  EXPECT_FALSE(GreyAt(a_ft, -4.5));
  EXPECT_EQ(box_.ForeColor(), 0u);
}

TEST_F(ZoneMarksTest, RestrictionMarkOnlyWhenItIsClearOfPointB) {
  evaluation_.udtZones.blnRestricted = true;
  View(2000, 5000, 20, -20);
  for (const auto& [r_ft, marked] : {std::pair{3540.0, false}, std::pair{3650.0, true}}) {
    SCOPED_TRACE(r_ft);
    evaluation_.udtZones.dblRestrictLow = r_ft / kFtPerNmi;
    Draw();
    EXPECT_TRUE(GreyAt(3500, 0));
    EXPECT_EQ(GreyAt(r_ft, -16.2), marked);
  }
}

TEST_F(ZoneMarksTest, ZoneNameShrinksThenVanishes) {
  std::vector<int> pixels;
  for (const double gap_ft : {20000.0, 2500.0, 100.0}) {
    box_.Cls();
    DrawZoneLabel(box_, 0, static_cast<float>(gap_ft), 0, 2);
    pixels.push_back(GreyPixels());
  }
  EXPECT_GT(pixels[0], pixels[1]);
  EXPECT_GT(pixels[1], 0);
  EXPECT_EQ(pixels[2], 0);
  EXPECT_FALSE(box_.Font().bold());
}

TEST_F(ZoneMarksTest, IcaoCategoryTwoLocalizerHasNoFarZones) {
  shared().udtRunSettings.bytAnalysisCat = 2;
  View(-4000, 5000, 20, -20);
  for (const bool icao : {false, true}) {
    SCOPED_TRACE(icao);
    shared().udtIterSettings.bytAnalysisOptions = icao ? 128 : 0;
    panel_.captions.clear();
    Draw();
    EXPECT_EQ(GreyAt(-2000, -16.2), !icao); // the D limit
    EXPECT_EQ(panel_.captions.count("lblZone4") == 1, icao);
    EXPECT_EQ(panel_.captions["lblZone5"], icao ? "n/a" : "");
  }
}

TEST_F(ZoneMarksTest, GlideSlopeWithoutZoneThreePointsReadsNotApplicable) {
  shared().udtScenario.NavaidType = 1;
  for (const int16_t points : {2, 3}) {
    SCOPED_TRACE(points);
    ZoneList& zone3 = evaluation_.udtZoneLists[3];
    zone3.intCount = points;
    zone3.sngX = {0.5f, 0.3f, 0.1f};
    zone3.sngY = {0, 0, 0};
    panel_.captions.clear();
    Draw();
    EXPECT_EQ(panel_.captions.count("lblZone3") == 1, points == 2);
  }
}

TEST_F(ZoneMarksTest, AnAxisOutsideTheTwoEndsTheMarksWithARunTimeError) {
  EXPECT_ANY_THROW(Draw(3));
}

} // namespace
} // namespace tessaly
