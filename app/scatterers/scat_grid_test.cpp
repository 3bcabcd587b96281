/*
 * Checks how the scatterer table is formatted, cleared and read back. The first two tests call
 * plain functions that return a format string or a label. The fixture tests then run the header,
 * clear, flag and count functions on a real FlexGrid of 101 rows and 9 columns, where row 0 is the
 * header, column 0 the row number, and columns 1 to 3 hold the use flag, the kind and the name.
 * Clearing keeps the row count while setting a known header can raise it, so the order of those
 * two calls decides which rows carry numbers.
 */
#include "scatterers/scat_grid.h"

#include <QFontMetrics>
#include <QLabel>
#include <gtest/gtest.h>

#include "platform/flex_grid.h"
#include "platform/test_application.h"
#include "scatterers/scat_grid_layout.h"

namespace tessaly {
namespace {

TEST(ScatGridLayout, FormatStringsByKind) {
  // A bar separates the columns, and a leading < sets left alignment without becoming part of the
  // header text. The trailing blanks do become part of it and set the column's width, so they must
  // match to the character.
  const std::string localizer =
      "#  |<X |<ST|<Scatterer                     |<Description                                   "
      "                       |<X Offset        |<Y Offset        |<Z Offset        |<Angle        "
      "   ";
  const std::string vor =
      "<#  |<X |<ST|<Scatterer                     |<Description                                  "
      "                        |<N Offset        |<E Offset        |<Z Offset        |<Angle       "
      "    ";
  EXPECT_EQ(ScatGridFormat(0, ScatGridFormatUse::Header), localizer);
  EXPECT_EQ(ScatGridFormat(1, ScatGridFormatUse::Header), localizer);
  EXPECT_EQ(ScatGridFormat(3, ScatGridFormatUse::Clear), vor);
  // Kind 4 shares the localizer's columns, but its clearing format also left-aligns the number
  // column. Kind 5 has no format, which is reported as nullopt and not as an empty string.
  EXPECT_EQ(ScatGridFormat(4, ScatGridFormatUse::Clear), "<" + localizer);
  EXPECT_EQ(ScatGridFormat(4, ScatGridFormatUse::Header), localizer);
  EXPECT_EQ(ScatGridFormat(5, ScatGridFormatUse::Clear), std::nullopt);
}

TEST(ScatGridLayout, ReferencePointLabels) {
  // Only the bits under mask 0x1E choose the label. 1 | 32 | 12 is 45, and 45 & 0x1E is 12, hence
  // "Right"; 0x104 leaves 4, hence "Top". The value 20 lies past the last point, 18, and falls
  // back to "Scat (0,0)".
  const std::pair<int16_t, const char*> cases[] = {
      {0, "Scat (0,0)"},  {2, "Top Left"},        {10, "Center"},    {18, "Bot Right"},
      {20, "Scat (0,0)"}, {1 | 32 | 12, "Right"}, {0x100 | 4, "Top"}};
  for (const auto& [bits, label] : cases) {
    SCOPED_TRACE(bits);
    EXPECT_EQ(RefPointLabelText(bits), label);
  }
}

class ScatGridTest : public ::testing::Test {
protected:
  ScatGridTest() {
    grid.SetRows(101);
    grid.SetCols(9);
  }
  void Fill(int row, const char* flag, const char* kind, const char* name) {
    grid.SetTextMatrix(row, 1, flag);
    grid.SetTextMatrix(row, 2, kind);
    grid.SetTextMatrix(row, 3, name);
  }
  // Must stay declared before grid: members are built in declaration order, and a widget cannot be
  // constructed before the QApplication exists.
  bool application_ = (platform::testing::EnsureApplication(), true);
  platform::FlexGrid grid;
};

TEST_F(ScatGridTest, HeaderGrowsTheTableAndKeepsCells) {
  struct Case {
    uint8_t navaid_type;
    int rows;
    const char* first_offset;
  };
  // The offset localizer takes the localizer header and all 150 rows; a kind the table
  // does not know leaves it as it is.
  const Case cases[] = {{0, 151, "X Offset        "},
                        {2, 151, "N Offset        "},
                        {4, 151, "X Offset        "},
                        {5, 101, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.navaid_type));
    platform::FlexGrid table;
    table.SetRows(101);
    table.SetCols(9);
    table.SetTextMatrix(1, 3, "wall");
    // Starts away from (1, 1), so that the check of the current cell below shows that setting the
    // header moved it.
    table.SetCurrentCell(4, 4);
    SetScatGridHeader(table, c.navaid_type);
    EXPECT_EQ(table.Rows(), c.rows);
    EXPECT_EQ(table.TextMatrix(0, 5), c.first_offset);
    EXPECT_EQ(table.TextMatrix(1, 3), "wall");
    if (c.rows == 151) {
      EXPECT_EQ(table.TextMatrix(0, 0), "#  ");
      EXPECT_EQ(table.TextMatrix(0, 3), "Scatterer                     ");
      EXPECT_EQ(table.Row(), 1);
      EXPECT_EQ(table.Col(), 1);
      EXPECT_EQ(table.FixedCols(), 1);
    }
  }
}

TEST_F(ScatGridTest, ClearEmptiesAndNumbers) {
  Fill(3, "X", "IP", "wall");
  ClearScatGrid(grid, 0);
  EXPECT_EQ(grid.Rows(), 101);
  EXPECT_EQ(grid.TextMatrix(3, 3), "");
  EXPECT_EQ(grid.TextMatrix(0, 5), "X Offset        ");
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(100, 0), "100");
  EXPECT_EQ(grid.TextMatrix(0, 4).size(), 69u);
  // QFont::family() returns the name that was asked for, so this holds on a machine without that
  // font.
  EXPECT_EQ(grid.font().family(), "ARIAL");
  EXPECT_EQ(grid.font().pointSize(), 9);
  EXPECT_FALSE(grid.font().bold());
  EXPECT_TRUE(grid.Redraw());
  // A column is as wide as its header text with its trailing blanks.
  EXPECT_GT(grid.columnWidth(4), grid.columnWidth(3));
  EXPECT_GT(grid.columnWidth(8), QFontMetrics(grid.font()).horizontalAdvance("Angle          "));

