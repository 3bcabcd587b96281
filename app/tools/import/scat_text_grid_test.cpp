/*
 * Checks the plate grid along its path: list lines read into rows, rows checked and written as
 * .PSC card files, and the moves of the cell editor on Enter. The reading, checking and editor
 * tests work on values in memory, while the writing tests share a fixture that gives them a folder
 * under the temporary directory. Rows are built with Row, and written files are compared byte for
 * byte through Bytes. The two tests that set a numeric locale do so first, so that their decimals
 * are read and written with a point on any machine.
 */
#include "tools/import/scat_text_grid.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// A file that cannot be read gives "<missing>", so a failed comparison shows readable text.
std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<missing>"); }

// Cells not given stay empty strings, as after a short list line. The list may hold at most nine
// cells, since each is stored by index into the fixed array.
TextGridRow Row(std::initializer_list<std::string> cells) {
  TextGridRow row;
  std::size_t i = 0;
  for (const std::string& cell : cells)
    row[i++] = cell;
  return row;
}

TEST(ScatTextGridReadTest, EachLineFillsTheFieldsItHolds) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const std::vector<std::string> lines = {"Name,X1,Y1,X2,Y2,Base,Height,Tilt,Comment",
                                          "B1,10,20,30,40,0,25,5,north side", "B2,1,,2,3",
                                          "B3,1,2,3,4,5,6,7,c,extra"};
  // Start row 2 leaves out the title line, so four lines give three rows.
  auto read = ReadTextGridRows(lines, 2, ",");
  ASSERT_EQ(read.rows.size(), 3u);
  EXPECT_EQ(read.rows[0],
            Row({"B1", "10.00", "20.00", "30.00", "40.00", "0.00", "25.00", "5.00", "north side"}));
  // The empty field is skipped; the cells past the line's own fields stay empty.
  EXPECT_EQ(read.rows[1], Row({"B2", "1.00", "2.00", "3.00"}));
  // B3 has ten fields for nine columns: the last cell takes "c" and all that follows it, delimiter
  // included.
  EXPECT_EQ(read.rows[2][8], "c,extra");
  EXPECT_EQ(read.lines_not_taken, 0);

  // A first line of five fields takes nothing from the lines after it: their height, tilt and
  // comment are kept. A field that is not a number stays as read.
  read = ReadTextGridRows({"A,1,2,3,4", "B,x,2,3,4,5,6", "C,1,2,3,4,0,30,5,north side"}, 1, ",");
  EXPECT_EQ(read.rows[0], Row({"A", "1.00", "2.00", "3.00", "4.00"}));
  EXPECT_EQ(read.rows[1], Row({"B", "x", "2.00", "3.00", "4.00", "5.00", "6.00"}));
  EXPECT_EQ(read.rows[2],
            Row({"C", "1.00", "2.00", "3.00", "4.00", "0.00", "30.00", "5.00", "north side"}));
  // Blank-delimited, the comment keeps its words.
  read = ReadTextGridRows({"W 0 0 100 0 0 30 5 north side"}, 1, " ");
  // The first eight words fill Name to Tilt; from the ninth field on a blank no longer separates.
  EXPECT_EQ(read.rows[0][7], "5.00");
  EXPECT_EQ(read.rows[0][8], "north side");

  // Start rows count from 1. With two lines, 0, 3 and -1 lie outside the list and give no rows
  // instead of being moved to the nearest line.
  for (int start : {0, 3, -1})
    EXPECT_TRUE(ReadTextGridRows({"A,1", "B,2"}, start, ",").rows.empty());
}

