/*
 * Checks the result blocks by drawing them into an off-screen picture box and measuring the filled
 * background, and checks the approach block's texts against the captions written for the panel.
 * The fixture sets up a category 1 localizer approach, and each test alters the shared settings
 * before it draws, since the settings in force at the call decide which block appears. Widths are
 * mostly compared with one another, so the tests do not depend on the exact size of the font.
 */
#include "plots/analysis_blocks.h"

#include <map>

#include <gtest/gtest.h>

#include "plots/analysis_test_support.h"

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "platform/picture_box.h"
#include "services/window_test_support.h"

namespace tessaly {
namespace {

// Holds the three colour bytes only; the pixel count masks off alpha before it compares.
constexpr QRgb kFill = 0xEEEEEE;

class AnalysisBlocksTest : public testing::WindowTest {
protected:
  AnalysisBlocksTest() {
    box_.resize(600, 400);
    PlotSettings& plot = shared().udtPlotSettings;
    plot.dblXLeft = 0;
    plot.dblXRight = 30000;
    plot.dblYTop[1] = 20;
    plot.dblYBottom[1] = -20;
    plot.dblTraceCrsWidth[1] = 0.7;
    shared().udtScenario.NavaidType = 0;
    shared().udtRunSettings.bytRunType = 1;
    shared().udtRunSettings.bytAnalysisCat = 1;
    result_.sngZone1Dev = 12.5f, result_.sngZone1Pct = 41.7f, result_.sngZone1Pos = 30000;
    result_.sngZone4Dev = 1.5f, result_.sngZone5Dev = 2.5f;
    // The space after each \xB0 also ends the hex escape, which would otherwise take in a
    // following digit or a letter from A to F.
    labels_.captions = {{"lblOrbitRS", "1.5\xB0 (50%) at bearing 45.0\xB0"},
                        {"lblOrbitAlign", "-1.25\xB0  (-50%)"},
                        {"lblOrbitBend", "0.70\xB0  (20% at 90.0\xB0 )"}};
  }
  // Width in pixels of the filled box along the row through its anchor; 0 without a box.
  int BlockWidth() {
    // The scale is set again on each call because tests change the axis between calls. With 20 at
    // the top and -20 at the bottom the height is -40, so Y grows upwards.
    const PlotSettings& plot = shared().udtPlotSettings;
    box_.ScaleLeft(plot.dblXLeft);
    box_.ScaleWidth(plot.dblXRight - plot.dblXLeft);
    box_.ScaleTop(plot.dblYTop[1]);
    box_.ScaleHeight(plot.dblYBottom[1] - plot.dblYTop[1]);
    box_.Cls();
    float x = 0, y = 0;
    // Place default 1 overwrites the zero anchor, so x and y need no meaningful start value.
    DrawILSAnalysis(box_, x, y, 1, result_, shared(), {&labels_, segment_type_});
    const QImage& image = box_.Image();
    int width = 0;
    // Text pixels lower a row's count, so the row with the most fill pixels gives the width.
    for (int row = 0; row < image.height(); ++row) {
      int count = 0;
      for (int column = 0; column < image.width(); ++column)
        count += (image.pixel(column, row) & 0xFFFFFFu) == kFill ? 1 : 0;
      width = std::max(width, count);
    }
    return width;
  }

