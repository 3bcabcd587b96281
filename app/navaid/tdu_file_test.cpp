/*
 * Checks the .tdu layout and its parser on lines in memory, with no file involved. Formatted lines
 * are compared character by character and then parsed back, and faults are checked for the
 * position they report.
 */
#include "navaid/tdu_file.h"

#include <gtest/gtest.h>

namespace tessaly {
namespace {

TEST(TduFileTest, WritesSevenRowsOfFifteenCharacterFields) {
  // Default-initialised, every cell an empty string: clang 14 crashes on the value-initialised
  // form of this nested array of strings.
  std::array<TacanElementCells, kTacanElements> rows;
  rows[0] = {"1.000", "0.000", "0.000", "0.500", "1.0000", "90.000"};
  auto formatted = FormatTduFile(" T1 ", rows);
  ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(formatted));
  const auto& lines = std::get<std::vector<std::string>>(formatted);
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[0], "CM  T1.tdu");
  EXPECT_EQ(lines[1], "AR  TACAN Array");
  EXPECT_EQ(lines[2], "     7    wavelengths    mag    deg");
  // Cells of five characters get ten blanks in front and cells of six get nine, so each field is
  // 15 wide.
  EXPECT_EQ(lines[3], std::string(10, ' ') + "1.000" + std::string(10, ' ') + "0.000" +
                          std::string(10, ' ') + "0.000" + std::string(10, ' ') + "0.500" +
                          std::string(9, ' ') + "1.0000" + std::string(9, ' ') + "90.000");
  // Empty cells add no padding, so a row without content is an empty line that still counts as
  // element 7.
  EXPECT_EQ(lines[9], "");

  const TduRead read = ParseTduFile(lines);
  EXPECT_FALSE(read.fault);
  ASSERT_EQ(read.rows.size(), 7u);
  EXPECT_EQ(read.rows[0], rows[0]);
  EXPECT_EQ(read.rows[6], TacanElementCells{});
}

TEST(TduFileTest, AWideCellIsReportedNotCut) {
  // Default-initialised, every cell an empty string: clang 14 crashes on the value-initialised
  // form of this nested array of strings.
  std::array<TacanElementCells, kTacanElements> rows;
  // This text has 16 characters, one more than the field; indices 2 and 4 come back as row 3,
  // column 5.
  rows[2][4] = "123456789.012345";
  auto formatted = FormatTduFile("T", rows);
  ASSERT_TRUE(std::holds_alternative<TduCellFault>(formatted));
  EXPECT_EQ(std::get<TduCellFault>(formatted).row, 3);
  EXPECT_EQ(std::get<TduCellFault>(formatted).column, 5);
}

TEST(TduFileTest, ReadsTheCountOfRowsAndStopsWhereTheFileDoes) {
  const std::string row = "  1.0  2.0  3.0  0.5  1.0  45.0";
  TduRead read = ParseTduFile(
      {"CM  T.tdu", "AR  TACAN Array", "  5 wavelengths mag deg", row, row, row, row, row});
  EXPECT_FALSE(read.fault);
  EXPECT_EQ(read.rows.size(), 5u);
  EXPECT_EQ(read.rows[4][5], "45.0");

  read = ParseTduFile({"CM  T.tdu", "AR  TACAN Array", "  3", row});
  ASSERT_TRUE(read.fault);
  EXPECT_EQ(read.fault->line, 5u);
  EXPECT_EQ(read.rows.size(), 1u);

  read = ParseTduFile({"CM  T.tdu", "AR  TACAN Array", "  8"});
  ASSERT_TRUE(read.fault);
  EXPECT_EQ(read.fault->line, 3u);
}

} // namespace
} // namespace tessaly
