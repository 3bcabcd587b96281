// The markers, symbols and frame of the critical-area plot, rendered and read back by pixel.
#include <gtest/gtest.h>

#include <QImage>

#include <cmath>
#include <string>

#include "common/locale_seam.h"
#include "common/shared_state.h"
#include "critical_area/plot_filled_marker.h"
#include "critical_area/plot_frame.h"
#include "critical_area/plot_markers.h"
#include "critical_area/study_rows.h"
#include "platform/picture_box.h"
#include "platform/test_application.h"
#include "render/text_primitives.h"

namespace tessaly {
namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

class PlotDrawingTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { platform::testing::EnsureApplication(); }
  void SetUp() override {
    // The tests write options into the shared record that SetUp does not set again, such as
    // bytAnalysisOptions = 4, so a reset is needed to keep them out of the next test.
    ResetSharedRecords(Shared());
    canvas_.setFixedSize(733, 567);
    canvas_.BackColor(kWhite);
    canvas_.ScaleWidth(11000);
    canvas_.ScaleHeight(8500);
    canvas_.Cls();
    // Takes the same extent as the canvas scale, so that area_ matches the area the frame works
    // out from the canvas. Its fields are read below as pixel coordinates, not as scale units.
    area_ = PlotAreaOf(0, 0, 11000, 8500);
    PlotSettings& plot = Shared().udtPlotSettings;
    plot.bytCritMarkerSize = 100;
    // With a base of 25 the bands end at 25, 50, 75 and 100, and a value on a limit belongs to the
    // band below it.
    plot.sngCritBasePct = 25;
    plot.dblCritXLeft = -1000;
    plot.dblCritXRight = 1000;
    plot.dblCritYBottom = 0;
    plot.dblCritYTop = 500;
  }

