/*
 * Checks the row rules, the unit tooltip and the type-word lookup of the segment grid with tables
 * of literal rows. The rule table passes a row and the committed column to LinkSegmentCells and
 * compares the whole row afterwards, so a change in an unrelated cell fails too. The fixture holds
 * a point locale during a test, because cells are read and written in the locale's number form.
 */
#include "navaid/vor_segment_cells.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

class VorSegmentCellsTest : public ::testing::Test {
protected:
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

// A rule works from either end: for an orbit, a commit in column 5 fills column 2 just as column 2
// fills column 5. A fix adds a full turn to its start radial, so 45 gives 405.000, even when the
// end radial was the cell committed. A start radial that is no number ("x") leaves the end radial
// as it was.
TEST_F(VorSegmentCellsTest, ACommittedCellCarriesTheRowRules) {
  struct Case {
    VorSegmentRow row;
    int column;
    VorSegmentRow expected;
  };
  const Case cases[] = {
      {{"orbital", "", "12.5", "", "", "", "", ""},
       2,
       {"orbital", "", "12.5", "", "", "12.5", "", ""}},
      {{"orbital", "", "", "", "", "8", "", ""}, 5, {"orbital", "", "8", "", "", "8", "", ""}},
      {{"orbital", "", "", "3000", "", "", "", ""},
       3,
       {"orbital", "", "", "3000", "", "", "3000", ""}},
      {{"orbital", "", "", "", "", "", "2000", ""}, 6, {"orbital", "", "", "", "", "", "2000", ""}},
      {{"Radial", "45", "", "", "", "", "", ""}, 1, {"Radial", "45", "", "", "45", "", "", ""}},
      {{"radial", "", "", "", "50", "", "", ""}, 4, {"radial", "50", "", "", "50", "", "", ""}},
      {{"fix", "45", "", "", "", "", "", ""}, 1, {"fix", "45", "", "", "405.000", "", "", ""}},
      {{"Fix", "45'", "", "", "7", "", "", ""}, 4, {"Fix", "45'", "", "", "405.000", "", "", ""}},
      {{"fix", "x", "", "", "7", "", "", ""}, 1, {"fix", "x", "", "", "7", "", "", ""}},
      {{"fix", "", "6", "", "", "", "", ""}, 5, {"fix", "", "6", "", "", "6", "", ""}},
      {{"fix", "", "", "900", "", "", "", ""}, 6, {"fix", "", "", "900", "", "", "900", ""}},
      {{"fix", "", "", "", "", "", "", "3"}, 7, {"fix", "", "", "", "", "", "", "10"}},
      {{"RNAV", "1", "2", "3", "4", "5", "6", "7"}, 2, {"RNAV", "1", "2", "3", "4", "5", "6", "7"}},
      {{"", "1", "2", "3", "4", "5", "6", "7"}, 1, {"", "1", "2", "3", "4", "5", "6", "7"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row[0] + " column " + std::to_string(c.column));
    VorSegmentRow row = c.row;
    LinkSegmentCells(row, c.column);
    EXPECT_EQ(row, c.expected);
  }
}

// Pins the factors of 6076 ft to the nautical mile and 0.3048 m to the foot. A range of 10 is
// 60760 ft and 18519.648 m on a nautical-mile display, but 10000 m and 5.400 nmi on a kilometre
// display. Altitudes are feet under both displays.
TEST_F(VorSegmentCellsTest, TooltipShowsLengthsInFourUnits) {
  const VorSegmentRow radial{"radial", "45", "10", "3000", "45", "", "3000", "0.5"};
  const VorSegmentRow orbit{"orbital", "0", "10", "3000", "360", "10", "3000", "1"};
  const VorSegmentRow fix{"fix", "0", "10", "3000", "360", "10", "3000", "10"};
  struct Case {
    const VorSegmentRow* row;
    int column;
    bool km;
    std::optional<std::string> tip;
  };
  const Case cases[] = {
      {&radial, 3, false, "3000.000 ft, 914.400 m, 0.494 nmi, 0.914 km"},
      {&radial, 6, true, "3000.000 ft, 914.400 m, 0.494 nmi, 0.914 km"},
      {&radial, 2, false, "60760.000 ft, 18519.648 m, 10.000 nmi, 18.520 km"},
      {&radial, 2, true, "32808.399 ft, 10000.000 m, 5.400 nmi, 10.000 km"},
      {&radial, 7, false, "3038.000 ft, 925.982 m, 0.500 nmi, 0.926 km"},
      {&radial, 0, false, ""},
      {&radial, 1, false, ""},
      {&radial, 4, false, ""},
      {&radial, 5, false, ""},
      {&orbit, 7, false, std::nullopt},
      {&fix, 7, true, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.column);
    EXPECT_EQ(SegmentCellTip(*c.row, c.column, c.km), c.tip);
  }
  // A cell that is no number gives no value at all, which differs from the empty text of an empty
  // cell.
  const VorSegmentRow typed{"radial", "45'", "12abc", "", "", "", "", ""};
  EXPECT_EQ(SegmentCellTip(typed, 2, false), std::nullopt);
}

// Blanks around the word are ignored, and one letter is too short to match, so "f" gives 0.
TEST_F(VorSegmentCellsTest, TypeWordsByTheirFirstTwoLetters) {
  struct Case {
    const char* word;
    uint8_t type;
  };
  const Case cases[] = {{"orbital", 1}, {" Orbital ", 1}, {"Radial", 2}, {"RNAV", 3}, {"rn", 3},
                        {"fix", 4},     {"Fix", 4},       {"", 0},       {"f", 0},    {"level", 0}};
  for (const Case& c : cases)
    EXPECT_EQ(SegmentTypeOfWord(c.word), c.type) << c.word;
}

} // namespace
} // namespace tessaly
