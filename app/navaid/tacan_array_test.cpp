/*
 * Checks the TACAN grid rules and the .tdu reading and writing against real files and small tables
 * of cases. The file tests share a fixture that gives them a scratch folder, and two of them also
 * read samples by a path relative to the working directory, so the tests must be started where
 * testdata is found. Cell texts depend on the numeric locale, so tests that format numbers from
 * cell texts set one for their own scope.
 */
#include "navaid/tacan_array.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps the carriage returns, so a comparison covers the line endings too.
std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The folder is made and removed around each test; the process id in its name keeps test processes
// running at the same time apart.
class TacanArrayFileTest : public ::testing::Test {
protected:
  TacanArrayFileTest()
      : folder_(fs::temp_directory_path() / ("tacan_array_" + std::to_string(::getpid()))) {
    fs::create_directories(folder_);
  }
  ~TacanArrayFileTest() override { fs::remove_all(folder_); }
  fs::path folder_;
};

TEST_F(TacanArrayFileTest, EmptyGridWritesTheNewArrayFile) {
  ASSERT_FALSE(WriteTacanArrayFile(folder_ / "T1.tdu", TacanGrid{}));
  EXPECT_EQ(Bytes(folder_ / "T1.tdu"), Bytes("testdata/tacan_new_T1.tdu"));
}

TEST_F(TacanArrayFileTest, RowRoundTripsUnderPointAndCommaLocales) {
  struct Case {
    NumericLocale locale;
    TacanElementCells row;
  };
  const Case kCases[] = {
      {ScopedNumericLocale::Point(), {"1.000", "0.000", "0.000", "0.500", "1.0000", "90.000"}},
      {ScopedNumericLocale::Comma(), {"1,000", "-0,250", "0,000", "0,500", "0,7500", "-90,000"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.row[0]);
    ScopedNumericLocale locale(c.locale);
    TacanGrid grid;
    grid[0] = c.row;
    ASSERT_FALSE(WriteTacanArrayFile(folder_ / "R.tdu", grid));
    const TacanFileRead read = ReadTacanArrayFile(folder_ / "R.tdu");
    EXPECT_FALSE(read.error);
    ASSERT_EQ(read.rows.size(), kTacanElements);
    EXPECT_EQ(read.rows[0], c.row);
  }
  // R.tdu still holds the comma case, the last one of the loop. Three header lines come first, so
  // the fourth getline gives element 1, with its carriage return left on because getline removes
  // just the newline.
  std::ifstream in(folder_ / "R.tdu", std::ios::binary);
  std::string line;
  for (int i = 0; i < 4; ++i)
    std::getline(in, line);
  EXPECT_EQ(line, "          1,000         -0,250          0,000          0,500         0,7500"
                  "        -90,000\r");
}

TEST_F(TacanArrayFileTest, CountFiveFillsFiveRowsAndFailuresNameTheFile) {
  const TacanFileRead five = ReadTacanArrayFile("testdata/tacan_five_elements.tdu");
  EXPECT_FALSE(five.error);
  ASSERT_EQ(five.rows.size(), 5u);
  EXPECT_EQ(five.rows[4][5], "90.000");

  const TacanFileRead missing = ReadTacanArrayFile(folder_ / "none.tdu");
  ASSERT_TRUE(missing.error);
  EXPECT_NE(missing.error->find("none.tdu"), std::string::npos);

  // A count of 8 is one above the seven elements of the grid, so reading must stop at the count
  // line.
  std::ofstream(folder_ / "eight.tdu", std::ios::binary)
      << "CM  eight.tdu\r\nAR  TACAN Array\r\n     8    wavelengths    mag    deg\r\n";
  const TacanFileRead eight = ReadTacanArrayFile(folder_ / "eight.tdu");
  ASSERT_TRUE(eight.error);
  EXPECT_NE(eight.error->find("eight.tdu"), std::string::npos);
}

TEST_F(TacanArrayFileTest, CellTooWideForItsFieldWritesNothing) {
  TacanGrid grid;
  // Sixteen characters, too many for a field of 15; indices 2 and 3 are reported counting from 1,
  // as element 3, column 4.
  grid[2][3] = "123456789012.000";
  const std::optional<std::string> error = WriteTacanArrayFile(folder_ / "W.tdu", grid);
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("Element 3, column 4"), std::string::npos);
  EXPECT_FALSE(fs::exists(folder_ / "W.tdu"));
}

TEST(TacanArrayTest, NormalizingDividesByTheLargestMagnitude) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // The largest is 4, so 2 becomes 0.5000 and 3 becomes 0.7500, while the empty cells count as 0.
  const auto normalized = NormalizeMagnitudes({"2", "1", "", "0.5", "4", "", "3"});
  ASSERT_TRUE(normalized);
  EXPECT_EQ(*normalized,
            (std::array<std::string, kTacanElements>{"0.5000", "0.2500", "0.0000", "0.1250",
                                                     "1.0000", "0.0000", "0.7500"}));
  EXPECT_FALSE(NormalizeMagnitudes({"", "0", "", "", "", "", ""}));
  // A largest magnitude below zero would flip every sign.
  EXPECT_FALSE(NormalizeMagnitudes({"-2", "-1", "", "", "", "", "0"}));
}

TEST(TacanArrayTest, TypedAndClickedCellsCommitAsNumbers) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* text;
    int column;
    std::optional<std::string> expected;
  };
  const Case kCases[] = {
      {"1,5", 1, "1.500"},       {"0.25", 5, "0.2500"},      {"", 6, "0.000"},
      {"N45", 1, std::nullopt},  {"12'30", 2, std::nullopt}, {"1-2", 3, std::nullopt},
      {"east", 1, std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(CommitTypedCell(c.text, c.column), c.expected);
  }
  // One metre is about 3.2808 feet, which rounds to 3.281, so display unit 0 stands for feet in
  // this call.
  EXPECT_EQ(CommitClickedCell("1m", 1, 0), "3.281");
  EXPECT_EQ(CommitClickedCell("", 5, 0), "0.0000");
  EXPECT_EQ(CommitClickedCell("x", 5, 0), std::nullopt);
}

TEST(TacanArrayTest, CommitKeysMoveTheEdit) {
  struct Case {
    TacanCell from;
    TacanEditKey key;
    TacanCell to;
    bool ends;
  };
  const Case kCases[] = {
      {{1, 1}, TacanEditKey::Enter, {1, 2}, false}, {{3, 6}, TacanEditKey::Tab, {4, 1}, false},
      {{7, 6}, TacanEditKey::Enter, {7, 5}, true},  {{7, 6}, TacanEditKey::Right, {7, 5}, true},
      {{1, 3}, TacanEditKey::Up, {1, 3}, false},    {{7, 3}, TacanEditKey::Down, {7, 3}, false},
      {{4, 2}, TacanEditKey::Up, {3, 2}, false},
  };
  for (const Case& c : kCases) {
    // Row 3, column 6 shows up as 36 in a failure message.
    SCOPED_TRACE(c.from.row * 10 + c.from.column);
    const TacanMove move = MoveAfterCommit(c.from, c.key);
    EXPECT_EQ(move.cell, c.to);
    EXPECT_EQ(move.ends, c.ends);
  }
}

} // namespace
} // namespace tessaly