  // The pixel at (x, y) as a 0x00BBGGRR value.
  std::uint32_t At(float x, float y) {
    const QRgb rgb =
        canvas_.Image().pixel(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
    // Red goes into the low byte: 0xFF is red, 0x8000 a dark green and 0xFF0000 blue, the reverse
    // of Qt's own 0xRRGGBB order.
    return static_cast<std::uint32_t>(qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16);
  }
  // Pixels of exactly `colour` within `r` pixels of (x, y).
  int Count(float x, float y, float r, std::uint32_t colour) {
    int n = 0;
    // Both ends are included, so a whole-number centre with r = 14 covers 29 by 29 pixels. The
    // match is exact: blended edge pixels of text do not count.
    for (int py = static_cast<int>(y - r); py <= static_cast<int>(y + r); ++py) {
      for (int px = static_cast<int>(x - r); px <= static_cast<int>(x + r); ++px) {
        n += At(static_cast<float>(px), static_cast<float>(py)) == colour ? 1 : 0;
      }
    }
    return n;
  }
  // Clears first, so that pixels of an earlier marker cannot satisfy a check. The argument order
  // differs from PutMarker's, which takes the digit before the code.
  void Mark(float value, int code, int digit = 0, int rule = 0) {
    canvas_.Cls();
    PutMarker(canvas_, {Shared(), area_, ref_angle_}, x0_, y0_, value, digit, code, rule);
  }
  float W() const { return area_.sngAreaWidth / 60; }
  float H() const { return area_.sngAreaHeight / 60; }

  platform::PictureBox canvas_;
  CritPlotArea area_;
  double ref_angle_ = 0;
  const float x0_ = 300, y0_ = 200;
};

TEST_F(PlotDrawingTest, BandsOfTheBaseAsSymbols) {
  struct Case {
    float value;
    int rule;
    // The pixel at the centre, and on the left edge half a marker from it.
    std::uint32_t centre, left_edge;
  };
  // 50 still draws the green plus, 50.5 already a blue symbol. Above 75 the symbol is an open box,
  // so the centre is white and the red shows at the edge. At 101 the rule turns the centre from 1
  // to 0xFF00 while the edge stays 1, a near black that an exact comparison tells from pure 0.
  const Case kCases[] = {
      {25, 0, kWhite, kWhite},   {26, 0, 0x8000, kWhite},
      {50, 0, 0x8000, kWhite},   {50.5F, 0, 0xFF0000, kWhite},
      {75, 0, 0xFF0000, kWhite}, {80, 0, kWhite, 0xFF},
      {100, 0, kWhite, 0xFF},    {101, 0, 1, 1},
      {101, 1, 0xFF00, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value);
    Mark(c.value, 1, 0, c.rule);
    EXPECT_EQ(At(x0_, y0_), c.centre);
    EXPECT_EQ(At(x0_ - W() / 2, y0_), c.left_edge);
  }
  // The plus is narrower than the box: its arm ends at w / 2.5.
  Mark(40, 1);
  EXPECT_EQ(At(x0_ - W() / 2.5F, y0_), 0x8000U);
  EXPECT_EQ(At(x0_ - W() / 2 - 1, y0_), kWhite);
}

TEST_F(PlotDrawingTest, DisplayAllTestedPointsMarksTheLowestBand) {
  // The value 4 turns on the mark of the lowest band: the same Mark(25, 1) leaves white in the
  // test above and has a black left edge here.
  Shared().udtIterSettings.bytAnalysisOptions = 4;
  Mark(25, 1);
  EXPECT_EQ(At(x0_ - W() / 2, y0_), 0U);
  Mark(20, 2, 3); // zone digits never mark the lowest band
  EXPECT_EQ(Count(x0_, y0_, 8, 0), 0);
}

TEST_F(PlotDrawingTest, ZoneDigitsInTheColourOfTheBand) {
  Mark(80, 2, 3);
  // 80 lies in the band from 75 to 100, so the digit is red. The three points sit on the marker's
  // outline: the middle of the top, then the lower half of the right and left sides.
  EXPECT_EQ(At(x0_, y0_ - H() / 2), 0xFFU) << "top stroke of the 3";
  EXPECT_EQ(At(x0_ + W() / 2, y0_ + H() / 4), 0xFFU) << "right stroke";
  EXPECT_EQ(At(x0_ - W() / 2, y0_ + H() / 4), kWhite) << "a 3 has no lower left stroke";
  for (int digit : {1, 99}) {
    Mark(80, 2, digit);
    EXPECT_EQ(Count(x0_, y0_, 8, 0xFF), 0) << digit;
  }
}

TEST_F(PlotDrawingTest, TenthsAsColouredText) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  struct Case {
    float value;
    std::uint32_t colour;
  };
  for (const Case c : {Case{10, 0xF0F0}, Case{99.9F, 0x404040}, Case{100, 0}}) {
    SCOPED_TRACE(c.value);
    Mark(c.value, 0);
    EXPECT_GT(Count(x0_, y0_, 12, c.colour), 3);
  }
  Mark(9.99F, 0);
  EXPECT_EQ(Count(x0_, y0_, 14, kWhite), 29 * 29) << "nothing below a tenth";
}

TEST_F(PlotDrawingTest, AngleShiftAndTensOfTheAnglePercentage) {
  Shared().udtPlotSettings.dblTraceCrsWidth[1] = 4;
  Shared().udtRunSettings.bytAnalysisCat = 1;
  struct Case {
    int code;
    float value;
    std::uint32_t colour;
  };
  for (const Case c :
       {Case{3, 30, 0x60FF}, Case{3, 75, 0}, Case{4, 4.5F, 0xA0FF}, Case{4, 15, 0}}) {
    SCOPED_TRACE(testing::Message() << c.code << " at " << c.value);
    Mark(c.value, c.code);
    // The window is centred just over half a marker width to the right of the point, where this
    // text is drawn.
    EXPECT_GT(Count(x0_ + W() / 1.96F, y0_, 12, c.colour), 3);
  }
  Mark(1, 4); // below 20 % of the angle tolerance
  EXPECT_EQ(Count(x0_, y0_, 14, kWhite), 29 * 29);
}

TEST_F(PlotDrawingTest, MarkerSizeZeroCollapsesToTheCentre) {
  Shared().udtPlotSettings.bytCritMarkerSize = 0;
  Mark(80, 1);
  EXPECT_EQ(Count(x0_, y0_, 3, 0xFF), 1);
}

