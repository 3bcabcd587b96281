/*
 * Checks the table backup, the crash marker and the site file by way of real files in a scratch
 * folder. A test fills a table or writes a file by hand, runs the save or load under test, and
 * compares the cells or the raw bytes, line ends included. The folder is made anew for each test
 * and removed after it, so no test sees another's files.
 */
#include "scatterers/scat_grid_backup.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "common/text_lines.h"
#include "scatterers/scat_editor_site_file.h"
#include "scatterers/scat_editor_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

const fs::path kTestData = SCATTERERS_TESTDATA;
// Also used for the VOR and TACAN round trip below: the backup routines take the column count as
// given and do not derive it from the kind.
constexpr int kIlsPlateColumns = 11;

using testing::EditorTable;

class ScratchFolderTest : public ::testing::Test {
protected:
  // The process id and the test name keep runs side by side out of each other's folder. Removing
  // the folder first clears what an earlier process with the same id may have left.
  ScratchFolderTest() {
    scratch_ = fs::temp_directory_path() /
               ("scat_editor_scratch_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(scratch_);
    fs::create_directories(scratch_);
  }
  ~ScratchFolderTest() override { fs::remove_all(scratch_); }

  std::string Bytes(const fs::path& path) { return ReadWholeFile(path).value_or("<none>"); }

  // The rows cover an empty field in the middle, an empty last field and quotes inside a text. Row
  // 4 stays empty and ends the list, so row 5 must not reach the backup unless a test fills row 4.
  void FillThreeRows(EditorTable& table) {
    table.Row(1, {"add", "ft", "steel", "10", "20", "30", "40", "0", "15", "0", "Hangar north"});
    table.Row(2, {"sub", "m", "concrete", "1.5", "", "3.5", "4.5", "0", "5", "2", ""});
    table.Row(3, {"add", "in", "glass", "-7", "8", "-9", "10", "1", "2", "0", "Door \"B\" west"});
    table.Row(5, {"add", "ft", "steel", "1", "1", "1", "1"}); // below the list's end
  }

  fs::path scratch_;
};

using ScatGridBackupTest = ScratchFolderTest;
using SiteFileTest = ScratchFolderTest;

TEST_F(ScatGridBackupTest, ThreeRowsWriteTheFixtureBytes) {
  EditorTable table;
  FillThreeRows(table);
  ASSERT_EQ(SaveScatGridBackup(scratch_, 0, table.Access(), kIlsPlateColumns), "");
  EXPECT_EQ(Bytes(scratch_ / "ScatGridBak.txt"), Bytes(kTestData / "scateditor_backup_3rows.txt"));
  // A save for kind 0 must leave the other family's file alone.
  EXPECT_FALSE(fs::exists(scratch_ / "VScatGridBak.txt"));
}

TEST_F(ScatGridBackupTest, FileFollowsTheNavaidKind) {
  for (auto [kind, name] : std::vector<std::pair<uint8_t, const char*>>{{0, "ScatGridBak.txt"},
                                                                        {1, "ScatGridBak.txt"},
                                                                        {2, "VScatGridBak.txt"},
                                                                        {3, "VScatGridBak.txt"},
                                                                        {4, "ScatGridBak.txt"}})
    EXPECT_EQ(ScatGridBackupPath(scratch_, kind).filename(), name) << int(kind);
}

TEST_F(ScatGridBackupTest, EmptyListKeepsTheLastBackup) {
  WriteTextLines(scratch_ / "ScatGridBak.txt", {"\"earlier\""});
  EditorTable table;
  table.Row(2, {"add", "ft"}); // row 1 empty: the list is empty
  // The result is empty both after a write and when there was nothing to write, so only the bytes
  // below show that the old file stayed.
  EXPECT_EQ(SaveScatGridBackup(scratch_, 0, table.Access(), kIlsPlateColumns), "");
  EXPECT_EQ(Bytes(scratch_ / "ScatGridBak.txt"), "\"earlier\"\r\n");
}

TEST_F(ScatGridBackupTest, AFullTableWritesAHundredLines) {
  EditorTable table;
  // One row more than the limit of 100, with only column 1 filled.
  for (int row = 1; row <= 101; ++row)
    table.Row(row, {std::to_string(row)});
  const auto lines = ComposeScatGridBackup(table.Access(), 9);
  ASSERT_EQ(lines.size(), 100u);
  // Index 99 is row 100; its eight unset columns still appear as empty quotes.
  EXPECT_EQ(lines[99], "\"100\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"\t\"\"");
}

TEST_F(ScatGridBackupTest, QuotesAndLongRowsSurviveSaveAndRestore) {
  EditorTable table;
  FillThreeRows(table);
  const std::string long_comment(300, 'c');
  table.Row(4, {"sub", "ft", "wood", "1", "2", "3", "4", "5", "6", "7", long_comment});
  // With row 4 filled, row 5 would join the list; emptying its column 1 ends the list at row 4
  // again.
  table.Cell(5, 1).clear();
  ASSERT_EQ(SaveScatGridBackup(scratch_, 2, table.Access(), kIlsPlateColumns), "");

  EditorTable restored;
  LoadScatGridBackup(scratch_, 3, restored.Access(), kIlsPlateColumns); // TACAN shares it
  for (int row = 1; row <= 4; ++row)
    for (int col = 1; col <= kIlsPlateColumns; ++col)
      EXPECT_EQ(restored.Cell(row, col), table.Cell(row, col)) << row << "," << col;
  EXPECT_EQ(restored.Cell(3, 11), "Door \"B\" west");
  EXPECT_EQ(restored.Cell(4, 11), long_comment);
}

TEST_F(ScatGridBackupTest, RestoreWritesOnlyWhatTheBackupHolds) {
  // Three shapes of line: an empty second field, only two fields, and a full set of three. Rows 1
  // and 2 of the table hold texts in the places these lines do not fill, and row 4 lies past the
  // last line.
  WriteTextLines(scratch_ / "ScatGridBak.txt",
                 {"\"add\"\t\"\"\t\"steel\"", "\"sub\"\t\"m\"", "\"add\"\t\"ft\"\t\"wood\""});
  EditorTable table;
  table.Row(1, {"old", "keep", "old", "col4"});
  table.Row(2, {"old", "old", "short line leaves me"});
  table.Row(4, {"below", "the", "backup"});
  LoadScatGridBackup(scratch_, 0, table.Access(), kIlsPlateColumns);
  EXPECT_EQ(table.Cell(1, 1), "add");
  EXPECT_EQ(table.Cell(1, 2), "keep"); // empty field
  EXPECT_EQ(table.Cell(1, 3), "steel");
  EXPECT_EQ(table.Cell(1, 4), "col4"); // past the line's fields
  EXPECT_EQ(table.Cell(2, 2), "m");
  EXPECT_EQ(table.Cell(2, 3), "short line leaves me");
  EXPECT_EQ(table.Cell(3, 3), "wood");
  EXPECT_EQ(table.Cell(4, 1), "below");
}

TEST_F(ScatGridBackupTest, MissingBackupAndExtraLinesChangeNothingBeyondTheTable) {
  EditorTable table;
  table.Row(1, {"mine"});
  LoadScatGridBackup(scratch_, 0, table.Access(), kIlsPlateColumns);
  EXPECT_EQ(table.Cell(1, 1), "mine");

  // One line too many for the table: index 99 lands in row 100 and index 100 is dropped, so row
  // 101 stays empty.
  std::vector<std::string> lines(101, "\"r\"");
  RestoreScatGridBackup(lines, table.Access(), 1);
  EXPECT_EQ(table.Cell(100, 1), "r");
  EXPECT_EQ(table.Cell(101, 1), "");
}

TEST_F(ScatGridBackupTest, CrashMarkerLifecycle) {
  ASSERT_TRUE(CreateCrashMarker(scratch_));
  EXPECT_EQ(Bytes(scratch_ / "CrashCheck.txt"), "CrashCheck\r\n");
  RemoveCrashMarker(scratch_);
  EXPECT_FALSE(fs::exists(scratch_ / "CrashCheck.txt"));
  RemoveCrashMarker(scratch_); // nothing to remove
}

TEST_F(SiteFileTest, WritesThirteenLinesAndReadsThemBack) {
  // The blanks around the first box must be gone from the file, while the blanks inside the fifth
  // and sixth stay.
  std::array<std::string, 12> boxes{" 38.50 ", "-77.25", "38.6", "-77.3", "N38 30 15", "W77 1 2",
                                    "12.5",    "-10.00", "1",    "1.00",  "2",         "3.00"};
  // The flag becomes the thirteenth line, "True" or "False", after the twelve boxes.
  ASSERT_EQ(WriteSiteFile(scratch_, boxes, true), "");
  EXPECT_EQ(Bytes(scratch_ / "PlateScat.temp"),
            "38.50\r\n-77.25\r\n38.6\r\n-77.3\r\nN38 30 15\r\nW77 1 2\r\n12.5\r\n-10.00\r\n1\r\n"
            "1.00\r\n2\r\n3.00\r\nTrue\r\n");
  const auto read = ReadSiteFile(scratch_);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->boxes[0], "38.50");
  EXPECT_EQ(read->boxes[11], "3.00");
  EXPECT_EQ(read->relation_line, "True");