// A row is checked as a plate before anything is written: the ends and the height are never
// taken as 0 from an empty cell, and a plate without length or height is refused by its row
// and name. An empty Gnd Elev or Tilt is 0.
TEST(ScatTextGridWriteCheckTest, RowsThatMakeNoPlateAreNamed) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const std::string again = " Correct the row and press Go again; nothing was written.";
  struct Case {
    TextGridRow row;
    std::string problem; // "" for a row that is written
  };
  const Case cases[] = {
      {Row({"W", "0", "0", "100", "0", "0", "30", "5", "north"}), ""},
      {Row({"W", "0", "0", "100", "0", "", "30"}), ""},
      // A list line with four numbers: its elevation and height cells stay empty.
      {Row({"W", "0", "0", "100", "0"}), "Row 2 (W): Height is empty; it takes a number." + again},
      {Row({"W", "0", "0", "100", "", "", ""}),
       "Row 2 (W): Y2 is empty; it takes a number." + again},
      {Row({"W", "0", "0", "100", "0", "0", "0"}),
       "Row 2 (W): the height is 0, so the plate has no area and cannot scatter. Enter its "
       "height." +
           again},
      {Row({"W", "0", "0", "100", "0", "0", "-30"}),
       "Row 2 (W): the height is below 0. Enter the height upward from the base elevation." +
           again},
      {Row({"W", "5", "5", "5", "5", "0", "30"}),
       "Row 2 (W): both ends are the same point, so the plate has no length and cannot scatter." +
           again},
      {Row({"W", "0", "abc", "100", "0", "0", "9"}),
       "Row 2 (W): Y1 holds \"abc\", which is not a number." + again},
      {Row({"..", "0", "0", "100", "0", "0", "9"}),
       "Row 2 (..): the name cannot be a file name (it is . or .., or holds a / or \\)." + again},
  };
  const TextGridRow good = Row({"OK", "0", "0", "10", "0", "0", "9"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.problem);
    // The case row stands second, which is why the messages say "Row 2". The last row has no name
    // and ends the list, so the "x" in its X1 cell is not reported.
    EXPECT_EQ(TextGridRowsProblem({good, c.row, Row({"", "x"})}), c.problem);
  }
}

TEST(ScatTextGridReadTest, LinesBeyondTheLimitsAreCounted) {
  std::vector<std::string> lines(600, "A 1 2 3 4");
  // From row 1 the limit of 100 rows is met first: 100 of the 600 lines are taken and 500 are
  // counted as left.
  auto read = ReadTextGridRows(lines, 1, " ");
  EXPECT_EQ(read.rows.size(), 100u);
  EXPECT_EQ(read.lines_not_taken, 500);
  read = ReadTextGridRows(lines, 450, " ");
  EXPECT_EQ(read.rows.size(), 51u);
  EXPECT_EQ(read.lines_not_taken, 100);

  struct Case {
    const char* text;
    int start;
  };
  // "2.5" is no whole number and falls back to 1. "-1" is whole and passes unchanged; a start row
  // like that then yields no rows when the list is read.
  for (const Case& c : {Case{"2", 2}, Case{" 3 ", 3}, Case{"2.5", 1}, Case{"two", 1}, Case{"", 1},
                        Case{"-1", -1}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TextGridStartRow(c.text), c.start);
  }
}