TEST_F(PlotDrawingTest, TheArrayOutsideTheWindowIsPressedOntoTheEdge) {
  Shared().udtPlotSettings.bytCritFacilitySize = 50;
  // x = -5000 lies left of the window's -1000 while y = 250 is at half its height, so the symbol
  // is expected at the middle of the left edge. The colour 192 is a dark red.
  PutArraySymbol(canvas_, {Shared(), area_, 0}, -5000, 250);
  const float y = area_.sngAreaTop + area_.sngAreaHeight / 2;
  EXPECT_GT(Count(area_.sngAreaLeft, y, 3, 192), 0);
  EXPECT_EQ(Count(area_.sngAreaLeft - 6, y, 2, 192), 0);
}

TEST_F(PlotDrawingTest, TheObjectIsAFilledDiamondWithItsLabel) {
  PlotSettings& plot = Shared().udtPlotSettings;
  plot.bytCritFacilitySize = 100;
  plot.sngCritObjX = 0;
  plot.sngCritObjY = 250;
  plot.strCritObjLabel = "Mast";
  PutObjectSymbol(canvas_, {Shared(), area_, 0});
  float px = 0, py = 0;
  PlotToArea(plot, area_, 0, 250, px, py, false);
  EXPECT_EQ(At(px, py), 0U);
  EXPECT_EQ(At(px + 1, py), 0U);
}

// Grid lines are dotted grey; a column of grid at x has grey pixels over the area's height.
int GreyIn(platform::PictureBox& canvas, int x, const CritPlotArea& a) {
  int n = 0;
  for (int y = static_cast<int>(a.sngAreaTop) + 3; y < static_cast<int>(a.sngAreaBottom) - 3; ++y) {
    const QRgb p = canvas.Image().pixel(x, y);
    n += qRed(p) == 153 && qGreen(p) == 153 && qBlue(p) == 153 ? 1 : 0;
  }
  return n;
}

TEST_F(PlotDrawingTest, FrameGridStandsOnMultiplesOfTheStepAndNamesAnAxis) {
  PlotSettings& plot = Shared().udtPlotSettings;
  // A left limit that is no multiple of the step tells two ways of placing the grid apart: lines
  // counted from the limit would stand at 150 and 250, multiples of the step stand at 100 and 200.
  plot.dblCritXLeft = 50;
  plot.dblCritXRight = 500;
  plot.dblCritXInc = 100;
  plot.dblCritYInc = 100;
  CASHeader header;
  header.intScatNameCount = 3;
  // The frame reads entries 1 and 2 of the parameter list: 1 is a plain number axis for X, and 5
  // makes Y the axis of scatterer names. With 3 names it runs 0..4 by 1, which replaces the limits
  // and the step set before.
  const CritPlotArea a = DrawCAPlotFrame(canvas_, false, {1, {0, 1, 5}, &header}, Shared());
  auto column = [&](double v) {
    return static_cast<int>(std::lround(a.sngAreaLeft + a.sngAreaWidth * (v - 50) / 450));
  };
  for (double v : {100.0, 200.0, 400.0}) {
    EXPECT_GT(GreyIn(canvas_, column(v), a), 50) << v;
  }
  EXPECT_LT(GreyIn(canvas_, column(150), a), 10) << "only where the Y grid crosses";
  // The name axis runs 0..n+1 and keeps that range.
  EXPECT_DOUBLE_EQ(plot.dblCritYBottom, 0);
  EXPECT_DOUBLE_EQ(plot.dblCritYTop, 4);
  EXPECT_DOUBLE_EQ(plot.dblCritYInc, 1);
}

TEST_F(PlotDrawingTest, AFrameWithoutAStepEndsWithAFaultAndKeepsWhatWasDrawn) {
  PlotSettings& plot = Shared().udtPlotSettings;
  plot.strPlotTitle1 = "Title";
  plot.dblCritXInc = 0;
  // The title is drawn before the X grid values are worked out, so it is already on the canvas
  // when the zero step raises the fault.
  EXPECT_THROW(DrawCAPlotFrame(canvas_, false, {1, {0, 1, 2}, nullptr}, Shared()), PlotDataFault);
  EXPECT_GT(Count(area_.sngAreaLeft + area_.sngAreaWidth / 2, area_.sngAreaTop / 3, 10, 0), 0);
}

