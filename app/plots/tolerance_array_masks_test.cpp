/*
 * Checks the mask tables, the text of the list, the strokes and the written file. The fixture sets
 * Y axis 1 to dB and Y axis 2 to ratio with mask 5, and each test gets a fresh copy it may alter.
 * The expected excesses come from interpolating mask 5 by hand, and the texts use a decimal point
 * unless a test sets the comma.
 */
#include "plots/tolerance_array_masks.h"

#include <cmath>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "plots/plot_test_files.h"

namespace tessaly {
namespace {

class OutOfToleranceTest : public ::testing::Test {
protected:
  void SetUp() override {
    PlotSettings& plot = state_.udtPlotSettings;
    plot.bytY1Units = 3; // dB
    plot.bytY2Units = 2; // relative amplitude
    plot.dblXLeft = -90;
    plot.dblXRight = 90;
    // dblYTop holds the lower bound and dblYBottom the upper one, the order the mask clipping
    // needs.
    plot.dblYTop[1] = -70;
    plot.dblYBottom[1] = 10;
    plot.dblYTop[2] = 0;
    plot.dblYBottom[2] = 2;
    state_.udtRunSettings.bytAnalysisCat = 5; // Medium-Ap SF, CSB
  }
  std::string List(const std::vector<float>& x, const std::vector<float>& y, uint8_t axis = 1) {
    const OutOfToleranceList list =
        ListOutOfToleranceRanges(x, y, static_cast<int32_t>(x.size()), state_, axis);
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(list.blnCompleted);
    return list.strList;
  }
  SharedState state_;
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

TEST_F(OutOfToleranceTest, EverySixMasksIsTabledAndOthersHaveNone) {
  struct Case {
    uint8_t code;
    std::size_t points;
    MaskBreakpoint fifth;
  };
  // The fifth breakpoint would shift if an entry before it were lost or added; 4 and 11 below are
  // the codes next to the tabled range.
  const Case cases[] = {{5, 11, {-2.5f, -0.5f}}, {6, 15, {-11, -7}}, {7, 13, {-5, -3}},
                        {8, 15, {-5, 0}},        {9, 9, {0, 0}},     {10, 11, {-0.5f, 0}}};
  for (const Case& c : cases) {
    const std::vector<MaskBreakpoint>& mask = ArrayToleranceMask(c.code);
    ASSERT_EQ(mask.size(), c.points) << int(c.code);
    EXPECT_EQ(mask[4].sngAzimuthDeg, c.fifth.sngAzimuthDeg);
    EXPECT_EQ(mask[4].sngLimitDb, c.fifth.sngLimitDb);
    EXPECT_EQ(mask.front().sngAzimuthDeg, -90);
    EXPECT_EQ(mask.back().sngAzimuthDeg, 90);
  }
  EXPECT_TRUE(ArrayToleranceMask(4).empty());
  EXPECT_TRUE(ArrayToleranceMask(11).empty());
}

TEST_F(OutOfToleranceTest, ListsRangesWithTheirWorstExcess) {
  struct Case {
    const char* what;
    std::vector<float> x, y;
    uint8_t axis;
    const char* list;
  };
  // In the two ranges case the limit at -12.5 is -10 - 2.5 / 3 = -10.83 dB, so -7.63 exceeds it by
  // 3.2, more than the 2.3 at -11; -10 is the first sample back inside. In the ratio case the
  // limit at 0 is 1, so 1.2 exceeds it by 0.2, and at 45 it is 0.055, so 1 opens a range that
  // stays open.
  const Case cases[] = {
      {"at or below the mask", {-90, -10, 0, 10, 90}, {-40, -10, 0, -11, -50}, 1, "No Points OOT"},
      {"above from first to last", {-10, 0, 10}, {0, 1, 0}, 1, "-10.0\xB0..."},
      {"two ranges",
       {-14, -12.5f, -11, -10, -5, 10, 12.5f, 15},
       {-30, -7.63f, -8, -11, -20, -5, -20, -40},
       1,
       "-12.5\xB0...-10.0\xB0(3.2dB), +10.0\xB0...+12.5\xB0(5.0dB)"},
      {"outside +-90 neither opens nor closes",
       {-95, -45, 95, -30, 100},
       {0, 0, -90, -30, -90},
       1,
       "-45.0\xB0...-30.0\xB0(30.0dB)"},
      {"ratio axis: 0.5 at 0 inside, 1.2 out by 0.2",
       {0, 0, 0, 45},
       {0.5f, 1.2f, 0.5f, 1},
       2,
       "+0.0\xB0...+0.0\xB0(0.2Norm), +45.0\xB0..."},
      {"open range after a closed one",
       {-10, 0, 10, 50},
       {-5, -1, -11, 0},
       1,
       "-10.0\xB0...+0.0\xB0(5.0dB), +50.0\xB0..."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(List(c.x, c.y, c.axis), c.list);
  }
}

TEST_F(OutOfToleranceTest, MaskIsDrawnGreyWidthTwoClippedToTheAxis) {
  const OutOfToleranceList list = ListOutOfToleranceRanges({0}, {-100}, 1, state_, 1);
  EXPECT_EQ(list.strList, "No Points OOT");
  // 11 breakpoints make 10 segments, and each of them lies within the axis range.
  ASSERT_EQ(list.udtStrokes.size(), 10u);
  for (const ToleranceStroke& s : list.udtStrokes) {
    EXPECT_EQ(s.lngColour, kMarkGrey);
    EXPECT_EQ(s.intWidth, 2);
    EXPECT_EQ(s.intStyle, 0);
  }
  EXPECT_EQ(list.udtStrokes[4].y2, 0); // (-2.5, -0.5) to (0, 0) in dB
  // On the ratio axis the limits are amplitude ratios; -40 dB lies inside 0 .. 2.
  const OutOfToleranceList ratio = ListOutOfToleranceRanges({0}, {0}, 1, state_, 2);
  EXPECT_FLOAT_EQ(ratio.udtStrokes.front().y1, 0.01f);
  EXPECT_FLOAT_EQ(ratio.udtStrokes[4].y2, 1.0f);
  // A narrower X axis clips the first and last segments.
  state_.udtPlotSettings.dblXLeft = -60;
  const OutOfToleranceList narrow = ListOutOfToleranceRanges({0}, {0}, 1, state_, 1);
  // The first segment, -90 to -50, is cut at -60 but not lost, so the count stays 10.
  ASSERT_EQ(narrow.udtStrokes.size(), 10u);
  EXPECT_EQ(narrow.udtStrokes.front().x1, -60);
}

TEST_F(OutOfToleranceTest, InvertedAxisDrawsNoMaskButBuildsTheList) {
  state_.udtPlotSettings.dblYTop[1] = 10; // lower bound above the upper one
  state_.udtPlotSettings.dblYBottom[1] = -70;
  // At 5 degrees the limit is -3.67 dB, so -20 closes the range. The axis range limits the
  // drawing, not the judging.
  const OutOfToleranceList list = ListOutOfToleranceRanges({0, 5}, {5, -20}, 2, state_, 1);
  EXPECT_TRUE(list.udtStrokes.empty());
  EXPECT_EQ(list.strList, "+0.0\xB0...+5.0\xB0(5.0dB)");
}

TEST_F(OutOfToleranceTest, AnAxisOtherThanOneOrTwoStops) {
  const OutOfToleranceList list = ListOutOfToleranceRanges({0}, {5}, 1, state_, 3);
  EXPECT_FALSE(list.blnCompleted);
  EXPECT_TRUE(list.udtStrokes.empty());
}

TEST_F(OutOfToleranceTest, FileHoldsTheListInWindows1252WithCrLf) {
  testing::ScratchFolder folder;
  // The name is cut at the first dot, so run.1.pts must lead to run.oot.
  const std::string pts = folder.Write("run.1.pts", "");
  const std::vector<float> x = {-14, -12.5f, -11, -10, 10, 11, 12.5f, 14};
  const std::vector<float> y = {-40, -7.63f, -8, -11, -6.9f, -7.5f, -20, -40};
  struct Case {
    NumericLocale locale;
    const char* bytes;
  };
  const Case cases[] = {
      {ScopedNumericLocale::Point(),
       "-12.5\xB0...-10.0\xB0(3.2dB), +10.0\xB0...+12.5\xB0(3.1dB)\r\n"},
      {ScopedNumericLocale::Comma(),
       "-12,5\xB0...-10,0\xB0(3,2dB), +10,0\xB0...+12,5\xB0(3,1dB)\r\n"},
  };
  for (const Case& c : cases) {
    ScopedNumericLocale locale(c.locale);
    const std::string list = List(x, y);
    ASSERT_EQ(WriteOutOfToleranceFile(pts, list), "");
    // An exact match in the second round also shows that the first round's line was replaced, not
    // kept.
    EXPECT_EQ(ReadWholeFile(folder.Path() / "run.oot"), std::string(c.bytes));
  }
  // The folder does not exist, so the write has to return an error text.
  EXPECT_NE(WriteOutOfToleranceFile((folder.Path() / "no_folder" / "x.pts").string(), "x"), "");
}

} // namespace
} // namespace tessaly
