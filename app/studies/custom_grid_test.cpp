/*
 * Checks the case table's operations and its file form against a grid held in a map. Most tests
 * lay out headers in row 0, call one operation through the grid's accessors and compare the cells
 * as formatted text, which is why they fix the numeric locale first where numbers are read or
 * written. Refusals are matched by a fragment of their message, and several tests also prove that
 * a refused call changed no cell.
 */
#include "studies/custom_grid.h"

#include <map>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "studies/custom_grid_file.h"

namespace tessaly {
namespace {

// A grid of text cells; absent cells read empty.
struct Grid {
  // Keyed by row, then column; row 0 holds the headers.
  std::map<std::pair<int, int>, std::string> text;
  // Both functions capture `this`, so the accessors are good only while this Grid stays alive and
  // in place. The tests ask for new ones at each use.
  GridCellAccess Cells() {
    return {[this](int row, int col) {
              auto it = text.find({row, col});
              return it == text.end() ? std::string() : it->second;
            },
            [this](int row, int col, const std::string& value) {
              // Erasing instead of storing "" lets tests compare or count the whole map without
              // cleared cells showing up.
              if (value.empty())
                text.erase({row, col});
              else
                text[{row, col}] = value;
            }};
  }
  // Both ends count: rows 7 to 99 give 93 values.
  std::vector<std::string> Column(int col, int first, int last) {
    std::vector<std::string> values;
    for (int row = first; row <= last; ++row)
      values.push_back(Cells().read(row, col));
    return values;
  }
};

// The headers fill columns 1, 2 and so on in the order given.
Grid WithHeaders(std::initializer_list<const char*> headers) {
  Grid grid;
  int col = 1;
  for (const char* header : headers)
    grid.Cells().write(0, col++, header);
  return grid;
}

// "ZFacility" and "ZRot" name the same parameter, blanks and case are ignored, and "RFac" fails on
// its first letter. `GridHeaders` goes the other way and packs the chosen names to the left, with
// empty text after them.
TEST(CustomGrid, HeadersNameParametersByTheirFirstTwoLetters) {
  const struct {
    const char* header;
    std::optional<int> parameter;
  } cases[] = {{"XFac", 0},         {" yfac ", 1},          {"ZRot", 2},
               {"ZFacility", 2},    {"RFac", std::nullopt}, {"XScat", 3},
               {"YS", 4},           {"ZScat", 5},           {"AScat", 6},
               {"Q", std::nullopt}, {"", std::nullopt}};
  for (const auto& c : cases)
    EXPECT_EQ(ParameterOfHeader(c.header), c.parameter) << c.header;
  const std::array<std::string, 7> headers =
      GridHeaders({false, true, true, false, false, true, false});
  EXPECT_EQ(headers, (std::array<std::string, 7>{"YFac", "ZRot", "ZScat", "", "", "", ""}));
}

TEST(CustomGrid, FillFollowsRangeAndSelection) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  using V = std::vector<std::string>;
  {
    Grid grid = WithHeaders({"XFac"});
    // Lies below the five rows the range needs, so the fill has to clear it.
    grid.Cells().write(7, 1, "old");
    EXPECT_FALSE(FillColumn(grid.Cells(), 1, {"0", "100", "25"}, 1, 1));
    EXPECT_EQ(grid.Column(1, 1, 6), (V{"0.00", "25.00", "50.00", "75.00", "100.00", ""}));
    EXPECT_EQ(grid.Column(1, 7, 99), V(93, ""));
  }
  {
    Grid grid = WithHeaders({"XFac"});
    // An increment of 0 spreads the range evenly over the rows: 99 of them here, with 10 in row 1
    // and 20 in row 99.
    EXPECT_FALSE(FillColumn(grid.Cells(), 1, {"10", "20", "0"}, 1, 1));
    const V values = grid.Column(1, 1, 100);
    EXPECT_EQ(values[0], "10.00");
    EXPECT_EQ(values[98], "20.00");
    EXPECT_EQ(values[99], "");
  }
  {
    Grid grid = WithHeaders({"YFac", "ZRot"});
    // The rows come in descending order and are still taken as 11 to 20. Ten rows mean nine steps,
    // so each is 90 / 9 = 10.
    EXPECT_FALSE(FillColumn(grid.Cells(), 2, {"0", "90", "0"}, 20, 11));
    EXPECT_EQ(grid.Column(2, 11, 20), (V{"0.00", "10.00", "20.00", "30.00", "40.00", "50.00",
                                         "60.00", "70.00", "80.00", "90.00"}));
    EXPECT_EQ(grid.text.size(), 12u); // two headers, ten cells
  }
  {
    Grid grid = WithHeaders({"XFac"});
    // The range runs out after five values, before the ten selected rows do; the rest stay empty.
    EXPECT_FALSE(FillColumn(grid.Cells(), 1, {"1", "5", "1"}, 1, 10));
    EXPECT_EQ(grid.Column(1, 1, 6), (V{"1.00", "2.00", "3.00", "4.00", "5.00", ""}));
  }
  {
    // Single-precision steps of 0.1 land above 1: the last row is kept all the same.
    Grid grid = WithHeaders({"XFac"});
    // 0.3 to 1 in steps of 0.1 is eight values, so row 8 must hold 1.00 and row 9 nothing.
    EXPECT_FALSE(FillColumn(grid.Cells(), 1, {"0.3", "1", "0.1"}, 1, 10));
    EXPECT_EQ(grid.Column(1, 8, 9), (V{"1.00", ""}));
  }
}

// The three cases are an increment larger than the whole range, a range that needs 100001 rows,
// and a start that is no number.
TEST(CustomGrid, FillRefusesWhatItCannotDoAndWritesNothing) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  const struct {
    GridRangeTexts range;
    const char* says;
  } cases[] = {{{"0", "10", "25"}, "no step"},
               {{"0", "100000", "1"}, "9999"},
               {{"abc", "10", "1"}, "\"abc\" in the XFac start"}};
  for (const auto& c : cases) {
    Grid grid = WithHeaders({"XFac"});
    // A value none of the ranges would put in row 1, so that a write before the refusal shows.
    grid.Cells().write(1, 1, "7.00");
    const std::optional<std::string> refusal = FillColumn(grid.Cells(), 1, c.range, 1, 1);
    ASSERT_TRUE(refusal) << c.says;
    EXPECT_NE(refusal->find(c.says), std::string::npos) << *refusal;
    EXPECT_EQ(grid.Cells().read(1, 1), "7.00");
  }
}

