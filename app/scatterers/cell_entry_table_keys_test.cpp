/*
 * Checks the block paste and copy, the row insertion and deletion, the choice cycling and the
 * cursor steps of a table whose rows and columns count from 1 and whose last row is 100. The
 * fixture keeps the table as a sparse map from row and column to text, and the functions under
 * test reach it through the read and write callbacks that Access() builds. Tests seed the map with
 * Cell or FillRows, run an operation and read the same map back.
 */
#include "scatterers/cell_entry_table_keys.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tessaly {
namespace {

class TableKeysTest : public ::testing::Test {
protected:
  GridCellAccess Access() {
    // The read goes through operator[], so reading an absent cell creates it with empty text. Both
    // callbacks capture the fixture and must not outlive it.
    return {[this](int r, int c) {
              return cells_[{r, c}];
            },
            [this](int r, int c, const std::string& text) {
              cells_[{r, c}] = text;
            }};
  }
  std::string& Cell(int row, int col) { return cells_[{row, col}]; }
  // Each text names its origin, such as "3:11", so a moved cell still tells which row it came
  // from. Both ends are included.
  void FillRows(int first, int last) {
    for (int row = first; row <= last; ++row)
      for (int col = 1; col <= 11; ++col)
        Cell(row, col) = std::to_string(row) + ":" + std::to_string(col);
  }