// Gives each writing test an empty folder named after the test, so that they do not see each
// other's files, and removes it afterwards.
class ScatTextGridWriteTest : public ::testing::Test {
protected:
  ScatTextGridWriteTest()
      : folder_(fs::temp_directory_path() /
                (std::string("import_text_grid_") +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    // An aborted run may have left files here, and these would turn a "new" file into a replaced
    // one.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  ~ScatTextGridWriteTest() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(ScatTextGridWriteTest, RunsOfANameShareOneFile) {
  const std::vector<TextGridRow> rows = {
      Row({"B1", "10.00", "20.00", "30.00", "40.00", "0.00", "25.00", "5.00", "north side"}),
      Row({" B1 ", "1", "2", "3", "4", "", "6", "", ""}),
      Row({"B2", "1", "2", "3", "4", "5", "6", "7", "a comment of twenty"}),
  };
  // The name " B1 " is trimmed and so continues the run of B1: three rows make two files, the
  // first with two plates.
  const auto result = WriteTextGridFiles(folder_, rows, 'f');
  EXPECT_TRUE(result.complete);
  EXPECT_EQ(Bytes(folder_ / "B1.PSC"), Bytes("testdata/B1.PSC.expected"));
  ASSERT_EQ(result.written.size(), 2u);
  EXPECT_EQ(WrittenFilesMessage(folder_, result.written),
            "Written into " + folder_.string() +
                ":\r\n    B1.PSC: new, 2 plates\r\n    B2.PSC: new, 1 plate\r\n");
  // The 19 characters of the comment are cut to 15 on the SP line, and each of the seven values is
  // right-aligned in six columns.
  EXPECT_EQ(Bytes(folder_ / "B2.PSC"), "CM  B2.PSC        B2\r\n"
                                       "SP     a comment of tw\r\n"
                                       "    f    0    1    0\r\n"
                                       "     1     2     3     4     5     6     7\r\n");
}

TEST_F(ScatTextGridWriteTest, ANameThatComesBackKeepsBothRuns) {
  const std::vector<TextGridRow> rows = {Row({"B1", "1", "1", "1", "1", "1", "1", "1", "first"}),
                                         Row({"B2", "2", "2", "2", "2", "2", "2", "2", "x"}),
                                         Row({"B1", "3", "3", "3", "3", "3", "3", "3", "third"})};
  std::ofstream(folder_ / "B1.PSC") << "old file";
  // Both ends of each of these plates are the same point, yet the rows are written:
  // TextGridRowsProblem is a separate check that the caller has to make before writing.
  EXPECT_TRUE(WriteTextGridFiles(folder_, rows, 'm').complete);
  const std::string b1 = Bytes(folder_ / "B1.PSC");
  EXPECT_EQ(b1.find("old file"), std::string::npos);
  EXPECT_NE(b1.find("SP     first\r\n    m    0    1    0\r\n"), std::string::npos);
  EXPECT_NE(b1.find("SP     third\r\n"), std::string::npos);
  // The search starts at 1 to pass the CM line that opens the file. A second one would mean that
  // the later run of B1 had brought its own header.
  EXPECT_EQ(b1.find("CM", 1), std::string::npos);
  EXPECT_NE(TextGridCard(rows[0], 'n', false).find("    n    0    1    0"), std::string::npos);
}

TEST_F(ScatTextGridWriteTest, EmptyNamesEndTheListAndUnsafeNamesWriteNothing) {
  std::vector<TextGridRow> rows = {Row({"", "1"}), Row({"B1", "1"})};
  auto result = WriteTextGridFiles(folder_, rows, 'f');
  // An empty name in the first row ends the list at once. Nothing to write counts as complete, and
  // the B1 row below it is not reached.
  EXPECT_TRUE(result.complete);
  EXPECT_TRUE(fs::is_empty(folder_));

  // A NUL byte would cut the file name: "N<NUL>" and "N<NUL>1" both wrote the file "N".
  for (const std::string& name : {std::string("../evil"), std::string(".."), std::string("."),
                                  std::string("a\\b"), std::string("N\0", 2)}) {
    SCOPED_TRACE(name);
    // The bad name stands between two good ones. A.PSC must be absent as well, which shows that
    // the names are checked before the first file is written.
    rows = {Row({"A", "1"}), Row({name, "1"}), Row({"C", "1"})};
    result = WriteTextGridFiles(folder_, rows, 'f');
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(result.error,
              "Row 2: the name \"" + name + "\" cannot be a file name. Nothing was written.");
    EXPECT_TRUE(result.written.empty());
    EXPECT_FALSE(fs::exists(folder_ / "A.PSC"));
    EXPECT_FALSE(fs::exists(folder_ / "C.PSC"));
    EXPECT_FALSE(fs::exists(folder_.parent_path() / "evil.PSC"));
    EXPECT_FALSE(fs::exists(folder_ / "N"));
  }
  // The target folder is not created on demand; a folder that does not exist is reported as an
  // error.
  result = WriteTextGridFiles(folder_ / "missing", {Row({"A", "1"})}, 'f');
  EXPECT_FALSE(result.complete);
  EXPECT_NE(result.error.find("Could not write"), std::string::npos);
}

TEST(ScatTextGridEditorTest, EnterMovesRightThenToTheNextRowsName) {
  struct Case {
    int row, column, next_row, next_column;
  };
  for (const Case& c : {Case{1, 0, 1, 1}, Case{1, 6, 1, 7}, Case{1, 7, 2, 0}, Case{1, 8, 2, 0},
                        Case{100, 7, 100, 0}, Case{100, 8, 100, 0}}) {
    // Row and column make one number for the trace, such as 17 for row 1, column 7.
    SCOPED_TRACE(c.row * 10 + c.column);
    EXPECT_EQ(TextGridCellAfterEnter(c.row, c.column), std::make_pair(c.next_row, c.next_column));
  }
}

} // namespace
} // namespace tessaly