// Binding computes the second parameter from the first one's cells; cycling writes each pairing of
// two ranges.
TEST(CustomGrid, BindAndCycle) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  using V = std::vector<std::string>;
  Grid grid = WithHeaders({"XFac", "YScat"});
  for (const auto& [row, value] : {std::pair{1, "0"}, {2, "25"}, {3, "100"}})
    grid.Cells().write(row, 1, value);
  // 25 lies a quarter of the way from 0 to 100, so its row gets 50 + 0.25 * 100 = 75. Row 4 has no
  // first value and stays empty.
  EXPECT_FALSE(BindColumns(grid.Cells(), 0, {"0", "100", "25"}, 4, {"50", "150", "25"}));
  EXPECT_EQ(grid.Column(2, 1, 4), (V{"50.00", "75.00", "150.00", ""}));

  // Equal start and stop of the first would divide by zero; a parameter without a column or
  // with increment 0 does nothing.
  EXPECT_TRUE(BindColumns(grid.Cells(), 0, {"5", "5", "1"}, 4, {"50", "150", "25"}));
  EXPECT_FALSE(BindColumns(grid.Cells(), 0, {"0", "100", "25"}, 5, {"50", "150", "25"}));
  EXPECT_FALSE(BindColumns(grid.Cells(), 0, {"0", "100", "0"}, 4, {"0", "1", "1"}));
  EXPECT_EQ(grid.Column(2, 1, 3), (V{"50.00", "75.00", "150.00"}));
  // Row 1 is still a good number, so the unchanged "50.00" checked below proves that the whole
  // column is read before the first write.
  grid.Cells().write(2, 1, "x");
  const std::optional<std::string> bad =
      BindColumns(grid.Cells(), 0, {"0", "100", "25"}, 4, {"0", "1", "1"});
  ASSERT_TRUE(bad);
  EXPECT_NE(bad->find("row 2, column 1 (\"XFac\")"), std::string::npos) << *bad;
  EXPECT_EQ(grid.Cells().read(1, 2), "50.00");

  Grid cycle = WithHeaders({"XFac", "YScat"});
  // The second range runs fastest: its four values repeat for each of the first one's three, which
  // makes 12 rows and leaves row 13 empty.
  EXPECT_FALSE(CycleColumns(cycle.Cells(), 0, {"1", "3", "1"}, 4, {"0", "0.3", "0.1"}));
  EXPECT_EQ(cycle.Column(1, 1, 13), (V{"1.00", "1.00", "1.00", "1.00", "2.00", "2.00", "2.00",
                                       "2.00", "3.00", "3.00", "3.00", "3.00", ""}));
  EXPECT_EQ(cycle.Column(2, 1, 5), (V{"0.00", "0.10", "0.20", "0.30", "0.00"}));
  // 200 times 100 values would need 20000 rows, more than the grid has.
  EXPECT_TRUE(CycleColumns(cycle.Cells(), 0, {"1", "200", "1"}, 4, {"1", "100", "1"}));
}

