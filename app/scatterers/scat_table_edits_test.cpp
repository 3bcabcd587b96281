/*
 * Checks the table edits on an in-memory table, without a grid or a dialog. Tests whose result
 * depends on the decimal separator hold a ScopedNumericLocale while they run, so the computer's
 * own settings do not matter. Many checks compare a whole row or the whole table rather than the
 * edited cell, which also reveals a write that went to the wrong place. Several tests run a list
 * of cases through one loop and name the failing case in the message.
 */
#include "scatterers/scat_table_edits.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scatterers/scat_table_test_support.h"

namespace tessaly {
namespace {

using testing::MemoryScatTable;

// Row 0 is the header, which leaves data rows 1 to 7; the columns run from 0, the row numbers, to
// 8, the angle.
constexpr int kRows = 8;
constexpr int kCols = 9;

struct PastedCell {
  int row;
  int col;
  std::string text;
};

// One paste: the clipboard text, the cell it starts from and the cells it must replace.
struct PasteCase {
  const char* name;
  std::string clipboard;
  TableCell start;
  std::vector<PastedCell> expected; // every other cell keeps "old"
};

TEST(PasteIntoCells, FollowsTabsAndLineEndsAndStaysInsideTheTable) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  // In the case that starts in column 8, the tab leads to column 9, outside the table, so "2" and
  // "4" are dropped; the line end still returns to column 8 for the "3".
  const std::vector<PasteCase> cases = {
      {"two lines at the first offset",
       "1\t2\r\n3\t4",
       {5, 5},
       {{5, 5, "1"}, {5, 6, "2"}, {6, 5, "3"}, {6, 6, "4"}}},
      {"the angle column drops the second values",
       "1\t2\r\n3\t4",
       {5, 8},
       {{5, 8, "1"}, {6, 8, "3"}}},
      {"the last row drops the second line",
       "1\t2\r\n3\t4",
       {kRows - 1, 5},
       {{kRows - 1, 5, "1"}, {kRows - 1, 6, "2"}}},
      {"a lone line feed is ignored", "1\n2", {2, 5}, {{2, 5, "12"}}},
      {"a carriage return alone only waits", "1\r2", {2, 5}, {{2, 5, "12"}}},
      {"an empty field leaves its cell", "1\t\t3", {2, 5}, {{2, 5, "1"}, {2, 7, "3"}}},
      {"a closing line end adds nothing", "7\r\n", {3, 2}, {{3, 2, "7"}}},
      {"text columns keep their text",
       "NAME\tA long, wide wall",
       {1, 3},
       {{1, 3, "NAME"}, {1, 4, "A long, wide wall"}}},
  };
  for (const PasteCase& c : cases) {
    // The cases share one comparison, so the trace is what tells which of them failed.
    SCOPED_TRACE(c.name);
    MemoryScatTable table(kRows);
    // Row 0 and column 0 are filled too, so a write to the header or the row numbers, or an empty
    // string written to a skipped field, would show.
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col)
        table.Cell(row, col) = "old";
    PasteIntoCells(c.clipboard, c.start, kRows, kCols, table.Access());
    for (int row = 0; row < kRows; ++row)
      for (int col = 0; col < kCols; ++col) {
        std::string expected = "old";
        for (const PastedCell& cell : c.expected)
          if (cell.row == row && cell.col == col)
            expected = cell.text;
        EXPECT_EQ(table.Cell(row, col), expected) << "row " << row << " col " << col;
      }
  }
}

TEST(PasteIntoCells, NumbersTakeTheLocalesSeparatorOnlyInTheNumberColumns) {
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  MemoryScatTable table(kRows);
  // Column 4 is a text column and keeps "12.5" with its point; the tab moves to column 5, the
  // first number column, where "-3.25" takes the comma.
  PasteIntoCells("12.5\t-3.25\r\n0.5 ft\t7", {1, 4}, kRows, kCols, table.Access());
  EXPECT_EQ(table.Cell(1, 4), "12.5");
  EXPECT_EQ(table.Cell(1, 5), "-3,25");
  EXPECT_EQ(table.Cell(2, 4), "0.5 ft");
  EXPECT_EQ(table.Cell(2, 5), "7");
  // Column 8 is the last of the number columns, so this checks the upper end of that range.
  PasteIntoCells("12.5", {3, 8}, kRows, kCols, table.Access());
  EXPECT_EQ(table.Cell(3, 8), "12,5");
}

