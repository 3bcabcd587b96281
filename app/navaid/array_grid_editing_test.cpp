/*
 * Runs the grid editing functions on tables of cases and on a grid of 100 rows whose filled cells
 * name their own row, so a text read back tells where it came from. NumberedGrid builds that grid,
 * and Column reads a stretch of one column for comparison. Entry conversion is the one test that
 * sets a locale, case by case, because its result depends on the decimal separator.
 */
#include "navaid/array_grid_editing.h"

#include <optional>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

constexpr int kRows = 100;
constexpr int kCols = 10;

// A grid whose rows 1 to `filled` and rows 98 and 99 hold "r<row>" in every column.
GridTexts NumberedGrid(int filled) {
  GridTexts grid(kRows, kCols);
  for (int row = 1; row < kRows; ++row) {
    // The rows in between stay empty. The marks in 98 and 99 show what a shift does at the bottom
    // edge, and row 0 is left empty as the title row.
    if (row > filled && row < 98)
      continue;
    const std::string mark = std::string(1, 'r').append(std::to_string(row));
    for (int col = 0; col < kCols; ++col)
      grid.Set(row, col, mark);
  }
  return grid;
}

// Both first and last are included.
std::vector<std::string> Column(const GridTexts& grid, int col, int first, int last) {
  std::vector<std::string> texts;
  for (int row = first; row <= last; ++row)
    texts.push_back(grid.At(row, col));
  return texts;
}

TEST(ArrayGridEditing, TypedEntriesGoThroughSeparatorAndUnitConversion) {
  ScenarioRecord scenario;
  scenario.NavaidFrequencyMHz = 110.1f;
  // Its frequency is left at the default, for the case of wavelengths at frequency 0.
  ScenarioRecord no_frequency;
  RunSettings run;
  struct Case {
    const char* typed;
    uint8_t working_unit;
    bool comma_locale;
    const ScenarioRecord* scenario;
    const char* expected;
  };
  // The lengths convert at 0.3048 m to the foot: 10 ft is 3.048 m, 2 m is 6.56168 ft, and 1.5 ft
  // is 0.4572 m, written with a comma under the comma locale.
  const Case kCases[] = {
      {"", 1, false, &scenario, "0"},         // Enter on an empty cell
      {"10f", 3, false, &scenario, "3.048"},  // feet typed, metres worked in
      {"2m", 1, false, &scenario, "6.56168"}, // metres typed, feet worked in
      {".5f", 1, false, &scenario, "0.50"},   // a leading point gets its zero
      {"2.5", 1, true, &scenario, "2,5"},     // the point becomes the locale's comma
      {"5,", 1, false, &scenario, "5.0"},     // a trailing comma under a point locale
      {"12", 2, false, &scenario, "12"},      // no unit letter: taken as typed
      {"abc", 1, false, &scenario, "abc"},    // text is accepted into any cell
      {"1w", 1, false, &no_frequency, "1w"},  // wavelengths at frequency 0 stay typed
      {"xf", 1, false, &scenario, "xf"},      // no number before the letter
      {"1,5f", 3, true, &scenario, "0,4572"}, // comma locale with a unit letter
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.typed);
    // Made inside the loop so that each case runs under its own separator.
    ScopedNumericLocale locale(c.comma_locale ? ScopedNumericLocale::Comma()
                                              : ScopedNumericLocale::Point());
    EXPECT_EQ(CommitCellEntry(c.typed, c.working_unit, *c.scenario, run), c.expected);
  }
}