// Deleting the row just inserted must give back the same map, cell for cell, in both columns.
TEST(CustomGrid, InsertAndShiftDeleteRestoreTheRows) {
  Grid grid = WithHeaders({"XFac", "YFac"});
  for (int row = 1; row <= 6; ++row) {
    grid.Cells().write(row, 1, std::to_string(row));
    grid.Cells().write(row, 2, "y" + std::to_string(row));
  }
  const auto before = grid.text;
  EXPECT_FALSE(InsertGridRow(grid.Cells(), 3));
  using V = std::vector<std::string>;
  EXPECT_EQ(grid.Column(1, 1, 8), (V{"1", "2", "", "3", "4", "5", "6", ""}));
  EXPECT_EQ(grid.Cells().read(7, 2), "y6");
  DeleteGridRow(grid.Cells(), 3);
  EXPECT_EQ(grid.text, before);

  // Rows far below 255 are as reachable as the first ones.
  Grid deep = WithHeaders({"XFac"});
  for (int row = 1; row <= 400; ++row)
    deep.Cells().write(row, 1, std::to_string(row));
  EXPECT_FALSE(InsertGridRow(deep.Cells(), 300));
  EXPECT_EQ(deep.Cells().read(401, 1), "400");
  DeleteGridRow(deep.Cells(), 300);
  EXPECT_EQ(deep.Cells().read(300, 1), "300");
  EXPECT_EQ(deep.Cells().read(401, 1), "");

  Grid full = WithHeaders({"XFac"});
  // With the last row taken there is nowhere to shift it, so the insert has to refuse.
  for (int row = 1; row <= kCustomGridLastRow; ++row)
    full.Cells().write(row, 1, "1");
  EXPECT_TRUE(InsertGridRow(full.Cells(), 5));
}

