/*
 * Checks the pull rows and the typed coordinates against an in-memory grid that also counts
 * writes, repaint switches and reads made while the repaint is on. Tests seed the grid's cells
 * directly and then go through WritePullRow, so the counters show just what the code under test
 * did. Tests that format or read numbers against exact texts set a numeric locale first, because
 * the decimal sign depends on it. The last tests carry a typed point on into WorldToImage and
 * check where the coordinate box opens.
 */
#include "tools/scaler/pull_rows.h"

#include <map>
#include <utility>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "tools/scaler/scaler_state.h"

namespace tessaly::scaler {
namespace {

// The editor's grid as the pull sees it: 101 rows (the header and 100 scatterers), a
// record of every write and of the repaint switch.
class FakeGrid : public PullGrid {
public:
  int Rows() const override { return 101; }
  std::string TextMatrix(int row, int col) const override {
    if (redraw)
      ++readsWhileRedrawOn;
    // Looks the cell up with find, since indexing the map would insert an empty cell and is not
    // possible in a const method.
    const auto found = cells.find({row, col});
    return found == cells.end() ? std::string() : found->second;
  }
  void SetTextMatrix(int row, int col, std::string_view text) override {
    cells[{row, col}] = std::string(text);
    ++writes;
  }
  void SetRedraw(bool on) override {
    redraw = on;
    ++redrawSwitches;
  }

  // Seeding this map directly leaves the write count at 0, so a test can fill the grid and still
  // prove that nothing was written.
  std::map<std::pair<int, int>, std::string> cells;
  bool redraw = true;
  int redrawSwitches = 0;
  // Mutable because TextMatrix is const but has to count its reads.
  mutable int readsWhileRedrawOn = 0;
  int writes = 0;
};

// Reads through TextMatrix, so a call made with the repaint on raises readsWhileRedrawOn; check
// that counter before calling this.
std::vector<std::string> RowText(const FakeGrid& grid, int row, int lastColumn) {
  std::vector<std::string> texts;
  for (int col = 1; col <= lastColumn; ++col)
    texts.push_back(grid.TextMatrix(row, col));
  return texts;
}

TEST(PullRowTest, EachTargetFillsItsColumnsAndLeavesTheRest) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  struct Case {
    std::uint8_t target, distUnits;
    std::vector<std::string> row; // columns 1 to 8
  };
  const Case kCases[] = {
      {1, 1, {"add", "m", "steel", "0.000", "10.000", "20.000", "10.000", "kept"}},
      {1, 0, {"add", "ft", "steel", "0.000", "10.000", "20.000", "10.000", "kept"}},
      {2, 0, {"0.000", "10.000", "", "20.000", "10.000", "kept", "kept", "kept"}},
      {3, 0, {"add", "steel", "0.000", "10.000", "20.000", "10.000", "kept", "kept"}},
      {4, 0, {"0.000", "10.000", "20.000", "10.000", "kept", "kept", "kept", "kept"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.target));
    // A fresh grid for each case, so row 1 is free each time and the counters start at 0.
    FakeGrid grid;
    // Later cells of a row whose first four are empty: the row counts as free.
    for (int col = 5; col <= 8; ++col)
      grid.cells[{1, col}] = "kept";
    EXPECT_EQ(WritePullRow(grid, c.target, c.distUnits, 0, 10, 20, 10), 1);
    EXPECT_EQ(grid.readsWhileRedrawOn, 0); // searched with the repaint off
    EXPECT_TRUE(grid.redraw);
    // One switch off and one on: the search is the only step that touches the repaint, and the
    // write itself happens with it on.
    EXPECT_EQ(grid.redrawSwitches, 2);
    EXPECT_EQ(RowText(grid, 1, 8), c.row);
  }
}

TEST(PullRowTest, NumbersUseTheLocalesSignAndAMinusWithoutGrouping) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  // Target 4 has nothing but number cells, which makes all four values visible: 1234.5678 rounds
  // up to three decimals, and 0.0004 rounds down to zero but keeps its decimals.
  const std::vector<PullCell> cells = PullRowCells(4, 0, -0.25f, 1234.5678f, 0.0004f, -7);
  // Stops the test on a wrong count, because the lines below index the cells directly.
  ASSERT_EQ(cells.size(), 4u);
  EXPECT_EQ(cells[0].text, "-0,250");
  EXPECT_EQ(cells[1].text, "1234,568");
  EXPECT_EQ(cells[2].text, "0,000");
  EXPECT_EQ(cells[3].text, "-7,000");
}

TEST(PullRowTest, SuccessiveMeasurementsTakeSuccessiveFreeRows) {
  FakeGrid grid;
  // Only column 2 is filled, which shows that one text among the four key columns is enough to
  // make a row used.
  for (int row = 1; row <= 3; ++row)
    grid.cells[{row, 2}] = "x";
  EXPECT_EQ(WritePullRow(grid, 1, 0, 1, 2, 3, 4), 4);
  EXPECT_EQ(WritePullRow(grid, 1, 0, 1, 2, 3, 4), 5);

  // A wire row leaves column 3 empty but still counts as used.
  FakeGrid wires;
  EXPECT_EQ(WritePullRow(wires, 2, 0, 1, 2, 3, 4), 1);
  EXPECT_EQ(wires.TextMatrix(1, 3), "");
  EXPECT_EQ(WritePullRow(wires, 2, 0, 1, 2, 3, 4), 2);
}