TEST(DeleteTableRows, RowsBelowMoveUpAndTheEndIsEmptied) {
  // Both orders of the same range must give the same result, as a selection can be made upwards as
  // well as downwards.
  for (const auto& [first, last] : {std::pair{2, 4}, std::pair{4, 2}}) {
    MemoryScatTable table(kRows);
    // Row 7 stays empty. With three rows removed, S5 and S6 land in rows 2 and 3, row 4 takes the
    // empty row 7, and rows 5 to 7 find no source and are cleared.
    for (int row = 1; row <= 6; ++row)
      table.Fill(row, {"X", "VP", testing::Numbered("S", row), "d", "1", "2", "3", "4"});
    // Column 0 is not among the columns that move, so its number must stay in row 5 although that
    // row's contents go up.
    table.Cell(5, 0) = "5";
    DeleteTableRows(first, last, kRows, table.Access());
    EXPECT_EQ(table.Row(1).name, "S1");
    EXPECT_EQ(table.Row(2).name, "S5");
    EXPECT_EQ(table.Row(3).name, "S6");
    for (int row = 4; row < kRows; ++row)
      EXPECT_EQ(table.Row(row), ScattererRow{}) << row;
    EXPECT_EQ(table.Cell(5, 0), "5") << "the row numbers stay";
  }
}

TEST(DeleteTableRows, TheLastRowAloneIsEmptied) {
  MemoryScatTable table(4);
  for (int row = 1; row < 4; ++row)
    table.Fill(row, {"X", "VP", testing::Numbered("S", row), "", "", "", "", ""});
  // Row 3 would take its contents from row 4, which does not exist, so it is cleared and row 2 is
  // not touched.
  DeleteTableRows(3, 3, 4, table.Access());
  EXPECT_EQ(table.Row(2).name, "S2");
  EXPECT_EQ(table.Row(3), ScattererRow{});
}

TEST(ToggledUseFlag, XComesAndGoesAsAnEmptyCell) {
  EXPECT_EQ(ToggledUseFlag(""), "X");
  EXPECT_EQ(ToggledUseFlag(" "), "X");
  EXPECT_EQ(ToggledUseFlag("X"), "");
  EXPECT_EQ(ToggledUseFlag(" X "), "");
  // The comparison is case-sensitive: a small "x" does not count as set and is replaced by the
  // capital.
  EXPECT_EQ(ToggledUseFlag("x"), "X");
}

TEST(CellAfterTab, MovesOnAndWrapsExceptOnTheLastRow) {
  EXPECT_EQ(CellAfterTab({3, 2}, kRows), (TableCell{3, 3}));
  EXPECT_EQ(CellAfterTab({3, 7}, kRows), (TableCell{3, 8}));
  EXPECT_EQ(CellAfterTab({3, 8}, kRows), (TableCell{4, 1}));
  EXPECT_EQ(CellAfterTab({kRows - 1, 8}, kRows), (TableCell{kRows - 1, 8}));
}

TEST(LengthTooltip, ShowsFeetMetresAndNauticalMiles) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    const char* cell;
    uint8_t units;
    const char* tip;
  };
  // Unit 0 is feet, 1 metres and 2 nautical miles; unit 3 has no length in feet and gives no tip.
  // For -12.5 ft the third figure is about -0.002, expected as "0.00" without a minus sign.
  const std::vector<Case> cases = {
      {"100", 0, "100.00 ft;30.48 m;0.02 nmi"},
      {"100", 1, "328.08 ft;100.00 m;0.05 nmi"},
      {"1", 2, "6076.00 ft;1851.96 m;1.00 nmi"},
      {"1", 4, "3280.84 ft;1000.00 m;0.54 nmi"},
      {"-12.5", 0, "-12.50 ft;-3.81 m;0.00 nmi"},
      {"WALL", 0, ""},
      {"", 0, ""},
      {"100", 3, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LengthTooltip(c.cell, c.units), c.tip) << c.cell << " unit " << int(c.units);
}