  ASSERT_EQ(WriteSiteFile(scratch_, boxes, false), "");
  EXPECT_EQ(ReadSiteFile(scratch_)->relation_line, "False");
}

TEST_F(SiteFileTest, ShortEmptyAndMissingFiles) {
  EXPECT_EQ(ReadSiteFile(scratch_), std::nullopt);

  WriteTextLines(scratch_ / "PlateScat.temp", {"1", "2", "3", "4", " 5.5 "});
  const auto short_file = ReadSiteFile(scratch_);
  ASSERT_TRUE(short_file);
  EXPECT_EQ(short_file->boxes[3], "4");
  // The file has five lines, so boxes 4 to 11 all repeat the last one with its blanks trimmed. The
  // relation line repeats it too, but keeps the blanks.
  for (std::size_t i = 4; i < 12; ++i)
    EXPECT_EQ(short_file->boxes[i], "5.5") << i;
  EXPECT_EQ(short_file->relation_line, " 5.5 ");

  // A file without lines still gives a result, with empty texts; only a missing file gives
  // nullopt.
  WriteTextLines(scratch_ / "PlateScat.temp", {});
  const auto empty_file = ReadSiteFile(scratch_);
  ASSERT_TRUE(empty_file);
  EXPECT_EQ(empty_file->boxes[0], "");
  EXPECT_EQ(empty_file->relation_line, "");
}

} // namespace
} // namespace tessaly
