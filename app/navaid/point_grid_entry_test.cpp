#include "navaid/point_grid_entry.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

RunSettings DisplayUnit(uint8_t dist_units) {
  RunSettings run;
  run.bytDistUnits = dist_units;
  return run;
}

TEST(PointGridEntryTest, CommitChain) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  const ScenarioRecord ils;
  struct Case {
    const char* typed;
    int col;
    uint8_t dist_units;
    const char* cell;
    bool stay;
  };
  const Case cases[] = {
      {"", 1, 0, "0", false},
      {"2,5", 1, 0, "2.5", false},       // the other separator becomes the locale's
      {"12.5*2", 1, 0, "25.000", false}, // an expression after the first character
      {"10-4", 2, 0, "6.000", false},
      {"-3", 2, 0, "-3", false}, // a leading minus is a sign
      {"45'30", 1, 0, "45.5'", false},
      {"a'5", 1, 0, "'", false}, // bad degree parts leave the apostrophe alone
      {"W45-30", 2, 0, "45.5'", false},
      {"N", 1, 0, "'", true},            // a lone compass letter keeps the cell current
      {"2n", 1, 0, "12152.00", false},   // nautical miles into the display unit, feet
      {"2n", 1, 1, "3703.9296", false},  // ... and metres
      {"10m", 3, 1, "32.808399", false}, // column 3 is feet whatever the display unit
      {"45'30", 3, 1, "45.5'", false},   // the apostrophe ends the text: no unit letter
      {"45'30m", 1, 0, "'", false},      // a degree part with a letter is a bad part
  };
  for (const Case& c : cases) {
    const CellCommit commit = CommitCellText(c.typed, c.col, ils, DisplayUnit(c.dist_units));
    EXPECT_EQ(commit.cell, c.cell) << c.typed;
    EXPECT_EQ(commit.stay, c.stay) << c.typed;
  }
  EXPECT_EQ(CommitCellText("12.5*2", 1, ils, DisplayUnit(0)).editor_text, "25.000");
}

TEST(PointGridEntryTest, CommaLocaleTakesAPointAsItsSeparator) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  EXPECT_EQ(CommitCellText("2.5", 1, ScenarioRecord(), DisplayUnit(0)).cell, "2,5");
}

TEST(PointGridEntryTest, AdvanceRule) {
  constexpr int kLastRow = 100;
  struct Case {
    GridCell from;
    GridCell to;
  };
  const Case cases[] = {
      {{1, 1}, {1, 2}},
      {{1, 2}, {1, 3}},
      {{1, 3}, {2, 1}},
      {{kLastRow, 2}, {kLastRow, 3}},
      {{kLastRow, 3}, {kLastRow, 2}}, // the last row's column 3 goes back to column 2
  };
  for (const Case& c : cases)
    EXPECT_EQ(NextCellAfterCommit(c.from, kLastRow), c.to) << c.from.row << "," << c.from.col;
}

TEST(PointGridEntryTest, PasteLaysRowsAndColumns) {
  const std::vector<PastedCell> expected = {
      {{5, 1}, "1"}, {{5, 2}, "2"}, {{6, 1}, "3"}, {{6, 2}, "4"}};
  // Windows ends a line with CR LF, Linux clipboards with LF alone.
  for (const char* text : {"1\t2\r\n3\t4", "1\t2\n3\t4"}) {
    const std::vector<PastedCell> cells = PlanPaste(text, {5, 1}, 100, 3);
    ASSERT_EQ(cells.size(), expected.size()) << text;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      EXPECT_EQ(cells[i].at, expected[i].at);
      EXPECT_EQ(cells[i].text, expected[i].text);
    }
  }
}

TEST(PointGridEntryTest, PasteDropsWhatRunsPastTheGrid) {
  const std::vector<PastedCell> cells = PlanPaste("12\t34\t56\t78\n9\t\t10\n11", {99, 2}, 100, 3);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0].at, (GridCell{99, 2}));
  EXPECT_EQ(cells[0].text, "12");
  EXPECT_EQ(cells[1].at, (GridCell{99, 3}));
  EXPECT_EQ(cells[1].text, "34");
  EXPECT_EQ(cells[2].at, (GridCell{100, 2}));
  EXPECT_EQ(cells[2].text, "9") << "an empty field leaves its cell; row 101 is dropped";
}

} // namespace
} // namespace tessaly