// Both locales must give the same bytes, while the cells going in and coming out use the locale's
// own separator.
TEST(CustomGridFile, SavesFeetWithAPointAndLoadsBack) {
  constexpr double kFeetPerMetre = 3.280839895;
  for (const NumericLocale& locale : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    const ScopedNumericLocale scoped(locale);
    Grid grid = WithHeaders({"XFac", "ZRot", "AScat"});
    const std::string sep = locale.DecimalSeparator;
    grid.Cells().write(1, 1, "10" + sep + "00");
    grid.Cells().write(1, 2, "1" + sep + "00");
    grid.Cells().write(1, 3, "10" + sep + "00");
    grid.Cells().write(2, 1, "-2" + sep + "50");
    grid.Cells().write(2, 2, "0");
    grid.Cells().write(2, 3, "45");
    grid.Cells().write(3, 1, "5"); // row 3 is incomplete: the file ends before it
    const CustomGridFileText text = ComposeCustomGridFile(grid.Cells(), kFeetPerMetre);
    ASSERT_EQ(text.refusal, "");
    // 10 m is 32.81 ft and -2.5 m is -8.20 ft. ZRot is scaled as well, from 1 to 3.28, but AScat
    // keeps its 10.00.
    EXPECT_EQ(text.bytes, "XFac,ZRot,AScat\r\n32.81,3.28,10.00\r\n-8.20,0.00,45.00\r\n");

    const CustomGridFile loaded = ParseCustomGridFile(text.bytes, kFeetPerMetre);
    ASSERT_EQ(loaded.refusal, "");
    EXPECT_EQ(loaded.checked, (std::array<bool, 7>{true, false, true, false, false, false, true}));
    ASSERT_EQ(loaded.rows.size(), 2u);
    // The two decimals in the file lose a little, but rounding hides it: -8.20 / 3.280839895 is
    // -2.4994, which the cell shows as -2.50.
    EXPECT_EQ(loaded.rows[0][0], "10" + sep + "00");
    EXPECT_EQ(loaded.rows[0][2], "1" + sep + "00");
    EXPECT_EQ(loaded.rows[0][6], "10" + sep + "00");
    EXPECT_EQ(loaded.rows[1][0], "-2" + sep + "50");
  }
}

TEST(CustomGridFile, LoadsEachFieldUnderItsOwnHeader) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  // Mixes line endings, leaves the last line open, puts AScat before XFac and adds a column that
  // names no parameter. The empty first field of the last line reads as 0.
  const CustomGridFile file = ParseCustomGridFile("AScat,XFac,Note\n30.00,100.00,7\r\n,5,1", 1);
  ASSERT_EQ(file.refusal, "");
  EXPECT_EQ(file.checked, (std::array<bool, 7>{true, false, false, false, false, false, true}));
  ASSERT_EQ(file.rows.size(), 2u);
  EXPECT_EQ(file.rows[0][6], "30.00");
  EXPECT_EQ(file.rows[0][0], "100.00");
  EXPECT_EQ(file.rows[1][6], "0.00");
}

TEST(CustomGridFile, CommaLocaleReadsOldCommaFilesAndRefusesBadLines) {
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  // Four fields under two headers are joined to "32,81" and "10,00"; the first is then turned from
  // feet into 10,00.
  const CustomGridFile old = ParseCustomGridFile("XFac,AScat\r\n32,81,10,00\r\n", 3.280839895);
  ASSERT_EQ(old.refusal, "");
  EXPECT_EQ(old.rows[0][0], "10,00");
  EXPECT_EQ(old.rows[0][6], "10,00");

  const struct {
    const char* bytes;
    const char* says;
  } cases[] = {{"XFac,AScat\r\n1.00\r\n", "Line 2 has 1 fields"},
               {"XFac\r\nabc\r\n", "line 2, field 1"},
               {"", "empty"}};
  for (const auto& c : cases) {
    const CustomGridFile file = ParseCustomGridFile(c.bytes, 1);
    EXPECT_NE(file.refusal.find(c.says), std::string::npos) << file.refusal;
    EXPECT_TRUE(file.rows.empty());
  }
}

TEST(CustomGridFile, NamesTheCellThatIsNoNumber) {
  const ScopedNumericLocale point(ScopedNumericLocale::Point());
  Grid grid = WithHeaders({"XFac", "YFac"});
  grid.Cells().write(1, 1, "1");
  grid.Cells().write(1, 2, "two");
  const CustomGridFileText text = ComposeCustomGridFile(grid.Cells(), 1);
  // The header had already been composed, so this shows that a refusal clears it too.
  EXPECT_EQ(text.bytes, "");
  EXPECT_NE(text.refusal.find("\"two\" in row 1, column \"YFac\""), std::string::npos)
      << text.refusal;
}

} // namespace
} // namespace tessaly