  // Clearing leaves the table at 101 rows. The header call that follows raises it to 151, so row
  // 101 exists but is blank, and the last clear numbers rows 1 to 150.
  ClearScatGrid(grid, 3);
  EXPECT_EQ(grid.TextMatrix(0, 6), "E Offset        ");
  SetScatGridHeader(grid, 0); // rows added by the header carry no number until cleared
  EXPECT_EQ(grid.TextMatrix(100, 0), "100");
  EXPECT_EQ(grid.TextMatrix(101, 0), "");
  ClearScatGrid(grid, 0);
  EXPECT_EQ(grid.TextMatrix(150, 0), "150");
}

TEST_F(ScatGridTest, UseFlagsAndCountStopWhereTheListEnds) {
  Fill(1, "x", "IP", "a");
  Fill(2, " X", "IW", "b");
  Fill(3, "X", "", "c"); // belongs to the list but ends the count
  Fill(4, "X", "IP", "d");
  Fill(6, "X", "IP", "beyond the gap");
  grid.SetCurrentCell(5, 4);
  const std::vector<uint8_t> use = GetScatUseFlags(grid);
  ASSERT_EQ(use.size(), 101u);
  // Index equals row, so entry 0 is skipped. A lower-case x counts, " X" with its leading blank
  // does not, and the blank row 5 ends the list, so row 6 stays 0 despite its X.
  EXPECT_EQ(std::vector<uint8_t>(use.begin() + 1, use.begin() + 7),
            (std::vector<uint8_t>{1, 0, 1, 1, 0, 0}));
  // Rows 1 and 2 count whatever their flag; row 3 has no kind and stops the count.
  EXPECT_EQ(CountGridScatterers(grid), 2);
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_EQ(grid.Col(), 4);

  platform::FlexGrid empty;
  empty.SetRows(101);
  empty.SetCols(9);
  EXPECT_EQ(CountGridScatterers(empty), 0);
}

// The file list opens under the current cell, so its rectangle must be that cell's.
TEST_F(ScatGridTest, CurrentCellGeometryFollowsTheCurrentCell) {
  ClearScatGrid(grid, 0);
  grid.SetCurrentCell(2, 3);
  // Cell (2, 3) starts after columns 0 to 2 and rows 0 to 1, the fixed header row and number
  // column included.
  EXPECT_EQ(grid.CellLeft(), grid.columnWidth(0) + grid.columnWidth(1) + grid.columnWidth(2));
  EXPECT_EQ(grid.CellTop(), grid.rowHeight(0) + grid.rowHeight(1));
  EXPECT_EQ(grid.CellWidth(), grid.columnWidth(3));
  EXPECT_EQ(grid.CellHeight(), grid.rowHeight(2));
}

TEST_F(ScatGridTest, ReferenceLabel) {
  QLabel label;
  SetRefPointLabel(label, 16);
  EXPECT_EQ(label.text(), "Bottom");
}

} // namespace
} // namespace tessaly