TEST(ArrayGridEditing, SideEntriesAndSpaceCycling) {
  EXPECT_EQ(SideFromEntry("left"), "L");
  EXPECT_EQ(SideFromEntry("r"), "R");
  EXPECT_EQ(SideFromEntry(""), "");

  std::vector<std::string> glide_slope{""};
  std::vector<std::string> localizer{""};
  // Starting from an empty cell, four presses take the glide slope through its three letters and
  // back to U, and the localizer twice through its two.
  for (int press = 0; press < 4; ++press) {
    glide_slope.push_back(NextSideLetter(glide_slope.back(), true));
    localizer.push_back(NextSideLetter(localizer.back(), false));
  }
  EXPECT_EQ(glide_slope, (std::vector<std::string>{"", "U", "M", "L", "U"}));
  EXPECT_EQ(localizer, (std::vector<std::string>{"", "L", "R", "L", "R"}));
  // A letter outside the cycle, such as the C of a centre element or an R on a glide slope, starts
  // the cycle afresh.
  EXPECT_EQ(NextSideLetter("C", false), "L");
  EXPECT_EQ(NextSideLetter("R", true), "U");
}

TEST(ArrayGridEditing, CommitAdvancesAlongTheRow) {
  struct Case {
    int row, col, next_row, next_col;
  };
  // With 99 as the last row, (99, 9) returns to column 1 of the same row. In row 21 the cell goes
  // back and forth between columns 8 and 9.
  constexpr Case kCases[] = {{5, 3, 5, 4},   {5, 8, 5, 9},   {5, 9, 6, 1},
                             {21, 9, 21, 8}, {21, 8, 21, 9}, {99, 9, 99, 1}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(testing::Message() << c.row << "," << c.col);
    EXPECT_EQ(CellAfterCommit(c.row, c.col, 99), std::make_pair(c.next_row, c.next_col));
  }
}

TEST(ArrayGridEditing, DeleteClosesTheGapOfTheSelectedRows) {
  // The same two rows selected downwards and upwards must give the same result.
  for (const auto& [row, row_sel] : {std::pair{3, 4}, std::pair{4, 3}}) {
    GridTexts grid = NumberedGrid(10);
    DeleteGridRows(grid, row, row_sel);
    // r5 moves into row 3 and r10 into row 8; rows 9 and 10 receive the empty rows 11 and 12.
    EXPECT_EQ(Column(grid, 1, 1, 10),
              (std::vector<std::string>{"r1", "r2", "r5", "r6", "r7", "r8", "r9", "r10", "", ""}));
    EXPECT_EQ(Column(grid, 9, 3, 3), std::vector<std::string>{"r5"}); // whole rows move
    // The bottom marks move up by two as well, and the two rows they leave are emptied.
    EXPECT_EQ(Column(grid, 1, 96, 99), (std::vector<std::string>{"r98", "r99", "", ""}));
  }
}

TEST(ArrayGridEditing, InsertOpensEmptyRowsAndLosesTheLast) {
  GridTexts grid = NumberedGrid(4);
  InsertGridRows(grid, 2, 2);
  EXPECT_EQ(Column(grid, 1, 1, 6), (std::vector<std::string>{"r1", "", "r2", "r3", "r4", ""}));
  EXPECT_EQ(Column(grid, 5, 99, 99), std::vector<std::string>{"r98"}); // former 99 lost

  GridTexts upward = NumberedGrid(4);
  // Selected upwards from 3 to 2, so two rows open at row 2 and r2 moves down to row 4.
  InsertGridRows(upward, 3, 2);
  EXPECT_EQ(Column(upward, 1, 1, 6), (std::vector<std::string>{"r1", "", "", "r2", "r3", "r4"}));
}

TEST(ArrayGridEditing, TitleRowSelectionMovesNothing) {
  const GridTexts before = NumberedGrid(5);
  GridTexts grid = before;
  // Row 0 is the start of this selection and the far end of the next one; either is enough to stop
  // the operation.
  InsertGridRows(grid, 0, 3);
  DeleteGridRows(grid, 2, 0);
  EXPECT_EQ(Column(grid, 1, 0, 99), Column(before, 1, 0, 99));
}