TEST(FrameTextTest, GridValuesThatRoundToZeroHaveNoSign) {
  struct Case {
    double v;
    int param;
    const char* label;
  };
  // The sign is dropped below half of the last shown digit: -0.004 is under 0.005 and becomes 0,
  // while -0.006 is not and rounds to -0.01. Parameter 15 shows four decimals, so its limit is
  // 0.00005.
  for (const Case& c :
       {Case{-1e-5, 1, "0.00"}, Case{-0.004, 1, "0.00"}, Case{-0.006, 1, "-0.01"},
        Case{-1500, 1, "-1500.00"}, Case{-0.00004, 15, "0.0000"}, Case{-0.0001, 15, "-0.0001"}}) {
    ScopedNumericLocale point(ScopedNumericLocale::Point());
    EXPECT_EQ(AxisNumberLabel(c.v, c.param), c.label) << c.v;
  }
}

TEST(FrameTextTest, ToleranceCodesAndAnalysisBoxTexts) {
  EXPECT_EQ(TolDisplayCode(true, 1, 9), 0);
  EXPECT_EQ(TolDisplayCode(true, 4, 9), 6);
  EXPECT_EQ(TolDisplayCode(false, 2, 9), 4);
  // An option outside 1..4, here 0, hands back the previous code, 9.
  EXPECT_EQ(TolDisplayCode(false, 0, 9), 9);
  EXPECT_EQ(AnalysisTitle(12152, 12152), "Critical Area Analysis");
  EXPECT_EQ(AnalysisTitle(0, 12152), "Sensitive Area Analysis");
  EXPECT_EQ(AnalysisTitle(100, 200), "Abbreviated Analysis");
  // 30380 / 6076 = 5 and 12152 / 6076 = 2. The far limit is written first although it is passed
  // second.
  EXPECT_EQ(EvaluationText(12152, 30380, 0), "Evaluation from 5.00nmi to 2.00nmi");
  EXPECT_EQ(EvaluationText(1500, 3000, 1), "Evaluation from 3.00km to 1.50km");
}

// The legend drawn with the frame: its samples look like the plot's own markers.
TEST_F(PlotDrawingTest, LegendBandSamplesLookLikeThePlotsMarkers) {
  PlotSettings& plot = Shared().udtPlotSettings;
  plot.dblCritXInc = 500;
  plot.dblCritYInc = 100;
  plot.bytPlotFlags = 16; // no model-parameter box beside the legend
  CritLegendInput input;
  input.bytTolDisplay = 1;
  input.strCategory = "I";
  canvas_.Cls();
  const CritPlotArea a = DrawCAPlotFrame(canvas_, false, {1, {0, 1, 2}, nullptr}, Shared());
  const QImage bare = canvas_.Image().copy();
  DrawCAPlotFrame(canvas_, false, {1, {0, 1, 2}, nullptr, &input}, Shared());
  EXPECT_NE(canvas_.Image(), bare);
  const auto layout = PlotLegendLayout(a, input, Shared());
  ASSERT_EQ(layout.samples.size(), 5u); // no below-base sample without "Display All"
  // Centre colours of the bands 26, 51, 76 (an open red box), 101 and 101 passing the 95 % rule.
  const std::uint32_t centres[] = {0x8000, 0xFF0000, kWhite, 1, 0xFF00};
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(At(layout.samples[k].x, layout.samples[k].y), centres[k]) << k;
  }
  // 1/120 of the area's width is half a marker, so this is the left edge of the open red box.
  EXPECT_EQ(At(layout.samples[2].x - a.sngAreaWidth / 120, layout.samples[2].y), 0xFFU);

  // No legend for display code 0, nor for a result plot over study parameter 13 or 14.
  struct Case {
    int form, xparam, code;
  };
  for (const Case c : {Case{1, 1, 0}, Case{1, 13, 1}, Case{1, 14, 2}}) {
    input.FormSwitch = c.form;
    input.xParam = c.xparam;
    input.bytTolDisplay = c.code;
    // The frame clears the canvas itself when its second argument is false, so the legend of an
    // earlier draw cannot remain, and the whole image must equal the bare frame.
    DrawCAPlotFrame(canvas_, false, {c.form, {0, 1, 2}, nullptr, &input}, Shared());
    EXPECT_EQ(canvas_.Image(), bare) << c.form << " " << c.xparam << " " << c.code;
  }
}

