/*
 * Checks the entry rules and the cursor moves without a window. The fixture gives the rules an
 * in-memory table, a private copy of a scatterer folder and a localizer scenario, and Type runs
 * one entry through CommitCellEntry on them. Expectations compare the exact cell text, because
 * each rule has its own number format, and the outcome's cell, because the next move starts there.
 * MoveAfterCommit depends only on its arguments, so its test needs no fixture.
 */
#include "scatterers/scat_cell_editor_rules.h"

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/locale_seam.h"
#include "scatterers/scat_table_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Each test starts from a fresh folder, state and table. The point locale is held for the whole
// test, so expected decimals do not depend on the machine's settings.
class CellEditorRulesTest : public ::testing::Test {
protected:
  CellEditorRulesTest() : locale_(ScopedNumericLocale::Point()) {
    // The process id keeps test processes running at the same time out of each other's folder.
    // Leftovers are removed first because fs::copy fails on files that already exist.
    folder_ = fs::temp_directory_path() / ("cell_editor_" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::copy(fs::path(SCATTERERS_TESTDATA) / "cell_editor_folder", folder_);
    state_.strScatDir = folder_.string();
    state_.udtScenario.NavaidType = kNavaidLocalizer;
  }
  ~CellEditorRulesTest() override { fs::remove_all(folder_); }

  // Types `entry` with (row, col) current and the selection's far corner at (row_sel, col_sel).
  CellCommitOutcome Type(const std::string& entry, int row, int col, int row_sel = -1,
                         int col_sel = -1) {
    // A corner left at -1 falls back to the anchor, giving a one-cell selection.
    const GridSelection selection{row, col, row_sel < 0 ? row : row_sel,
                                  col_sel < 0 ? col : col_sel};
    return CommitCellEntry(entry, selection, table_.Access(), state_);
  }
  std::string& Cell(int row, int col) { return table_.Cell(row, col); }

  ScopedNumericLocale locale_;
  fs::path folder_;
  SharedState state_;
  testing::MemoryScatTable table_{20};
};

TEST_F(CellEditorRulesTest, FileNameCompletesFromTheScattererFolder) {
  for (const char* typed : {"bld", "BLDG1.x", "bldg1"}) {
    // A new table each round, so a cell filled by the previous spelling cannot satisfy the checks.
    table_ = testing::MemoryScatTable(20);
    const CellCommitOutcome outcome = Type(typed, 2, 3);
    EXPECT_EQ(Cell(2, 3), "BLDG1") << typed;
    EXPECT_EQ(Cell(2, 1), "X");
    EXPECT_EQ(Cell(2, 2), "IP"); // an ILS plate card
    EXPECT_EQ(Cell(2, 4), "Hangar wall");
    EXPECT_EQ(outcome.col, 3);
    EXPECT_FALSE(outcome.problem);
  }
  Cell(3, 3) = "OLD";
  // None of these matches a file in the folder, so both the old name and the empty use flag must
  // survive.
  for (const char* typed : {"nothing", "X/Y", "BLDG9"})
    Type(typed, 3, 3);
  EXPECT_EQ(Cell(3, 3), "OLD");
  EXPECT_EQ(Cell(3, 1), "");
}

TEST_F(CellEditorRulesTest, ValuesWithUnitsAndArithmetic) {
  struct Case {
    const char* typed;
    uint8_t dist_units;
    int col;
    const char* written;
  };
  // Unit 0 stores feet and unit 1 metres: 100 m is 328.084 ft and 100 ft is 30.48 m. An empty
  // entry and the unfinished sum "4+" both come out as "0.0" without a message.
  constexpr Case kCases[] = {
      {"100m", 0, 5, "328.084"}, {"100f", 1, 5, "30.48"},  {"5*3", 0, 7, "15.000"},
      {"10-4", 0, 7, "6.000"},   {" 12.5 ", 0, 6, "12.5"}, {",5", 0, 6, "0.5"},
      {"", 0, 8, "0.0"},         {"4+", 0, 6, "0.0"},
  };
  for (const Case& c : kCases) {
    state_.udtRunSettings.bytDistUnits = c.dist_units;
    const CellCommitOutcome outcome = Type(c.typed, 4, c.col);
    EXPECT_EQ(Cell(4, c.col), c.written) << c.typed;
    EXPECT_FALSE(outcome.problem) << c.typed;
    EXPECT_EQ(outcome.row, 4);
  }
}

TEST_F(CellEditorRulesTest, ValueFillsTheAnchorColumnOfEverySelectedRow) {
  // The anchor is the lower left cell and the corner the upper right, so the block runs upwards.
  // Column 8 is selected but stays empty, and the reported row is the top one, 3.
  const CellCommitOutcome outcome = Type("7", 6, 7, 3, 8);
  for (int r = 3; r <= 6; ++r) {
    EXPECT_EQ(Cell(r, 7), "7.0") << r;
    EXPECT_EQ(Cell(r, 8), "") << r;
  }
  EXPECT_EQ(outcome.row, 3);
  EXPECT_EQ(outcome.col, 7);
}

TEST_F(CellEditorRulesTest, NamesAndCodesStayText) {
  Type("Hangar m2", 1, 4);
  Type("sp", 1, 2);
  Type("x", 1, 1);
  EXPECT_EQ(Cell(1, 4), "Hangar m2");
  EXPECT_EQ(Cell(1, 2), "SP");
  EXPECT_EQ(Cell(1, 1), "X");
  // The arrow would start a ramp in a number column; the description column is handled before that
  // test.
  Type("a->b", 2, 4);
  EXPECT_EQ(Cell(2, 4), "a->b");
}

TEST_F(CellEditorRulesTest, IncrementAddsToNumericCellsOfTheBlock) {
  // Index 0 is a filler so that the index equals the table row.
  const char* kAngles[] = {"", "10", "abc", "-2.5", ""};
  // The same block is selected from either end and must give the same result, including row 1 as
  // the reported row. Each pass restores the cells first, since the step would otherwise be added
  // twice.
  for (bool right_to_left : {false, true}) {
    for (int r = 1; r <= 4; ++r)
      Cell(r, 8) = kAngles[r];
    Cell(1, 7) = "3";
    const CellCommitOutcome outcome =
        right_to_left ? Type("#10", 4, 8, 1, 7) : Type("#10", 1, 7, 4, 8);
    EXPECT_EQ(Cell(1, 8), "20.0000");
    EXPECT_EQ(Cell(2, 8), "abc");
    EXPECT_EQ(Cell(3, 8), "7.5000");
    EXPECT_EQ(Cell(4, 8), "");
    EXPECT_EQ(Cell(1, 7), "13.0000");
    EXPECT_EQ(outcome.row, 1);
  }
  Type("#0", 2, 8, 3, 8);
  EXPECT_EQ(Cell(2, 8), "0");
  EXPECT_EQ(Cell(3, 8), "0");
}

TEST_F(CellEditorRulesTest, RampRunsFromTheFirstSelectedRowToTheLast) {
  struct Case {
    const char* typed;
    int r1, r2;
    std::vector<std::string> written;
  };
  // The third case has a negative start, so its leading '-' must not be mistaken for the arrow.
  // The last has a single row, which takes the end value.
  const Case kCases[] = {
      {"0->20", 1, 5, {"0", "5", "10", "15", "20"}},
      {"10->30", 3, 7, {"10", "15", "20", "25", "30"}},
      {"-1->1", 8, 10, {"-1", "0", "1"}},
      {"4->9", 12, 12, {"9"}},
  };
  for (const Case& c : kCases) {
    const CellCommitOutcome outcome = Type(c.typed, c.r1, 7, c.r2, 7);
    for (int r = c.r1; r <= c.r2; ++r)
      EXPECT_EQ(Cell(r, 7), c.written[static_cast<std::size_t>(r - c.r1)]) << c.typed << " " << r;
    EXPECT_EQ(outcome.row, 0);
  }
  // With no start value the cell keeps its text.
  Cell(14, 7) = "1";
  Type("->5", 14, 7);
  EXPECT_EQ(Cell(14, 7), "1");
}

TEST_F(CellEditorRulesTest, PolarEntryPlacesByDistanceAndAngle) {
  Cell(2, 5) = "100";
  Type("<30", 2, 6);
  EXPECT_EQ(Cell(2, 5), "86.60");
  EXPECT_EQ(Cell(2, 6), "50.00");
  // The same entry in the distance column has no effect on either cell.
  Cell(3, 5) = "100";
  Type("<30", 3, 5);
  EXPECT_EQ(Cell(3, 5), "100");
  EXPECT_EQ(Cell(3, 6), "");
  Type("<90", 4, 6); // no distance yet
  EXPECT_EQ(Cell(4, 6), "0.00");
}

TEST_F(CellEditorRulesTest, EntryWithoutANumberIsNamedAndChangesNothing) {
  // The bad distance in row 2 makes "<30" fail there although its angle is a number.
  Cell(2, 5) = "oops";
  Cell(5, 6) = "1";
  Cell(5, 8) = "45";
  // The first element names std::tuple so that the type of the braced list can be deduced. "12q"
  // has a readable number and fails on its unit alone.
  for (auto [typed, row, col] : {std::tuple{"#x", 5, 8},
                                 {"<abc", 5, 6},
                                 {"<30", 2, 6},
                                 {"a->5", 5, 6},
                                 {"Hangar", 5, 6},
                                 {"12q", 5, 6}}) {
    const CellCommitOutcome outcome = Type(typed, row, col);
    ASSERT_TRUE(outcome.problem) << typed;
    EXPECT_NE(outcome.problem->find('"'), std::string::npos);
  }
  EXPECT_EQ(Cell(5, 6), "1");
  EXPECT_EQ(Cell(5, 8), "45");
  EXPECT_EQ(Cell(2, 6), "");
}

// Under a point locale the comma is not the decimal mark, so the entry has to be normalized before
// it is read.
TEST_F(CellEditorRulesTest, DecimalCommaIsReadUnderAPointLocale) {
  Type("1,5", 1, 7);
  EXPECT_EQ(Cell(1, 7), "1.5");
}

TEST(CellEditorMoveTest, CommitKeysMoveTheCurrentCell) {
  struct Case {
    CommitKey key;
    int row, col;
    int new_row, new_col;
    bool focus;
  };
  // 151 rows make 150 the last row, where Enter in column 8 steps back to column 7 and leaves the
  // table without focus.
  constexpr int kRows = 151;
  constexpr Case kCases[] = {
      {CommitKey::Enter, 10, 8, 11, 1, true},  {CommitKey::Tab, 4, 3, 4, 4, true},
      {CommitKey::Right, 4, 7, 4, 8, true},    {CommitKey::Enter, 150, 8, 150, 7, false},
      {CommitKey::Up, 5, 2, 4, 2, true},       {CommitKey::Up, 1, 2, 1, 2, true},
      {CommitKey::Up, 0, 7, 1, 7, true},       {CommitKey::Down, 5, 2, 6, 2, true},
      {CommitKey::Down, 150, 2, 150, 2, true}, {CommitKey::Enter, 0, 7, 0, 8, true},
  };
  for (const Case& c : kCases) {
    const CellMove move = MoveAfterCommit(c.key, c.row, c.col, c.row, kRows);
    EXPECT_EQ(move.selection.row, c.new_row) << c.row << "," << c.col;
    EXPECT_EQ(move.selection.col, c.new_col) << c.row << "," << c.col;
    EXPECT_EQ(move.selection.col_sel, c.new_col);
    EXPECT_EQ(move.focus_table, c.focus);
  }
  // A selection from row 3 to 6 collapses on Down: the corner follows the current cell to row 4.
  EXPECT_EQ(MoveAfterCommit(CommitKey::Down, 3, 5, 6, kRows).selection.row_sel, 4);
}

} // namespace
} // namespace tessaly