  platform::PictureBox box_;
  AnalysisResult result_;
  testing::MapPanelLabels labels_;
  uint8_t segment_type_ = 0;
};

TEST_F(AnalysisBlocksTest, LocalizerColumnsFollowTheCategory) {
  const int category_1 = BlockWidth();
  shared().udtRunSettings.bytAnalysisCat = 3;
  const int category_3 = BlockWidth();
  // Option 128 with category 2 must give exactly the category 1 width, that is, no third column.
  shared().udtRunSettings.bytAnalysisCat = 2;
  shared().udtIterSettings.bytAnalysisOptions = 128;
  const int icao_2 = BlockWidth();
  EXPECT_GT(category_1, 50);
  EXPECT_GT(category_3, category_1 + 20);
  EXPECT_EQ(icao_2, category_1);

  shared().udtIterSettings.bytAnalysisOptions = 0;
  shared().udtScenario.NavaidType = 4;
  shared().udtRunSettings.bytAnalysisCat = 3;
  EXPECT_EQ(BlockWidth(), category_1); // the offset course's third column is empty
}

// The block prints the panel's figures: a zone the panel calls n/a, a percentage that a cut
// and a rounding would part (2.35 %), a position the panel rounds.
TEST_F(AnalysisBlocksTest, ApproachBlockShowsThePanelsFigures) {
  // The expected strings carry decimal points, so the locale must not depend on the machine.
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  shared().udtPlotSettings.bytXUnits = 2;
  result_.sngAlignment = -0.04f;
  result_.sngZone2Dev = 0.7f, result_.sngZone2Pct = 2.35f, result_.sngZone2Pos = 1.3575f;
  result_.sngZone3Dev = 0.37f, result_.sngZone3Pct = 2.46f, result_.sngZone3Pos = 0.5f;
  for (const uint8_t navaid : {uint8_t{0}, uint8_t{1}}) {
    SCOPED_TRACE(static_cast<int>(navaid));
    shared().udtScenario.NavaidType = navaid;
    testing::MapPanelLabels panel;
    // Set before the texts are written, as the driver does; the block must still find "n/a"
    // although the result holds figures for zone 1.
    panel.captions["lblZone1"] = "n/a";
    WriteApproachTexts(panel, result_, shared(), "Pass");
    const auto columns = ApproachBlockTexts(result_, shared(), &panel);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1][0], "Zone 1=n/a");
    EXPECT_EQ(columns[1][1], "Zone 2=0.7uA(2.4%)@1.358");
    EXPECT_EQ(panel.captions["lblZone2"], "0.7uA(2.4%) @1.358nmi");
    EXPECT_EQ(columns[1][2], "Zone 3=0.4uA(2.5%)@0.5");
    EXPECT_EQ(panel.captions["lblZone3"], "0.4uA(2.5%) @0.5nmi");
    if (navaid == 0) {
      EXPECT_EQ(columns[0][0], "Align=" + panel.captions["lblAngle"]);
    } else {
      const std::string angle = panel.captions["lblAngle"];
      // The block's angle stops before the first bracket of the caption; without a bracket, substr
      // takes the whole caption.
      EXPECT_EQ(columns[0][0], "Angle=" + angle.substr(0, angle.find('(')));
    }
  }
}

// The scale width becomes -30000 here; two pixels are allowed for rounding.
TEST_F(AnalysisBlocksTest, AReversedXAxisKeepsTheBoxAroundItsTexts) {
  const int forward = BlockWidth();
  shared().udtPlotSettings.dblXLeft = 30000;
  shared().udtPlotSettings.dblXRight = 0;
  EXPECT_NEAR(BlockWidth(), forward, 2);
}

TEST_F(AnalysisBlocksTest, BlocksByNavaidAndRun) {
  struct Case {
    const char* name;
    uint8_t navaid, run, segment;
    bool drawn;
  };
  const Case cases[] = {
      {"glide-slope approach", 1, 1, 0, true},
      {"glide-slope level run", 1, 2, 0, true},
      {"glide slope, user-defined flight", 1, 4, 0, false},
      {"localizer orbit", 0, 3, 0, true},
      {"VOR orbit", 2, 3, 1, true},
      {"VOR radial", 2, 1, 2, true},
      {"VOR of another flight", 2, 1, 3, false},
      {"TACAN", 3, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    shared().udtScenario.NavaidType = c.navaid;
    shared().udtRunSettings.bytRunType = c.run;
    segment_type_ = c.segment;
    EXPECT_EQ(BlockWidth() > 50, c.drawn);
    // The cases share one box, so a colour or font left changed by one block would show up here.
    EXPECT_EQ(box_.ForeColor(), 0u);
    EXPECT_EQ(box_.Font().pointSizeF(), QFont().pointSizeF());
  }
}

TEST_F(AnalysisBlocksTest, SumStatisticsOnlyForALocalizerApproach) {
  std::string clipboard = "untouched";
  const auto saved = Platform().WriteClipboardText;
  // The hook captures a local string by reference, so the saved one must be put back before the
  // test returns.
  Platform().WriteClipboardText = [&](const std::string& text) { clipboard = text; };
  float x = 0, y = 0;
  shared().udtScenario.NavaidType = 1;
  DrawSumStatistics(box_, x, y, 1, {1.25f, 2.0f, 0.5f}, shared());
  EXPECT_EQ(clipboard, "untouched");
  shared().udtScenario.NavaidType = 0;
  DrawSumStatistics(box_, x, y, 1, {1.25f, 2.0f, 0.5f}, shared());
  Platform().WriteClipboardText = saved;
  // The initializer runs mean, maximum, SD, while the clipboard takes mean, SD, maximum.
  EXPECT_EQ(clipboard, "1.25\t0.5\t2.0");
  // The default place is centred on the X axis: halfway between 0 and 30000.
  EXPECT_FLOAT_EQ(x, 15000);
}

} // namespace
} // namespace tessaly