TEST(ArrayGridEditing, PastedTextSplitsAtEveryLineEnd) {
  const std::vector<std::vector<std::string>> two_lines{{"1", "2", "3"}, {"4", "5", "6"}};
  struct Case {
    const char* name;
    std::string text;
    std::vector<std::vector<std::string>> lines;
  };
  // The cases without a final line end lose the text after the last one, so "1\t2" alone gives no
  // line at all. The last case shows that blanks around a value are dropped.
  const Case kCases[] = {
      {"CR LF", "1\t2\t3\r\n4\t5\t6\r\n", two_lines},
      {"LF", "1\t2\t3\n4\t5\t6\n", two_lines},
      {"CR", "1\t2\t3\r4\t5\t6\r", two_lines},
      {"no final line end", "1\t2\t3\r\n4\t5\t6", {{"1", "2", "3"}}},
      {"no line end", "1\t2", {}},
      {"run of tabs", "a\t\tb\r\n", {{"a", "b"}}},
      {"one value", " 7 \r\n", {{"7"}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SplitPastedText(c.text), c.lines);
  }
}

TEST(ArrayGridEditing, PasteStaysInsideTheSelectionAndUndoRestoresIt) {
  GridTexts grid = NumberedGrid(10);
  const CellRange range = OrderedRange(4, 3, 5, 4); // rows 3-4, columns 4-5, chosen upwards
  // Must be taken before the first paste, since it is the only record of the old texts.
  const SavedCells saved = SaveCells(grid, range);
  // The text is larger than the block of two by two: the third fields "3" and "6" and the line "7"
  // fall outside and are dropped.
  PasteIntoRange(grid, range, SplitPastedText("1\t2\t3\r\n4\t5\t6\r\n7\r\n"));
  EXPECT_EQ(Column(grid, 4, 2, 5), (std::vector<std::string>{"r2", "1", "4", "r5"}));
  EXPECT_EQ(Column(grid, 5, 2, 5), (std::vector<std::string>{"r2", "2", "5", "r5"}));
  EXPECT_EQ(Column(grid, 6, 3, 4), (std::vector<std::string>{"r3", "r4"}));

  PasteIntoRange(grid, OrderedRange(3, 4, 4, 6), SplitPastedText("8\r\n"));
  EXPECT_EQ(grid.At(3, 4), "8");
  EXPECT_EQ(grid.At(3, 5), "2"); // a shorter paste fills only part of the selection

  // The copy dates from before both pastes, so one restore undoes the two. The second paste had a
  // wider range but wrote only cell (3, 4), which the copy covers.
  RestoreCells(grid, saved);
  EXPECT_EQ(Column(grid, 4, 3, 4), (std::vector<std::string>{"r3", "r4"}));
  EXPECT_EQ(Column(grid, 5, 3, 4), (std::vector<std::string>{"r3", "r4"}));
}

TEST(ArrayGridEditing, AutoNumberIsSymmetricAboutTheCentre) {
  using Rows = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(AutoNumbers(1), Rows{});
  EXPECT_EQ(AutoNumbers(4), (Rows{{"2", "L"}, {"1", "L"}, {"1", "R"}, {"2", "R"}}));
  // An odd count has a single number 1, marked C, whereas the even counts have a 1 on either side.
  EXPECT_EQ(AutoNumbers(5), (Rows{{"3", "L"}, {"2", "L"}, {"1", "C"}, {"2", "R"}, {"3", "R"}}));
  EXPECT_EQ(AutoNumbers(6),
            (Rows{{"3", "L"}, {"2", "L"}, {"1", "L"}, {"1", "R"}, {"2", "R"}, {"3", "R"}}));

  GridTexts grid = NumberedGrid(6);
  // One row has no symmetry to number, so the call reports false and leaves the cell alone.
  EXPECT_FALSE(AutoNumberRows(grid, 3, 3));
  EXPECT_EQ(grid.At(3, 1), "r3");
  // Rows 5 to 2 are four rows numbered from row 2 down, whichever end was selected first.
  EXPECT_TRUE(AutoNumberRows(grid, 5, 2));
  EXPECT_EQ(Column(grid, 1, 1, 6), (std::vector<std::string>{"r1", "2", "1", "1", "2", "r6"}));
  EXPECT_EQ(Column(grid, 2, 2, 5), (std::vector<std::string>{"L", "L", "R", "R"}));
  EXPECT_EQ(grid.At(2, 3), "r2"); // other columns untouched
}

} // namespace
} // namespace tessaly
