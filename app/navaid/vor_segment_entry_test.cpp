/*
 * Checks the typing rules of the segment grid through the public functions, without a grid or an
 * editor. The tables name the typed text, the column and the display unit, and expect the cell
 * text and the way the commit ends. Tests that read or format numbers first set a point or comma
 * locale, since the expected texts depend on it. The remaining tests cover the flight-type cycle,
 * the move to the next cell and the quick help.
 */
#include "navaid/vor_segment_entry.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// Display unit codes as the functions take them: 0 and 2 show ranges in nautical miles, 1 and 3 in
// kilometres.
constexpr uint8_t kFeet = 0;
constexpr uint8_t kMetres = 1;
constexpr uint8_t kNmi = 2;
constexpr uint8_t kKm = 3;
using End = SegmentCommitEnd;

TEST(VorSegmentEntryTest, UnitTargetPerColumn) {
  const std::optional<int> none;
  // Indexed by column. Columns 0 and 4 have no target, which differs from 255 in column 1, where a
  // unit letter is dropped and the number kept.
  const std::optional<int> expected_nmi[8] = {none, 255, 2, 0, none, 2, 0, 2};
  for (int col = 0; col < 8; ++col) {
    EXPECT_EQ(SegmentUnitTarget(col, kFeet), expected_nmi[col]) << col;
    EXPECT_EQ(SegmentUnitTarget(col, kNmi), expected_nmi[col]) << col;
  }
  for (const uint8_t km_display : {kMetres, kKm})
    for (const int col : {2, 5, 7})
      EXPECT_EQ(SegmentUnitTarget(col, km_display), 3) << col;
}

// The cases follow the order of the steps: degree forms, unit conversion, number format, step
// bounds. With 6076 ft to the nautical mile, 10000 ft is 1.6458 and shows as 1.65, and 5 nmi is
// 30380 ft. Minutes and seconds become decimals: 45-30-36 is 45 + 30/60 + 36/3600 = 45.51.
TEST(VorSegmentEntryTest, EnterCommitChain) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    const char* typed;
    int col;
    uint8_t dist_units;
    std::optional<std::string> cell;
    End end;
  };
  // An absent cell means that the grid keeps its old text, as opposed to a cell that receives an
  // empty one.
  const std::optional<std::string> nothing;
  const Case cases[] = {
      {"", 2, kFeet, "0.00", End::Next},
      {"10000f", 2, kFeet, "1.65", End::Next}, // feet into nautical miles
      {"10000f", 2, kNmi, "1.65", End::Next},
      {"5n", 3, kNmi, "30380.0", End::Next}, // nautical miles into feet
      {"45n", 1, kNmi, "45.0", End::Next},   // the radial keeps its number
      {"45n", 4, kNmi, nothing, End::Refused},
      {"12abc", 2, kNmi, nothing, End::Refused},
      {"2k", 5, kKm, "2.00", End::Next},
      {"1n", 5, kMetres, "1.85", End::Next}, // nautical miles into kilometres
      {"fn", 2, kNmi, "0.00", End::Next},    // a leading unit letter leaves no number
      {"45'30", 1, kNmi, "45.5'", End::Next},
      {"45'30", 3, kNmi, "45.5'", End::Next}, // the degree forms end alike in every column
      {"45'30", 5, kNmi, "45.5'", End::Next},
      {"W45-30", 1, kNmi, "45.5'", End::Next},
      {"E45-30-36", 4, kNmi, "45.51'", End::Next},
      {"N", 1, kNmi, "'", End::Stay},          // a lone compass letter keeps the cell
      {"w45", 1, kNmi, nothing, End::Refused}, // only a capital is a compass letter
      {"<5", 5, kNmi, nothing, End::Refused},
      {"<5", 2, kNmi, nothing, End::Refused}, // no number outside column 5 either
      {"99", 7, kNmi, "99.000", End::Next},
      {"0.0001", 7, kNmi, "0.000", End::Next}, // tested before it is formatted
      {"-5", 7, kNmi, "-5.000", End::Next},
      {"0", 7, kNmi, "0.000", End::StepRejected},
      {"99.5", 7, kNmi, "99.500", End::StepRejected},
      {"100f", 7, kNmi, "0.016", End::Next}, // converted before it is tested
  };
  for (const Case& c : cases) {
    const SegmentCommit commit = CommitSegmentText(c.typed, c.col, c.dist_units);
    EXPECT_EQ(commit.cell, c.cell) << c.typed << " in column " << c.col;
    EXPECT_EQ(commit.end, c.end) << c.typed << " in column " << c.col;
  }
}

// A rejected step leaves the formatted number in the editor, while a refused text comes back as it
// was typed, unit letter included.
TEST(VorSegmentEntryTest, RejectedStepSaysWhyAndKeepsTheFormattedText) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  const SegmentCommit zero = CommitSegmentText("0", 7, kNmi);
  EXPECT_EQ(zero.message, "Step Must Be Non-Zero!");
  EXPECT_EQ(zero.editor_text, "0.000");
  EXPECT_EQ(CommitSegmentText("99.5", 7, kNmi).message, "Step Must Be Less Than 99");
  EXPECT_EQ(CommitSegmentText("<5", 5, kNmi).editor_text, "<5");
  EXPECT_EQ(CommitSegmentText("45n", 4, kNmi).editor_text, "45n");
}

// A typed point is accepted under a comma locale and stored as a comma, with two decimals for a
// range and three for the step.
TEST(VorSegmentEntryTest, CommaLocale) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  EXPECT_EQ(CommitSegmentText("2.5", 2, kNmi).cell, "2,50");
  EXPECT_EQ(CommitSegmentText("2,5", 7, kNmi).cell, "2,500");
}

