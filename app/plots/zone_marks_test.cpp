/*
 * Draws zone marks into an off-screen picture box and checks the result by reading pixels and
 * panel captions. The fixture sets up a category 1 localizer evaluation in feet and microamperes;
 * each test changes a few of its values, calls Draw and samples the image. Limits are looked for
 * at heights where no band or letter runs, so a grey pixel there means a vertical mark. Letters
 * are checked by comparing a cut-out of the plot with the same letter printed alone.
 */
#include "plots/zone_marks.h"

#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "plots/analysis_test_support.h"

#include "platform/picture_box.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

constexpr double kFtPerNmi = 6076;
// The same value as kZoneMarkGrey, 8421504, without an alpha byte; pixels are masked to match.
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
    // Nautical miles per foot, so the painter's division turns nmi into feet.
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
    // Negative when top is above bottom, which makes Y grow upwards on the plot.
    box_.ScaleHeight(bottom - top);
    box_.Cls();
  }
  void Draw(int axis = 1) {
    // Clears the previous drawing, so a loop that draws repeatedly finds only the marks of its own
    // pass.
    box_.Cls();
    DrawZoneMarks(box_, evaluation_, shared(), axis, true, panel_);
  }
  bool GreyAt(double x_ft, double y_ua) {
    const int px = static_cast<int>(std::lround(box_.DeviceX(x_ft)));
    const int py = static_cast<int>(std::lround(box_.DeviceY(y_ua)));
    const QImage& image = box_.Image();
    // Allows one pixel to either side, since the line's own rounding may differ from the rounding
    // of the sampled position.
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
  // Marks taken from the window of 10 to -10 would reach 8.4 and turn the samples at 4.5 grey.
  const double a_ft = 4 * kFtPerNmi;
  EXPECT_TRUE(GreyAt(a_ft, 3.0));  // high end: 4 - 0.08 * 8 = 3.36
  EXPECT_TRUE(GreyAt(a_ft, -3.0)); // low end: -3.36
  EXPECT_FALSE(GreyAt(a_ft, 4.5));
  EXPECT_FALSE(GreyAt(a_ft, -4.5));
  // The grey pen must not leak into whatever is drawn next.
  EXPECT_EQ(box_.ForeColor(), 0u);
}

TEST_F(ZoneMarksTest, RestrictionMarkOnlyWhenItIsClearOfPointB) {
  evaluation_.udtZones.blnRestricted = true;
  // Zoomed in to 7.5 ft per pixel, so 3540 ft lies about five pixels from B and the one-pixel
  // allowance of GreyAt cannot pick up B's line.
  View(2000, 5000, 20, -20);
  for (const auto& [r_ft, marked] : {std::pair{3540.0, false}, std::pair{3650.0, true}}) {
    SCOPED_TRACE(r_ft);
    evaluation_.udtZones.dblRestrictLow = r_ft / kFtPerNmi;
    Draw();
    EXPECT_TRUE(GreyAt(3500, 0));
    // At -16.2 the sample is above the line's low end of -16.8 and below the band edge near -15,
    // so only a vertical mark can be grey there.
    EXPECT_EQ(GreyAt(r_ft, -16.2), marked);
  }
}

