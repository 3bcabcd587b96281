/*
 * Checks which cells of a grid a block overwrites and what text they then hold, for each choice of
 * parts and in a comma locale. The grid and the block hold different texts, so a cell shows where
 * it came from, and RowTexts flattens the result to one line per row for comparison.
 */
#include "navaid/array_import.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

// Titles, three elements and an empty row; the elements read "1 R 0 0 0 a1 p1 b1 q1", ...
GridTexts ThreeElementGrid() {
  GridTexts grid(5, 10);
  for (int row = 1; row <= 3; ++row) {
    const std::string n = std::to_string(row);
    const std::string cells[] = {n, "R", "0", "0", "0", "a" + n, "p" + n, "b" + n, "q" + n};
    for (int col = 1; col <= 9; ++col)
      grid.Set(row, col, cells[col - 1]);
  }
  return grid;
}

// Row 0 is left out, and joining nine cells with single blanks makes an empty row read as eight
// blanks.
std::vector<std::string> RowTexts(const GridTexts& grid) {
  std::vector<std::string> rows;
  for (int row = 1; row < grid.Rows(); ++row) {
    std::string text = grid.At(row, 1);
    for (int col = 2; col <= 9; ++col)
      text += " " + grid.At(row, col);
    rows.push_back(text);
  }
  return rows;
}

// Two elements in wavelengths.
ArrayBlock TwoElementBlock() {
  ArrayBlock block;
  block.elements = {{"1", "L", "0.1", "0.5", "1", "0.9", "10", "0.3", "-90"},
                    {"2", "L", "0.2", "1.0", "2", "0.8", "20", "0.2", "-90"}};
  return block;
}

TEST(ArrayImport, PartsDecideWhichColumnsATakenBlockOverwrites) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  const std::string kEmptyRow(8, ' ');
  struct Case {
    uint8_t parts;
    double factor;
    std::vector<std::string> rows;
  };
  // With kTakeDistribution alone the factor 2.0 changes nothing, as currents are copied unscaled.
  // A factor of 1.0 still reformats positions, so "0.1" becomes "0.100". The block has two
  // elements, so row 3 keeps its texts.
  const Case kCases[] = {
      {kTakeSpacing,
       2.0,
       {"1 L 0.200 1.000 2.000 a1 p1 b1 q1", "2 L 0.400 2.000 4.000 a2 p2 b2 q2",
        "3 R 0 0 0 a3 p3 b3 q3", kEmptyRow}},
      {kTakeDistribution,
       2.0,
       {"1 L 0 0 0 0.9 10 0.3 -90", "2 L 0 0 0 0.8 20 0.2 -90", "3 R 0 0 0 a3 p3 b3 q3",
        kEmptyRow}},
      {kTakeAll,
       1.0,
       {"1 L 0.100 0.500 1.000 0.9 10 0.3 -90", "2 L 0.200 1.000 2.000 0.8 20 0.2 -90",
        "3 R 0 0 0 a3 p3 b3 q3", kEmptyRow}},
  };
  for (const Case& c : kCases) {
    // Cast, since a uint8_t would be streamed as a character.
    SCOPED_TRACE(static_cast<int>(c.parts));
    EXPECT_EQ(RowTexts(TakeBlockIntoRows(TwoElementBlock(), c.parts, c.factor, ThreeElementGrid())),
              c.rows);
  }
}

TEST(ArrayImport, PositionsTakeTheLocalesFormAndElementsBeyondTheGridAreDropped) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  ArrayBlock block;
  block.elements = {{"1", "U", "0", "0,5", "4,777", "1", "0", "0", "0"},
                    {"2", "U", "0", "-0,5", "9,554", "0", "0", "1", "0"}};
  // Two grid rows leave room for one element; 4,777 * 2 = 9,554, and the four current cells stay
  // empty, which leaves the trailing blanks.
  const GridTexts taken = TakeBlockIntoRows(block, kTakeSpacing, 2.0, GridTexts(2, 10));
  EXPECT_EQ(RowTexts(taken), std::vector<std::string>{"1 U 0,000 1,000 9,554    "});
}

} // namespace
} // namespace tessaly
