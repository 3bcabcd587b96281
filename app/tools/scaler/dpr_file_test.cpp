#include "tools/scaler/dpr_file.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly::scaler {
namespace {

// A window with the scale and axes set, "+Y Axis" chosen, after one measurement.
DimensionScalerState MeasuredState() {
  DimensionScalerState s;
  s.bytScaleStep = 4;
  s.bytAxesStep = 3;
  s.lngLastHeight = 9000;
  s.lngLastWidth = 12000;
  s.lngCaptionHeight = 23;
  s.sngDistX1 = 100;
  s.sngDistY1 = 200;
  s.sngDistX2 = 300.25f;
  s.sngDistY2 = 200;
  s.sngScaleX1 = 10;
  s.sngScaleY1 = 50;
  s.sngScaleX2 = 110;
  s.sngScaleY2 = 50;
  s.sngOriginX = 100;
  s.sngOriginY = 300;
  s.sngAxisX = 200;
  s.sngAxisY = 300;
  s.sngAxisEndX[1] = -12.5f;
  s.lngViewWidth = 800;
  s.lngViewHeight = 600;
  s.sngDistPixels = 200.25f;
  s.lngPlotterPixW = 787;
  s.lngPlotterPixH = 523;
  s.sngScalePixels = 100;
  s.sngViewX = 3;
  s.sngViewY = 4;
  s.sngPrevViewX = 1;
  s.sngPrevViewY = 2;
  s.sngZoom = 1.0168997f;
  s.sngPrevZoom = 2.5f;
  s.sngAspect = 1.3333334f;
  s.sngAxisAngle = -90;
  s.strPicturePath = "/site/north.jpg";
  return s;
}

DprControls Controls(const char* feet) {
  DprControls controls;
  controls.axesOption = 2;
  controls.feetText = feet;
  controls.axesColour = kLightGreen;
  controls.scaleColour = kLightGreen;
  return controls;
}

TEST(DprFileTest, TheFileIsNamedAfterThePictureBesideIt) {
  struct Case {
    const char* picture;
    const char* dpr;
  };
  constexpr Case kCases[] = {
      {"C:\\Site\\North.jpg", "C:\\Site/North.dpr"},
      {"/home/eng/plans/plan.old.gif", "/home/eng/plans/plan.dpr"},
      {"", ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.picture);
    EXPECT_EQ(DprFileName(c.picture), c.dpr);
  }
}

TEST(DprFileTest, WritesTheFieldsInTheirOrder) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  DimensionScalerState state = MeasuredState();
  state.dblRefCount = 1;
  state.sngRefX1 = {0, 1};
  state.sngRefY1 = {0, 2};
  state.sngRefX2 = {0, 30};
  state.sngRefY2 = {0, 40.5f};
  const std::vector<std::string> lines = DprLines(state, Controls("10"));
  ASSERT_EQ(lines.size(), 26u);
  EXPECT_EQ(lines[0], "0,4,3,0,0,2");
  EXPECT_EQ(lines[1], "9000,12000,23");
  EXPECT_EQ(lines[3], "300.2500000,200.0000000");
  EXPECT_EQ(lines[11], "-12.5000000,0.0000000,0.0000000,0.0000000");
  EXPECT_EQ(lines[14], "800.0000000,600.0000000,200.2500000");
  EXPECT_EQ(lines[15], "787.0000000,523.0000000,100.0000000");
  EXPECT_EQ(lines[16], "3.0000000,4.0000000,2.0000000,1.0000000"); // previous y before x
  EXPECT_EQ(lines[20], "1.0168997,2.5000000");
  EXPECT_EQ(lines[22], "1.3333334,-90.0000000,10,65280,65280");
  EXPECT_EQ(lines[23], "\"/site/north.jpg\"");
  EXPECT_EQ(lines[24], " 1 ");
  EXPECT_EQ(lines[25], "1.0000000,2.0000000,30.0000000,40.5000000");

  // An empty length is written as 1; a comma in it never splits the field.
  EXPECT_EQ(DprLines(state, Controls("  ")).at(22), "1.3333334,-90.0000000,1,65280,65280");
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  EXPECT_EQ(DprLines(state, Controls("2,5")).at(22), "1.3333334,-90.0000000,2.5,65280,65280");
}

