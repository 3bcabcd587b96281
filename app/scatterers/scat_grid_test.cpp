#include "scatterers/scat_grid.h"

#include <QLabel>
#include <gtest/gtest.h>

#include "platform/flex_grid.h"
#include "platform/test_application.h"
#include "scatterers/scat_grid_layout.h"

namespace tessaly {
namespace {

TEST(ScatGridLayout, FormatStringsByKind) {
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
  EXPECT_EQ(ScatGridFormat(4, ScatGridFormatUse::Clear), "<" + localizer);
  EXPECT_EQ(ScatGridFormat(4, ScatGridFormatUse::Header), std::nullopt);
  EXPECT_EQ(ScatGridFormat(5, ScatGridFormatUse::Clear), std::nullopt);
}

TEST(ScatGridLayout, ReferencePointLabels) {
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
  bool application_ = (platform::testing::EnsureApplication(), true);
  platform::FlexGrid grid;
};

TEST_F(ScatGridTest, HeaderGrowsTheTableAndKeepsCells) {
  Fill(1, "X", "IP", "wall");
  SetScatGridHeader(grid, 2);
  EXPECT_EQ(grid.Rows(), 151);
  EXPECT_EQ(grid.TextMatrix(0, 0), "#  ");
  EXPECT_EQ(grid.TextMatrix(0, 5), "N Offset        ");
  EXPECT_EQ(grid.TextMatrix(1, 3), "wall");
  EXPECT_EQ(grid.Row(), 1);
  EXPECT_EQ(grid.Col(), 1);

  platform::FlexGrid other;
  other.SetRows(101);
  SetScatGridHeader(other, 4); // an offset localizer leaves the table alone
  EXPECT_EQ(other.Rows(), 101);
}

TEST_F(ScatGridTest, ClearEmptiesAndNumbers) {
  Fill(3, "X", "IP", "wall");
  ClearScatGrid(grid, 0);
  EXPECT_EQ(grid.Rows(), 101);
  EXPECT_EQ(grid.TextMatrix(3, 3), "");
  EXPECT_EQ(grid.TextMatrix(0, 5), "X Offset        ");
  EXPECT_EQ(grid.TextMatrix(1, 0), "1");
  EXPECT_EQ(grid.TextMatrix(100, 0), "100");
  EXPECT_EQ(grid.font().family(), "ARIAL");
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
  EXPECT_EQ(std::vector<uint8_t>(use.begin() + 1, use.begin() + 7),
            (std::vector<uint8_t>{1, 0, 1, 1, 0, 0}));
  EXPECT_EQ(CountGridScatterers(grid), 2);
  EXPECT_EQ(grid.Row(), 5);
  EXPECT_EQ(grid.Col(), 4);

  platform::FlexGrid empty;
  empty.SetRows(101);
  empty.SetCols(9);
  EXPECT_EQ(CountGridScatterers(empty), 0);
}

TEST_F(ScatGridTest, ReferenceLabel) {
  QLabel label;
  SetRefPointLabel(label, 16);
  EXPECT_EQ(label.text(), "Bottom");
}

} // namespace
} // namespace tessaly
