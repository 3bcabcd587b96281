/*
 * Checks the row operations through the cell texts they leave in an in-memory table of eight rows.
 * A test fills rows with Placed, runs a move, flip or turn over a range, then compares each cell
 * as text, so rounding and the two-decimal format are checked along with the arithmetic. The list
 * an operation returns is compared too, because it must name exactly the rows it could not read.
 * The range and text box helpers are tested without a table.
 */
#include "scatterers/scat_row_transforms.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scatterers/scat_table_test_support.h"

namespace tessaly {
namespace {

using testing::MemoryScatTable;

// A row with a kind and a file; the placement cells as given.
ScattererRow Placed(const char* x, const char* y, const char* z, const char* angle) {
  // The kind "IP" is what keeps an operation from skipping the row; the first four cells play no
  // part in the arithmetic.
  return {"X", "IP", "BLDG", "", x, y, z, angle};
}

struct Placement {
  const char* x;
  const char* y;
  const char* z;
  const char* angle;
};

// Texts are compared, not numbers: "5" against "5.00" shows whether a row was left alone or
// written back.
void ExpectPlacement(MemoryScatTable& table, int row, const Placement& expected) {
  const ScattererRow read = table.Row(row);
  EXPECT_EQ(read.first_offset, expected.x) << "row " << row;
  EXPECT_EQ(read.second_offset, expected.y) << "row " << row;
  EXPECT_EQ(read.z_offset, expected.z) << "row " << row;
  EXPECT_EQ(read.angle, expected.angle) << "row " << row;
}

class ScatRowTransforms : public ::testing::Test {
protected:
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  MemoryScatTable table_{8};
};

TEST(ScatRowSelection, RangeRunsEitherWayAndAnUntouchedTableTakesRowOne) {
  struct Case {
    GridSelection selection;
    int first, last;
  };
  // A selection dragged upwards, row 5 to row 2, gives the same 2 to 5 as one dragged down. A
  // corner in row 0 at column 4 does not mean an untouched table, yet its range still starts at
  // row 1.
  const Case cases[] = {
      {{2, 3, 5, 6}, 2, 5}, {{5, 3, 2, 3}, 2, 5},
      {{4, 1, 4, 8}, 4, 4}, {{3, 2, 0, 0}, 1, 1}, // never clicked: row 1 alone
      {{1, 1, 0, 4}, 1, 1},                       // the header row is never taken
  };
  for (const Case& c : cases) {
    const ScatRowRange range = SelectedScatRows(c.selection);
    EXPECT_EQ(range.first, c.first) << c.selection.row << "-" << c.selection.row_sel;
    EXPECT_EQ(range.last, c.last) << c.selection.row << "-" << c.selection.row_sel;
  }
}

TEST_F(ScatRowTransforms, MoveShiftsOffsetsAndHeightAndFillsEmptyCells) {
  struct Case {
    Placement before;
    ReferenceShift shift;
    Placement after;
  };
  // 1.234 - 100 = -98.766 is written as "-98.77", and a negative shift adds: 150 + 1.5 = 151.50.
  // The angle keeps its text, even when empty.
  const Case cases[] = {
      {{"", "", "", ""}, {0, 0, 0}, {"0.00", "0.00", "0.00", ""}},
      {{"250", "10", "5", "7"}, {100, 0, 0}, {"150.00", "10.00", "5.00", "7"}},
      {{"1.234", "-2", "0", ""}, {100, 0, 0}, {"-98.77", "-2.00", "0.00", ""}},
      {{"150", "10", "5", "7"}, {-1.5, 2.25, 10}, {"151.50", "7.75", "-5.00", "7"}},
  };
  for (const Case& c : cases) {
    table_.Fill(1, Placed(c.before.x, c.before.y, c.before.z, c.before.angle));
    EXPECT_TRUE(MoveScatRows(table_.Access(), {1, 1}, c.shift).empty());
    ExpectPlacement(table_, 1, c.after);
  }
}

TEST_F(ScatRowTransforms, RowsWithoutKindAreSkippedAndUnreadableRowsNamed) {
  table_.Fill(1, Placed("1", "1", "1", "1"));
  table_.Fill(2, {"", "", "", "", "5", "5", "5", "5"}); // no kind: not a scatterer
  table_.Fill(3, Placed("abc", "1", "1", "1"));
  table_.Fill(4, Placed("1", "1", "1", "x"));
  EXPECT_EQ(MoveScatRows(table_.Access(), {1, 4}, {1, 1, 1}), std::vector<int>({3}));
  ExpectPlacement(table_, 1, {"0.00", "0.00", "0.00", "1"});
  ExpectPlacement(table_, 2, {"5", "5", "5", "5"});
  ExpectPlacement(table_, 3, {"abc", "1", "1", "1"});
  ExpectPlacement(table_, 4, {"0.00", "0.00", "0.00", "x"}); // the move reads no angle
  // The flip reads the angle as well, so row 4 with its "x" now joins row 3 in the list.
  EXPECT_EQ(FlipScatRows(table_.Access(), {1, 4}, 100), std::vector<int>({3, 4}));
  EXPECT_EQ(TurnScatRows(table_.Access(), {4, 4}, 10), std::vector<int>({4}));
  ExpectPlacement(table_, 4, {"0.00", "0.00", "0.00", "x"});
}

TEST_F(ScatRowTransforms, FlipTurnsRowsHalfWayAboutTheRunwayMiddle) {
  table_.Fill(1, Placed("500", "30", "", "200"));
  table_.Fill(2, Placed("", "", "12", "180"));
  table_.Fill(3, Placed("-300", "12", "3.333", "30"));
  table_.Fill(4, Placed("0", "0", "0", "540"));
  EXPECT_TRUE(FlipScatRows(table_.Access(), {1, 4}, 10000).empty());
  // -(10000 + 500) = -10500, and 200 + 180 = 380 becomes 20.
  ExpectPlacement(table_, 1, {"-10500.00", "-30.00", "0.00", "20.00"});
  ExpectPlacement(table_, 2, {"-10000.00", "0.00", "12.00", "0.00"});
  ExpectPlacement(table_, 3, {"-9700.00", "-12.00", "3.33", "210.00"});
  ExpectPlacement(table_, 4, {"-10000.00", "0.00", "0.00", "360.00"}); // less 360 once
  // Twice brings every row back.
  EXPECT_TRUE(FlipScatRows(table_.Access(), {3, 3}, 10000).empty());
  // The offsets return exactly, -(10000 - 9700) = -300, but the height stays at the 3.33 it was
  // rounded to by the first flip.
  ExpectPlacement(table_, 3, {"-300.00", "12.00", "3.33", "30.00"});
}

TEST_F(ScatRowTransforms, TurnAboutTheFixedPointAddsTheAngleUnwrapped) {
  table_.Fill(1, Placed("0", "0", "4", "350"));
  table_.Fill(2, Placed("1797.99", "10134.92", "", "370"));
  table_.Fill(3, Placed("1797.99", "10234.92", "", ""));
  EXPECT_TRUE(TurnScatRows(table_.Access(), {1, 3}, 30).empty());
  // The row's own angle loses 360 before the turn is added, not after: 350 + 30 stays 380, while
  // row 2's 370 becomes 10 and then 40.
  EXPECT_EQ(table_.Row(1).angle, "380.00");
  EXPECT_EQ(table_.Row(1).z_offset, "4"); // untouched
  // A row standing on the centre keeps its offsets; only its angle changes.
  ExpectPlacement(table_, 2, {"1797.99", "10134.92", "", "40.00"});
  // 100 north of the centre, turned clockwise by 30: bearing 30 from the centre.
  ExpectPlacement(table_, 3, {"1847.99", "10221.52", "", "30.00"});
}

TEST(ScatRowTransformBoxes, RunwayLengthAndIterationBoxes) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  EXPECT_EQ(FlipRunwayLength(" -10000 "), 10000);
  EXPECT_EQ(FlipRunwayLength("8000.5"), 8000.5);
  EXPECT_EQ(FlipRunwayLength(""), std::nullopt);
  EXPECT_EQ(FlipRunwayLength("0"), std::nullopt);
  EXPECT_EQ(FlipRunwayLength("long"), std::nullopt);
  // The sign is turned even for "0", which gives "-0"; blanks around a number are dropped, and a
  // box of blanks counts as empty.
  const std::pair<const char*, const char*> boxes[] = {
      {"-25", "25"}, {"25", "-25"}, {"", "0.00"}, {"  ", "0.00"}, {" 3.5 ", "-3.5"}, {"0", "-0"}};
  for (const auto& [before, after] : boxes)
    EXPECT_EQ(ReversedIterationBox(before), after) << before;
}

TEST(ScatRowTransformBoxes, NoticeNamesTheRows) {
  EXPECT_EQ(UnchangedRowsNotice({}), "");
  EXPECT_NE(UnchangedRowsNotice({3, 7}).find(": 3, 7."), std::string::npos);
}

} // namespace
} // namespace tessaly