TEST(DprFileTest, WriteReadWriteGivesTheSameBytesInEveryLocale) {
  for (const NumericLocale& locale : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    SCOPED_TRACE(locale.DecimalSeparator);
    ScopedNumericLocale scoped(locale);
    DimensionScalerState state = MeasuredState();
    state.dblRefCount = 2;
    state.sngRefX1 = {0, 1.5f, 7};
    state.sngRefY1 = {0, 2, 8};
    state.sngRefX2 = {0, 3, 9};
    state.sngRefY2 = {0, 4, 10.25f};
    const std::vector<std::string> written = DprLines(state, Controls("10"));
    const std::optional<DprContent> read = ReadDprLines(written, DimensionScalerState{});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->controls.feet, 10);
    EXPECT_EQ(read->controls.axesOption, 2);
    EXPECT_EQ(read->controls.axesColour, kLightGreen);
    EXPECT_TRUE(read->hasRefLineCount);
    // The reader clears what the window lays out and opens again.
    EXPECT_EQ(read->state.lngLastHeight, 0);
    EXPECT_EQ(read->state.lngLastWidth, 0);
    EXPECT_EQ(read->state.sngScalePixels, 100);
    EXPECT_EQ(read->state.sngDistPixels, 200.25f);
    EXPECT_EQ(read->state.sngZoom, 1.0168997f);
    DimensionScalerState again = read->state;
    again.lngLastHeight = state.lngLastHeight;
    again.lngLastWidth = state.lngLastWidth;
    DprControls controls = Controls("10");
    EXPECT_EQ(DprLines(again, controls), written);
  }
}

// A file that counted the scale line inclusively (101 for points 100 pixels apart) holds the
// points too: the scale read is their distance, so the drawing measures true again. A scale
// not yet set keeps the stored number.
TEST(DprFileTest, AScaleIsTheDistanceBetweenItsStoredPoints) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    std::uint8_t scaleStep;
    float stored;
    float read;
  };
  for (const Case& c : {Case{4, 101, 100}, Case{4, 99, 100}, Case{1, 57, 57}}) {
    SCOPED_TRACE(c.stored);
    DimensionScalerState state = MeasuredState();
    state.bytScaleStep = c.scaleStep;
    state.sngScalePixels = c.stored;
    const std::optional<DprContent> read =
        ReadDprLines(DprLines(state, Controls("10")), DimensionScalerState{});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->state.sngScalePixels, c.read);
  }
}

TEST(DprFileTest, ReferenceLineCountsFromNoneToMany) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  DimensionScalerState before;
  before.dblRefCount = 1;
  before.sngRefX1 = {0, 5};
  before.sngRefY1 = {0, 5};
  before.sngRefX2 = {0, 6};
  before.sngRefY2 = {0, 6};
  std::vector<std::string> lines = DprLines(MeasuredState(), Controls("10"));
  ASSERT_EQ(lines.size(), 25u);

  // " 0 ": none, and the arrays start afresh.
  std::optional<DprContent> read = ReadDprLines(lines, before);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->state.dblRefCount, 0);
  EXPECT_EQ(read->state.sngRefX1.size(), 1u);
  EXPECT_TRUE(read->hasRefLineCount);

  // No line 25: none either, the arrays and the markers stay as they were.
  std::vector<std::string> short24(lines.begin(), lines.begin() + 24);
  read = ReadDprLines(short24, before);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->state.dblRefCount, 0);
  EXPECT_EQ(read->state.sngRefX1.size(), 2u);
  EXPECT_FALSE(read->hasRefLineCount);

  // 120 lines, more than the menu records: all of them.
  lines[24] = " 120 ";
  for (int i = 1; i <= 120; ++i)
    lines.push_back(std::to_string(i) + ".0000000,1.0000000,2.0000000,3.0000000");
  read = ReadDprLines(lines, before);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->state.dblRefCount, 120);
  EXPECT_EQ(read->state.sngRefX1.at(120), 120);
}

TEST(DprFileTest, AnIncompleteOrBrokenFileChangesNothing) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  const std::vector<std::string> good = DprLines(MeasuredState(), Controls("10"));
  struct Case {
    const char* name;
    std::size_t line;
    const char* text; // nullptr cuts the file before the line
  };
  constexpr Case kCases[] = {
      {"cut after line 12", 12, nullptr},
      {"a byte above 255", 0, "0,4,300,0,0,2"},
      {"a field missing", 3, "300.2500000"},
      {"a field that is no number", 7, "100.0000000,abc"},
      {"a comma decimal sign", 8, "1,5000000,2,0000000"},
      {"more reference lines than the file holds", 24, " 3 "},
      // Kept as an unsigned colour it would be saved as 4294967241, which reads back as nothing.
      {"a negative colour", 22, "1.3333334,-90.0000000,10,-55,65280"},
      {"a colour above 0xFFFFFF", 22, "1.3333334,-90.0000000,10,65280,16777216"},
      {"a view width beyond a whole number", 14, "6477777777777777777770,480,90"},
      // The scale read is the distance between its points (the scale is set), which must
      // meet the whole-number bound of the stored length, or the next save is unreadable.
      {"scale points farther apart than a whole number", 5, "2155555555555555555555555550,10"},
      {"scale points whose distance is beyond a float", 4,
       "-300000000000000000000000000000000000000,-300000000000000000000000000000000000000"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> lines = good;
    if (c.text == nullptr)
      lines.resize(c.line);
    else
      lines[c.line] = c.text;
    EXPECT_FALSE(ReadDprLines(lines, DimensionScalerState{}));
  }
}

} // namespace
} // namespace tessaly::scaler