TEST_F(PlotDrawingTest, TitlesAreWindows1252Texts) {
  PlotSettings& plot = Shared().udtPlotSettings;
  plot.dblCritXInc = 500;
  plot.dblCritYInc = 100;
  // 0xB0 is the degree sign in Windows-1252. The escape has to end the literal, since a hex digit
  // after it would be read as part of it.
  plot.strPlotTitle1 = "Width 3.64\xB0";
  canvas_.Cls();
  const CritPlotArea a = DrawCAPlotFrame(canvas_, false, {1, {0, 1, 2}, nullptr}, Shared());
  const QImage with_degree = canvas_.Image().copy();
  plot.strPlotTitle1 = "";
  DrawCAPlotFrame(canvas_, false, {1, {0, 1, 2}, nullptr}, Shared());
  // Draws the expected title by hand with the position, anchor, size and weight that
  // DrawCAPlotFrame uses, so a change there must be repeated here.
  graphics::TextOutRotated(&canvas_, QString::fromUtf8("Width 3.64\u00B0"),
                           a.sngAreaLeft + a.sngAreaWidth / 2, a.sngAreaTop / 3, 4, 0, 12, "Arial",
                           0, true);
  EXPECT_EQ(with_degree, canvas_.Image());
}

// The Options store "(none)" for a title box left empty: the plot draws no title there.
TEST_F(PlotDrawingTest, ATitleLeftEmptyInTheOptionsIsDrawnAsNone) {
  PlotSettings& plot = Shared().udtPlotSettings;
  plot.dblCritXInc = 500;
  plot.dblCritYInc = 100;
  plot.strPlotTitle1 = "ILS Critical Area";
  for (auto* title : {&plot.strPlotTitle2, &plot.strCritXTitle, &plot.strCritYTitle})
    *title = "";
  canvas_.Cls();
  DrawCAPlotFrame(canvas_, false, {1, {0, 1, 2}, nullptr}, Shared());
  const QImage without = canvas_.Image().copy();
  for (auto* title : {&plot.strPlotTitle2, &plot.strCritXTitle, &plot.strCritYTitle})
    *title = "(none)";
  canvas_.Cls();
  DrawCAPlotFrame(canvas_, false, {1, {0, 1, 2}, nullptr}, Shared());
  EXPECT_EQ(without, canvas_.Image());
}

TEST_F(PlotDrawingTest, FilledMarkersTakeTheBandOfTheBaseAndABlackBorder) {
  struct Case {
    float value;
    int rule;
    bool contour;
    std::uint32_t fill;
  };
  // At 101 the fill depends on both flags: with rule 1 it is yellow under the contour option and
  // dark green without it, and with rule 0 it is black.
  const Case kCases[] = {
      {25, 1, true, 0},      {50, 1, true, 0xFF00},  {50.5F, 1, true, 0xFF0000},
      {100, 0, false, 0xFF}, {101, 1, true, 0xFFFF}, {101, 1, false, 0x8000},
      {101, 0, true, 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.value);
    canvas_.Cls();
    PutFilledMarker(canvas_, {Shared(), area_, ref_angle_}, x0_, y0_, c.value, c.rule, c.contour);
    EXPECT_EQ(At(x0_, y0_), c.fill);
    // A point halfway to the corner shows that the fill spread from the centre, and the one a full
    // marker away shows that it did not pass the border.
    EXPECT_EQ(At(x0_ + W() / 4, y0_ - H() / 4), c.fill) << "filled to the border";
    EXPECT_EQ(At(x0_ - W() / 2, y0_), 0U) << "black border";
    EXPECT_EQ(At(x0_ + W(), y0_), kWhite) << "nothing outside";
  }
}

} // namespace
} // namespace tessaly