TEST(PullRowTest, AFullGridOrNoTargetIsLeftUntouched) {
  FakeGrid full;
  // Column 4 is the last key column and row 100 the last row of the grid, so this tests both ends
  // of the search.
  for (int row = 1; row <= 100; ++row)
    full.cells[{row, 4}] = "1";
  EXPECT_EQ(WritePullRow(full, 1, 0, 1, 2, 3, 4), std::nullopt);
  EXPECT_EQ(full.writes, 0);
  EXPECT_TRUE(full.redraw);

  FakeGrid none; // the VOR cylinder layout has no pull target
  EXPECT_EQ(PullTargetFor("Create VOR Cylindrical Scatterer"), 0);
  // Target 0 has no cells, so the free rows of this empty grid make no difference.
  EXPECT_EQ(WritePullRow(none, 0, 0, 1, 2, 3, 4), std::nullopt);
  EXPECT_EQ(none.writes, 0);
}

TEST(HeightCellsTest, TheHeightTableByTargetAndFieldCount) {
  struct Case {
    std::uint8_t target;
    std::string text;
    std::vector<std::pair<int, std::string>> cells;
  };
  const Case kCases[] = {
      {1, "12.50,30.00,25", {{8, "0.0"}, {9, "25"}}},
      {1, "12.50,30.00,2,25", {{8, "2"}, {9, "25"}}},
      {1, "1,2,3,4,5", {}},
      {2, "1,2,7", {{3, "7"}, {6, "7"}}},
      {2, "1,2,7,8", {{3, "7"}, {6, "8"}}},
      {2, "1,2,7,8,9", {}},
      {3, "1,2,15", {{7, "Yes"}, {8, "0.0"}, {9, "0.0"}, {10, "15"}}},
      {3, "1,2,3,15", {{7, "Yes"}, {8, "0.0"}, {9, "3"}, {10, "15"}}},
      {3, "1,2,1,3,15", {{7, "Yes"}, {8, "1"}, {9, "3"}, {10, "15"}}},
      {4, "1,2,7", {{5, "0.0"}, {6, "7"}, {7, "7"}}},
      {4, "1,2,7,8", {{5, "0.0"}, {6, "7"}, {7, "8"}}},
      {4, "1,2,0.5,7,8", {{5, "0.5"}, {6, "7"}, {7, "8"}}},
      // Too few or too many fields, or no target: nothing.
      // The box as it opens: its trailing comma makes an empty third field.
      {1, "12.50,30.00,", {{8, "0.0"}, {9, ""}}},
      {3, "1,2", {}},
      {3, "1,2,3,4,5,6", {}},
      {0, "1,2,3", {}},
      // Heights are copied as typed, blanks around the text trimmed.
      {1, "  1,2,abc  ", {{8, "0.0"}, {9, "abc"}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    std::vector<std::pair<int, std::string>> got;
    // The cells become plain pairs so that the vectors can be compared; their order counts as well
    // as their content.
    for (const PullCell& cell : HeightCells(c.target, c.text))
      got.emplace_back(cell.column, cell.text);
    EXPECT_EQ(got, c.cells);
  }
}

TEST(TypedCoordinateTest, ExactlyTwoNumbersMakeAPoint) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  EXPECT_EQ(TypedCoordinate("10,5"), (std::pair{10.0f, 5.0f}));
  EXPECT_EQ(TypedCoordinate(" -2.5,0 "), (std::pair{-2.5f, 0.0f}));
  // "10," does have two fields, but the second is empty and so no number; "10" and "10,5,2"
  // already fail on the field count.
  for (const char* text : {"10", "10,5,2", "10,", "a,5", "10,b", ""}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TypedCoordinate(text), std::nullopt);
  }
}

TEST(TypedCoordinateTest, TheTypedPointBecomesItsPicturePoint) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  DimensionScalerState state;
  state.sngScalePixels = 100;
  state.sngOriginX = 200;
  state.sngOriginY = 300;
  const std::optional<std::pair<float, float>> typed = TypedCoordinate("10,5");
  ASSERT_TRUE(typed);
  // WorldToImage takes the drawing point in these two variables and overwrites them with the
  // picture point.
  float x = typed->first, y = typed->second;
  WorldToImage(state, "10", x, y);
  // A length of 10 over 100 pixels makes 10 pixels per unit, so the point lies 100 pixels right of
  // the origin at 200 and 50 above the one at 300.
  EXPECT_NEAR(x, 300, 1e-3);
  EXPECT_NEAR(y, 250, 1e-3);
}

TEST(CoordinateBoxTest, NearTheRightEdgeTheBoxOpensToTheLeft) {
  EXPECT_EQ(CoordinateBoxLeft(100, 160, 800), 100);
  EXPECT_EQ(CoordinateBoxLeft(639, 160, 800), 639);
  EXPECT_EQ(CoordinateBoxLeft(640, 160, 800), 480); // reaching the edge counts
  EXPECT_EQ(CoordinateBoxLeft(790, 160, 800), 630);
}

} // namespace
} // namespace tessaly::scaler