// Gives each test the point as decimal separator and a fresh table. Members are built in the order
// they are declared, so the locale is set before the table exists and outlasts it.
class SurveyedRowTest : public ::testing::Test {
protected:
  SurveyedRowTest() : point_(ScopedNumericLocale::Point()), table_(kRows) {}
  ScopedNumericLocale point_;
  MemoryScatTable table_;
};

TEST_F(SurveyedRowTest, TheReferenceItselfBecomesZeroOffsets) {
  // These are the digits of the survey reference constants; the expected row also shows that a
  // zero offset prints without a sign.
  table_.Cell(2, 5) = "27.90376667";
  table_.Cell(2, 6) = "-97.44488056";
  ASSERT_TRUE(ConvertSurveyedRow(2, 5, 1, table_.Access()));
  EXPECT_EQ(table_.Row(2),
            (ScattererRow{"X", "VP", "WM_CRP", "", "0.00000000", "0.00000000", "", ""}));
}

TEST_F(SurveyedRowTest, APointNorthEastGivesPositiveOffsetsInTheDisplayUnit) {
  // The same point goes into two rows, converted once in feet and once in metres, so the second
  // pair of checks tests the division by the unit alone.
  table_.Cell(2, 5) = "27.91";
  table_.Cell(2, 6) = "-97.43";
  table_.Cell(3, 5) = "27.91";
  table_.Cell(3, 6) = "-97.43";
  ASSERT_TRUE(ConvertSurveyedRow(2, 5, 1, table_.Access()));
  ASSERT_TRUE(ConvertSurveyedRow(3, 5, 3.28083989501, table_.Access()));
  const double north_ft = std::stod(table_.Cell(2, 5));
  const double east_ft = std::stod(table_.Cell(2, 6));
  // 0.00623 degrees of latitude and 0.01488 of longitude at 27.9 degrees north on the
  // WGS-84 ellipsoid: 690.8 m north and 1465.0 m east.
  EXPECT_NEAR(north_ft, 2266.3, 3);
  EXPECT_NEAR(east_ft, 4806.5, 3);
  EXPECT_NEAR(std::stod(table_.Cell(3, 5)), north_ft / 3.28083989501, 1e-6);
  EXPECT_NEAR(std::stod(table_.Cell(3, 6)), east_ft / 3.28083989501, 1e-6);
  // Nine characters from the point onwards are the point itself and eight decimals.
  EXPECT_EQ(table_.Cell(2, 5).substr(table_.Cell(2, 5).find('.')).size(), 9u);
}

TEST_F(SurveyedRowTest, CellsThatAreNoPositionLeaveTheRow) {
  // Each pair fails a different check: no latitude, a longitude that is no number, a latitude
  // beyond 90 and a longitude beyond -180.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", "-97.4"}, {"27.9", "east"}, {"95", "-97.4"}, {"27.9", "-181"}};
  for (const auto& [latitude, longitude] : cases) {
    MemoryScatTable table(kRows);
    // The use flag, kind and name differ from what a conversion writes, so even a partly converted
    // row would not equal the copy taken before the call.
    table.Fill(2, {"", "IP", "SHED", "d", latitude, longitude, "5", "0"});
    const ScattererRow before = table.Row(2);
    EXPECT_FALSE(ConvertSurveyedRow(2, 5, 1, table.Access())) << latitude << " " << longitude;
    EXPECT_EQ(table.Row(2), before);
  }
}

TEST(DistanceAnswer, ReadsTheDialogsNumberAndIgnoresZeroAndNoAnswer) {
  {
    // The inner block ends the point locale before the comma locale is set for the remaining
    // checks.
    const ScopedNumericLocale point(ScopedNumericLocale::Point());
    EXPECT_EQ(DistanceAnswer("24304.00,"), 24304);
    EXPECT_EQ(DistanceAnswer("-24304.00,"), -24304);
    EXPECT_EQ(DistanceAnswer("0,"), std::nullopt);
    EXPECT_EQ(DistanceAnswer("21"), std::nullopt) << "the request itself: no answer";
    EXPECT_EQ(DistanceAnswer(""), std::nullopt);
  }
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  EXPECT_EQ(DistanceAnswer("24304,00,"), 24304);
  EXPECT_EQ(DistanceAnswer("0,"), std::nullopt);
}

} // namespace
} // namespace tessaly