// The letter printed at a mark, compared with the letter printed alone on an empty plot of the
// same scale: the columns right of the mark's line and the rows of the text under `high`.
::testing::AssertionResult ShowsLetter(platform::PictureBox& drawn, double x, double shift,
                                       double high, const char* letter) {
  platform::PictureBox alone;
  // Size and scale must equal those of the drawn plot, or the two cut-outs would cover different
  // pixels.
  alone.resize(drawn.width(), drawn.height());
  alone.ScaleLeft(drawn.ScaleLeft());
  alone.ScaleTop(drawn.ScaleTop());
  alone.ScaleWidth(drawn.ScaleWidth());
  alone.ScaleHeight(drawn.ScaleHeight());
  alone.Cls();
  alone.ForeColor(kGrey);
  alone.CurrentX(static_cast<float>(x + shift * alone.ScaleWidth()));
  alone.CurrentY(static_cast<float>(high));
  alone.Print(letter);
  // Starts two pixels right of the mark, because the line itself is missing from the plot that
  // holds the letter alone.
  const int left = static_cast<int>(std::lround(alone.DeviceX(x))) + 2;
  const int top = static_cast<int>(std::lround(alone.DeviceY(high)));
  const int width = static_cast<int>(std::ceil(
                        std::fabs(alone.DeviceX(alone.TextWidth(letter)) - alone.DeviceX(0)))) +
                    2;
  const int height = static_cast<int>(
      std::ceil(std::fabs(alone.DeviceY(alone.TextHeight(letter)) - alone.DeviceY(0))));
  const QRect area(left, top, width, height);
  if (drawn.Image().copy(area) == alone.Image().copy(area))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "no \"" << letter << "\" at x " << x;
}

// A restricted analysis (the study's 2 to 4 nmi): the far end keeps the letter A, moved there
// or not, and the near end reads R; neither shows "@".
TEST_F(ZoneMarksTest, ARestrictedAnalysisLettersPointAAndItsLimit) {
  evaluation_.udtZones.blnRestricted = true;
  evaluation_.udtZones.dblRestrictLow = 2;
  View(0, 30000, 20, -20);
  // Gives 16.8, the upper end of the full-height marks; the glide slope's restriction mark ends at
  // 20 - 0.15 * 40 = 14.
  const double high = 20 - 0.08 * 40;
  const struct {
    const char* name;
    uint8_t navaid;
    double a_nmi;
    double shift;            // of the letters right of their mark, as a share of the width
    double restriction_high; // where the restriction's letter hangs
  } kLayouts[] = {
      {"Localizer", 0, 4, 0.005, high},
      {"GlideSlope", 1, 4, 0, 20 - 0.15 * 40},
      {"GlideSlopeMovedA", 1, 3.5, 0, 20 - 0.15 * 40},
  };
  for (const auto& layout : kLayouts) {
    SCOPED_TRACE(layout.name);
    shared().udtScenario.NavaidType = layout.navaid;
    evaluation_.udtZones.dblPtA = layout.a_nmi;
    Draw();
    const double a_ft = layout.a_nmi * kFtPerNmi;
    const double r_ft = 2 * kFtPerNmi;
    EXPECT_TRUE(ShowsLetter(box_, a_ft, layout.shift, high, "A"));
    // Also proves that the compared area holds ink: two blank cut-outs would match for any letter.
    EXPECT_FALSE(ShowsLetter(box_, a_ft, layout.shift, high, "@"));
    EXPECT_TRUE(ShowsLetter(box_, r_ft, layout.shift, layout.restriction_high, "R"));
    EXPECT_FALSE(ShowsLetter(box_, r_ft, layout.shift, layout.restriction_high, "@"));
  }
}

TEST_F(ZoneMarksTest, ZoneNameShrinksThenVanishes) {
  std::vector<int> pixels;
  // At 77.5 ft per pixel the usable 90 % comes to about 232, 29 and 1 pixels: room for the long
  // name, the short name and nothing.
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
    // Captions from the previous pass would otherwise remain, as a drawn zone does not reset its
    // caption.
    panel_.captions.clear();
    Draw();
    EXPECT_EQ(GreyAt(-2000, -16.2), !icao); // the D limit
    EXPECT_EQ(panel_.captions.count("lblZone4") == 1, icao);
    EXPECT_EQ(panel_.captions["lblZone5"], icao ? "n/a" : "");
  }
}

TEST_F(ZoneMarksTest, GlideSlopeWithoutZoneThreePointsReadsNotApplicable) {
  shared().udtScenario.NavaidType = 1;
  // Two and three points straddle the limit, as a reference needs more than two points to be
  // traced.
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
  // Only axes 1 and 2 are accepted; the painter's constructor throws before it reads the scale.
  EXPECT_ANY_THROW(Draw(3));
}

} // namespace
} // namespace tessaly