// Converted values carry three decimals at most and not the column's format: 3000 ft is 0.494 nmi
// here, where Enter would store 0.49. In column 4 there is no target, so "45n" stays whole.
TEST(VorSegmentEntryTest, ClickConvertsOnlyTheUnitLetter) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    const char* typed;
    int col;
    uint8_t dist_units;
    const char* cell;
  };
  const Case cases[] = {
      {"3000f", 3, kFeet, "3000.0"},   {"3000f", 6, kFeet, "3000.0"}, {"3000f", 2, kFeet, "0.494"},
      {"3000f", 7, kFeet, "0.494"},    {"3000f", 5, kKm, "0.914"},    {"45n", 1, kNmi, "45.0"},
      {"45n", 4, kNmi, "45n"},         {"45'30", 1, kNmi, "45'30"}, // no degree form
      {"0", 7, kNmi, "0.0"},                                        // no step check
      {"12.3456", 2, kNmi, "12.3456"},                              // no number format
  };
  for (const Case& c : cases)
    EXPECT_EQ(ClickSegmentText(c.typed, c.col, c.dist_units), c.cell) << c.typed << " " << c.col;
}

TEST(VorSegmentEntryTest, FlightTypeSteps) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  // One row goes through the whole cycle, so a step starts from what the previous one left. The
  // empty word at the start counts as unknown and becomes orbital.
  VorSegmentRow row{"", "45", "10.00", "3000.0", "", "", "", ""};
  const struct {
    const char* word;
    uint8_t code;
  } steps[] = {{"orbital", 0}, {"radial", 1}, {"RNAV", 2}, {"fix", 3}, {"orbital", 0}};
  for (const auto& step : steps) {
    EXPECT_EQ(ToggleFlightType(row), step.code);
    EXPECT_EQ(row[0], step.word);
  }
  // Leaving the fix changes the word alone. The end radial of 45 + 360, the copied end range and
  // altitude and the step of 10 remain in the orbit.
  EXPECT_EQ(
      row, (VorSegmentRow{"orbital", "45", "10.00", "3000.0", "405.000", "10.00", "3000.0", "10"}));

  // Words in another case restart the cycle at orbital, and the other seven cells must come
  // through untouched.
  for (const char* capital : {"Orbital", "Radial", " rnav", "FIX"}) {
    VorSegmentRow copied{capital, "1", "2", "3", "4", "5", "6", "7"};
    EXPECT_EQ(ToggleFlightType(copied), 0) << capital; // the comparison is exact
    EXPECT_EQ(copied, (VorSegmentRow{"orbital", "1", "2", "3", "4", "5", "6", "7"}));
  }
  // Blanks around the word do not matter: " radial " still steps to RNAV, code 2.
  VorSegmentRow trimmed{" radial ", "", "", "", "", "", "", ""};
  EXPECT_EQ(ToggleFlightType(trimmed), 2);
}

// Old end values must not survive: the empty start range and altitude overwrite 4 and 5, and the
// step of 6 becomes 10. Both radials become "0", so there is no full turn between them in this
// case.
TEST(VorSegmentEntryTest, FixWithoutANumericStartRadial) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  for (const char* start : {"", "45.5'", "abc"}) {
    VorSegmentRow row{"RNAV", start, "", "", "90", "4", "5", "6"};
    EXPECT_EQ(ToggleFlightType(row), 3);
    EXPECT_EQ(row, (VorSegmentRow{"fix", "0", "", "", "0", "", "", "10"})) << start;
  }
}

// Row 20 is the limit here: its step column leads back to its own column 0. Row 25 lies beyond the
// limit and keeps its row number.
TEST(VorSegmentEntryTest, NextCellStopsAtTheLastFileRow) {
  struct Case {
    SegmentCell from;
    SegmentCell to;
  };
  const Case cases[] = {
      {{3, 1}, {3, 2}},   {{3, 6}, {3, 7}},   {{3, 7}, {4, 0}},
      {{19, 7}, {20, 0}}, {{20, 7}, {20, 0}}, {{25, 7}, {25, 0}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextSegmentCell(c.from, 20), c.to) << c.from.row << "," << c.from.col;
}

// The unit follows the flag in the range and step columns; the altitude stays in feet with the
// kilometre flag set. Columns outside 0 to 7 give no text, so an index from outside the grid is
// harmless.
TEST(VorSegmentEntryTest, QuickHelpNamesTheRangeUnit) {
  EXPECT_EQ(SegmentColumnTip(0, false), " Press [Space] to toggle Flight Type");
  EXPECT_EQ(SegmentColumnTip(1, false), " Enter Start Radial in degrees");
  EXPECT_EQ(SegmentColumnTip(2, false), " Enter Start Distance in nmi");
  EXPECT_EQ(SegmentColumnTip(3, true), " Enter Start Altitude in feet MSL");
  EXPECT_EQ(SegmentColumnTip(4, true), " Enter End Radial in degrees");
  EXPECT_EQ(SegmentColumnTip(5, true), " Enter End Distance in km");
  EXPECT_EQ(SegmentColumnTip(6, false), " Enter End Altitude in feet MSL");
  EXPECT_EQ(SegmentColumnTip(7, true), " Enter Step Size (Degrees for orbit, otherwise km)");
  EXPECT_EQ(SegmentColumnTip(7, false), " Enter Step Size (Degrees for orbit, otherwise nmi)");
  EXPECT_EQ(SegmentColumnTip(8, false), std::nullopt);
  EXPECT_EQ(SegmentColumnTip(-1, false), std::nullopt);
}

} // namespace
} // namespace tessaly