  std::map<std::pair<int, int>, std::string> cells_;
};

TEST_F(TableKeysTest, PasteFollowsTabsAndCrLf) {
  Cell(5, 6) = "kept";
  // A tab goes one column right; CR LF goes one row down and back to the starting column 4, which
  // puts "3" at (6, 4).
  PasteBlockText("1\t2\r\n3\t4", 5, 4, 11, Access());
  EXPECT_EQ(Cell(5, 4), "1");
  EXPECT_EQ(Cell(5, 5), "2");
  EXPECT_EQ(Cell(6, 4), "3");
  EXPECT_EQ(Cell(6, 5), "4");
  EXPECT_EQ(Cell(5, 6), "kept");
}

TEST_F(TableKeysTest, PasteSkipsAColumnOnTwoTabsAndJoinsLfOnlyLines) {
  Cell(2, 5) = "kept";
  // The empty field between two tabs moves the column on without writing, so column 5 keeps its
  // text.
  PasteBlockText("7\t\t9", 2, 4, 11, Access());
  EXPECT_EQ(Cell(2, 4), "7");
  EXPECT_EQ(Cell(2, 5), "kept");
  EXPECT_EQ(Cell(2, 6), "9");
  // A line feed alone is no row break and is dropped, so the three digits join in one cell.
  PasteBlockText("1\n2\n3", 8, 4, 11, Access());
  EXPECT_EQ(Cell(8, 4), "123");
  EXPECT_EQ(Cell(9, 4), "");
}

TEST_F(TableKeysTest, PasteDropsWhatFallsOutsideTheTable) {
  PasteBlockText("a\tb\tc\r\nd", 100, 10, 11, Access());
  EXPECT_EQ(Cell(100, 10), "a");
  EXPECT_EQ(Cell(100, 11), "b");
  // count() looks without creating the entry, which Cell() would do, so it proves that nothing was
  // written beyond column 11 or row 100.
  EXPECT_EQ(cells_.count({100, 12}), 0u);
  EXPECT_EQ(cells_.count({101, 10}), 0u);
}

TEST_F(TableKeysTest, CopyJoinsCellsWithTabsAndRowsWithCrLf) {
  const std::pair<std::pair<int, int>, std::string> block[] = {
      {{3, 4}, "a"}, {{3, 5}, "b"}, {{4, 4}, "c"}, {{4, 5}, "d"}};
  cells_.insert(std::begin(block), std::end(block));
  // The corners come in reverse, (4, 5) before (3, 4), and the text still runs from the top left,
  // with no line break after the last row.
  EXPECT_EQ(CopyBlockText(4, 5, 3, 4, Access()), "a\tb\r\nc\td");
  EXPECT_EQ(CopyBlockText(7, 4, 7, 4, Access()), "");
  EXPECT_EQ(CopyBlockText(7, 4, 7, 5, Access()), "\t");
}

TEST_F(TableKeysTest, InsertOpensARowAndKeepsTheOthers) {
  FillRows(1, 5);
  ASSERT_TRUE(InsertEmptyRow(3, 11, Access()));
  EXPECT_EQ(Cell(2, 1), "2:1");
  EXPECT_EQ(Cell(3, 1), "");
  EXPECT_EQ(Cell(3, 11), "");
  EXPECT_EQ(Cell(4, 1), "3:1");
  EXPECT_EQ(Cell(6, 11), "5:11");
}

TEST_F(TableKeysTest, InsertWithEveryRowBelowInUseIsRefused) {
  FillRows(1, 100);
  const auto before = cells_;
  EXPECT_FALSE(InsertEmptyRow(3, 11, Access()));
  // Comparing the whole map shows that a refused insert leaves no row half shifted.
  EXPECT_EQ(cells_, before);
  FillRows(1, 99);
  // Only column 1 of row 100 is emptied; columns 2 to 11 still hold text, yet the insert goes
  // ahead and row 99 takes the place.
  Cell(100, 1) = "";
  ASSERT_TRUE(InsertEmptyRow(3, 11, Access()));
  EXPECT_EQ(Cell(100, 1), "99:1");
  EXPECT_EQ(Cell(3, 1), "");
}

TEST_F(TableKeysTest, DeleteMovesTheRowsBelowUp) {
  FillRows(1, 100);
  DeleteTableRow(3, 11, Access());
  EXPECT_EQ(Cell(2, 1), "2:1");
  EXPECT_EQ(Cell(3, 1), "4:1");
  EXPECT_EQ(Cell(99, 11), "100:11");
  EXPECT_EQ(Cell(100, 1), "");
  FillRows(1, 4);
  Cell(5, 1) = "";
  DeleteTableRow(4, 11, Access());
  EXPECT_EQ(Cell(4, 1), "");
  EXPECT_EQ(Cell(3, 1), "3:1");
}

// The rows of the list after a block is deleted, by what each row held before ("" for an
// empty row), for rows 1 to 10.
TEST_F(TableKeysTest, DeletingABlockRemovesExactlyItsRows) {
  struct Case {
    const char* name;
    int list_end; // rows 1 to list_end in use
    int first, last;
    std::vector<std::string> after; // column 1 of rows 1 to 10
  };
  // Besides plain blocks, the cases give the ends in reverse (3 to 2) and run past the last used
  // row (4 to 7 with five rows in use).
  const std::vector<Case> cases{
      {"two rows in the middle", 8, 2, 3, {"1", "4", "5", "6", "7", "8", "", "", "", ""}},
      {"marked from below", 8, 3, 2, {"1", "4", "5", "6", "7", "8", "", "", "", ""}},
      {"one row", 8, 5, 5, {"1", "2", "3", "4", "6", "7", "8", "", "", ""}},
      {"the end of the list", 8, 7, 8, {"1", "2", "3", "4", "5", "6", "", "", "", ""}},
      {"past the end of the list", 5, 4, 7, {"1", "2", "3", "", "", "", "", "", "", ""}},
      {"the whole list", 6, 1, 6, {"", "", "", "", "", "", "", "", "", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cells_.clear();
    for (int row = 1; row <= c.list_end; ++row) {
      FillRows(row, row);
      // Column 1 gets the bare number that the expected lists use, while column 11 keeps "4:11".
      // If rows 2 and 3 go, both texts of row 4 must turn up in row 2.
      Cell(row, 1) = std::to_string(row);
    }
    DeleteRowBlock(c.first, c.last, 11, Access());
    for (int row = 1; row <= 10; ++row) {
      EXPECT_EQ(Cell(row, 1), c.after[static_cast<size_t>(row - 1)]) << "row " << row;
      // A row moved whole, its last column with it.
      const std::string& was = c.after[static_cast<size_t>(row - 1)];
      EXPECT_EQ(Cell(row, 11), was.empty() ? "" : was + ":11") << "row " << row;
    }
  }
  // A block that ends on row 100 of a full table.
  cells_.clear();
  FillRows(1, 100);
  // No rows lie below this block to move up, so its three rows must end empty.
  DeleteRowBlock(98, 100, 11, Access());
  EXPECT_EQ(Cell(97, 1), "97:1");
  for (int row = 98; row <= 100; ++row)
    EXPECT_EQ(Cell(row, 1), "") << row;
}

TEST(TableChoices, CyclesThroughTheirValues) {
  // Blanks around a type are ignored but its case counts: "Add" is no known value and starts the
  // cycle again at "add".
  const std::pair<std::string, std::string> types[] = {
      {"add", "sub"}, {"sub", "add"}, {" add ", "sub"}, {"Add", "add"}, {"", "add"}};
  for (const auto& [cell, next] : types)
    EXPECT_EQ(NextTypeChoice(cell), next) << cell;
  // Materials are compared with their blanks, unlike types: " steel" is unknown and becomes
  // "steel", not "aluminum".
  const std::pair<std::string, std::string> materials[] = {{"steel", "aluminum"},
                                                           {"rock", "soil"},
                                                           {"soil", "steel"},
                                                           {"Steel", "steel"},
                                                           {" steel", "steel"}};
  for (const auto& [cell, next] : materials)
    EXPECT_EQ(NextMaterialChoice(cell), next) << cell;
  EXPECT_EQ(NextGroundPlaneChoice("yes"), "no");
  EXPECT_EQ(NextGroundPlaneChoice("no"), "yes");
  EXPECT_EQ(NextGroundPlaneChoice("maybe"), "yes");
}

TEST(TableSteps, WrapAtTheRowEndsAndStopAtTheTableEnds) {
  using Cell = std::pair<int, int>;
  // The third argument is the last column. The parentheses around each expected Cell keep its
  // comma from splitting the macro's arguments.
  EXPECT_EQ(StepForward(4, 3, 12), (Cell{4, 4}));
  EXPECT_EQ(StepForward(4, 12, 12), (Cell{5, 1}));
  EXPECT_EQ(StepForward(100, 12, 12), (Cell{100, 12}));
  EXPECT_EQ(StepBack(4, 3, 12), (Cell{4, 2}));
  EXPECT_EQ(StepBack(4, 1, 12), (Cell{3, 12}));
  EXPECT_EQ(StepBack(1, 1, 12), (Cell{1, 1}));
}

} // namespace
} // namespace tessaly
