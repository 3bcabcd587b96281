/*
 * Tests the paste, digitising and number-writing rules of the element pattern editor with tables
 * of cases. Each loop names its current case through `SCOPED_TRACE`, so a failure shows which
 * entry broke. The geometry cases use an origin at (0, 0) and round distances, so the expected
 * values can be worked out by hand. Only the number-writing test switches the process locale,
 * since the separator is what it compares.
 */
#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/process_locale_test_support.h"
#include "navaid/element_pattern_cells.h"
#include "navaid/element_pattern_digitising.h"

namespace tessaly {
namespace {

TEST(ElementPatternPaste, CharactersFillCellsFromTheStart) {
  struct Case {
    const char* name;
    std::string text;
    int row, col;
    std::vector<std::string> expected; // rows 0 to 2, two columns each
  };
  const Case kCases[] = {
      {"tab and CR LF", "1\t2\r\n3\t4", 0, 0, {"1", "2", "3", "4", "e", "f"}},
      {"a CR without LF stays on the line", "1\r2", 0, 0, {"12", "b", "c", "d", "e", "f"}},
      {"LF later after the CR", "1\rx\n2", 0, 0, {"1x", "b", "2", "d", "e", "f"}},
      {"beyond the last column", "1\t2\t3\r\n4", 1, 1, {"a", "b", "c", "1", "e", "4"}},
      {"beyond the last row", "1\r\n2\r\n3", 1, 0, {"a", "b", "1", "d", "2", "f"}},
      {"empty cells between tabs keep their text", "\t\t", 0, 0, {"a", "b", "c", "d", "e", "f"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    GridTexts grid(3, 2);
    // Each cell starts with its own letter, so a letter still found afterwards marks a cell that
    // the paste did not touch.
    const char* initial[] = {"a", "b", "c", "d", "e", "f"};
    for (int cell = 0; cell < 6; ++cell)
      grid.Set(cell / 2, cell % 2, initial[cell]);
    PastePatternText(grid, c.row, c.col, c.text);
    for (int cell = 0; cell < 6; ++cell)
      EXPECT_EQ(grid.At(cell / 2, cell % 2), c.expected[static_cast<std::size_t>(cell)]) << cell;
  }
}

TEST(ElementPatternDigitising, AzimuthAndAmplitudeOfAClick) {
  DigitisingCalibration calibration;
  // The scale point lies 800 above the origin and the amplitudes run from 0 to 1, so a click at
  // distance 400 must give 0.5.
  calibration.scale_y = -800;
  calibration.amplitude_max = 1;
  struct Case {
    float offset, x, y;
    float amplitude, azimuth;
  };
  // With offset 270, the click at (400, 0) has bearing 90 and lands on 360, which is not folded to
  // 0. A click on the origin has amplitude 0 and takes the azimuth 90.
  const Case kCases[] = {
      {0, 0, -400, 0.5f, 0},    {0, 400, 0, 0.5f, 90},   {0, -800, 0, 1, 270},
      {270, 400, 0, 0.5f, 360}, {90, 0, -400, 0.5f, 90}, {0, 0, 0, 0, 90},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    calibration.azimuth_offset_deg = c.offset;
    const std::optional<DigitisedPoint> point = DigitisedPointOf(calibration, c.x, c.y);
    ASSERT_TRUE(point);
    EXPECT_FLOAT_EQ(point->amplitude, c.amplitude);
    EXPECT_FLOAT_EQ(point->azimuth_deg, c.azimuth);
  }
  calibration.scale_y = 0; // the scale point on the origin
  EXPECT_FALSE(DigitisedPointOf(calibration, 0, -400));
}

TEST(ElementPatternDigitising, AxisOffsets) {
  struct Case {
    PlotXY release;
    std::optional<float> offset;
  };
  // Down is positive y: the release at (0, 300) lies below the press point and gives 270, the one
  // above it 90. A release on the press point has no direction and gives nothing.
  const Case kCases[] = {{{500, 0}, 0.0f},    {{0, 300}, 270.0f},   {{0, -300}, 90.0f},
                         {{-500, 0}, 180.0f}, {{300, 300}, 315.0f}, {{0, 0}, std::nullopt}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::to_string(c.release.x) + "," + std::to_string(c.release.y));
    const std::optional<float> offset = AzimuthOffsetOfAxis({0, 0}, c.release);
    // Stops the test if only one side has a value, so the comparison below never dereferences an
    // empty optional.
    ASSERT_EQ(offset.has_value(), c.offset.has_value());
    if (offset) {
      EXPECT_FLOAT_EQ(*offset, *c.offset);
    }
  }
}

TEST(ElementPatternDigitising, RowRule) {
  struct Case {
    float azimuth;
    bool locked, first;
    int current;
    std::optional<int> row;
  };
  // When locked, the first-point flag and the current row play no part: 4.9 is refused although it
  // is the first point, being 4.9 degrees from 0. Unlocked, the azimuth is ignored and the row
  // counts up to 360, where it stays.
  const Case kCases[] = {
      {89.5f, true, false, 7, 10},
      {200.3f, true, false, 7, 17},
      {180, true, false, 7, 19},
      {360, true, false, 7, 1},
      {4.9f, true, true, 7, std::nullopt},
      {15, true, false, 7, std::nullopt},
      {15, false, true, 7, 1},
      {15, false, false, 7, 8},
      {15, false, false, 360, 360},
      {15, false, false, 0, 1},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.azimuth);
    EXPECT_EQ(DigitisedRow(c.azimuth, c.locked, c.first, c.current), c.row);
  }
}

TEST(ElementPatternDigitising, ValuesArePlainDecimalsOfSevenDigits) {
  struct Case {
    float value;
    const char* point;
    const char* comma;
  };
  // 1e-5 checks that small values get no exponent, and 12345678 that digits past the seventh are
  // rounded and filled with a zero. 359.99999 rounds up to 360.
  const Case kCases[] = {{0, "0", "0"},
                         {1, "1", "1"},
                         {1.5f, "1.5", "1,5"},
                         {250, "250", "250"},
                         {1e-5f, "0.00001", "0,00001"},
                         {0.5f, "0.5", "0,5"},
                         {359.99999f, "360", "360"},
                         {123.456789f, "123.4568", "123,4568"},
                         {0.0000123456789f, "0.00001234568", "0,00001234568"},
                         {-2.5f, "-2.5", "-2,5"},
                         {12345678, "12345680", "12345680"}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.point);
    {
      // The inner block ends the point locale before the comma locale is set, so the two never
      // overlap.
      ScopedProcessLocale point(ScopedProcessLocale::Kind::Point);
      EXPECT_EQ(DigitisedValueText(c.value), c.point);
    }
    ScopedProcessLocale comma(ScopedProcessLocale::Kind::Comma);
    EXPECT_EQ(DigitisedValueText(c.value), c.comma);
  }
}

TEST(ElementPatternDigitising, ScaleMarkerStandsAcrossTheRadius) {
  // The pointer stands straight above the origin, so the bar must be level and the stem must run
  // down. Tolerances are needed because the sine and cosine of multiples of a quarter turn are not
  // exact in floating point.
  const ScaleMarker marker = ScaleMarkerAt({0, 0}, {0, -800}, 2100);
  EXPECT_NEAR(marker.bar.from.x, -105, 1e-9);
  EXPECT_NEAR(marker.bar.to.x, 105, 1e-9);
  EXPECT_NEAR(marker.bar.from.y, -800, 1e-9);
  EXPECT_NEAR(marker.stem.to.x, 0, 1e-9);
  EXPECT_NEAR(marker.stem.to.y, -695, 1e-9); // towards the origin
}

} // namespace
} // namespace tessaly
