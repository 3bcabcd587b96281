/*
 * Checks the kind codes, the file lookup, the head of scatterer files and the scans over the
 * table, all without a window. The file tests write real files into a temporary folder that the
 * fixture makes and removes; the scan tests fill a MemoryScatTable and pass its cell access to the
 * functions. Where a test loops over cases, SCOPED_TRACE names the one that failed.
 */
#include "scatterers/scatterer_row.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "scatterers/scat_table_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::MemoryScatTable;

// Blanks and lower case are mixed into the cells, so "P " and " vw" also check the trimming and
// upper-casing.
TEST(ScatKindCodeTest, CodesNameTheirFamilyExtensionAndEditorCode) {
  struct Case {
    const char* cell;
    ScatFamily family;
    const char* extension;
    const char* editor_code;
  };
  const Case cases[] = {
      {"P ", ScatFamily::Ils, ".psc", "IP"}, {"IP", ScatFamily::Ils, ".psc", "IP"},
      {"sp", ScatFamily::Ils, ".psc", "SP"}, {"W ", ScatFamily::Ils, ".wsc", "IW"},
      {"IW", ScatFamily::Ils, ".wsc", "IW"}, {"SW", ScatFamily::Ils, ".wsc", "SW"},
      {"VP", ScatFamily::Vor, ".psc", "VP"}, {" vw", ScatFamily::Vor, ".wsc", "VW"},
      {"VC", ScatFamily::Vor, ".csc", "VC"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const std::optional<ScatKindCode> kind = KindOfCode(c.cell);
    ASSERT_TRUE(kind.has_value());
    EXPECT_EQ(kind->family, c.family);
    EXPECT_EQ(kind->extension, c.extension);
    EXPECT_EQ(kind->editor_code, c.editor_code);
  }
  // The whole code has to match: "V" is only the start of one, and "IPX" only begins with one.
  for (const char* none : {"", "_", "V", "XP", "IPX"}) {
    SCOPED_TRACE(none);
    EXPECT_FALSE(KindOfCode(none).has_value());
  }
}

class ScatFolderTest : public ::testing::Test {
protected:
  ScatFolderTest()
      : folder_(fs::temp_directory_path() /
                ("scat_row_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::create_directories(folder_);
  }
  ~ScatFolderTest() override { fs::remove_all(folder_); }
  // Binary mode writes the line ends exactly as the case gives them.
  fs::path Write(const std::string& name, const std::string& bytes) {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return folder_ / name;
  }
  fs::path folder_;
};

TEST_F(ScatFolderTest, RowFileIsFoundIgnoringCase) {
  Write("HANGAR.PSC", "CM  hangar.psc\r\n");
  ScattererRow row;
  row.kind = "IP";
  // The padding is trimmed before the extension is added, and the lower-case name still finds
  // HANGAR.PSC.
  row.name = "hangar                        ";
  EXPECT_EQ(ScattererRowFile(folder_, row), folder_ / "HANGAR.PSC");
  row.kind = "VC"; // a file not there keeps the name asked for
  EXPECT_EQ(ScattererRowFile(folder_, row), folder_ / "hangar.csc");
  row.kind = "";
  EXPECT_FALSE(ScattererRowFile(folder_, row).has_value());
  row.kind = "IP";
  row.name = "   ";
  EXPECT_FALSE(ScattererRowFile(folder_, row).has_value());
}

TEST_F(ScatFolderTest, FileHeadsGiveUnitsAndComment) {
  struct Case {
    const char* bytes;
    int units;
    const char* comment;
  };
  // In the first case characters 5 to 40 are two blanks and 34 of text, so the comment breaks off
  // at "edg". In the second the capital M gives 0, and a second line of four characters has no
  // comment. The third has bare line feeds, the fourth no second line.
  const Case cases[] = {
      {"CM  wall.psc       m \r\nSP    North wall of the hangar, roof edge excluded\r\n", 1,
       "North wall of the hangar, roof edg"},
      {"CM  wall.psc M\r\nSP  \r\n", 0, "(none)"},
      {"VP.1 n\nxx  tower\n", 2, "tower"},
      {"header f\r\n", 0, "(none)"},
      {"", 0, "(none)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const fs::path path = Write("head.psc", c.bytes);
    EXPECT_EQ(GetScatFileUnits(path), c.units);
    EXPECT_EQ(GetScatFileComment(path), c.comment);
  }
  EXPECT_EQ(GetScatFileUnits(""), 0);
  EXPECT_EQ(GetScatFileUnits(folder_ / "missing.psc"), 0);
  EXPECT_EQ(GetScatFileComment(folder_ / "missing.psc"), "(none)");
  EXPECT_EQ(GetScatFileUnits(folder_), 0); // a folder is no scatterer file
  EXPECT_EQ(GetScatFileComment(folder_), "(none)");
}

// The list ends at the first empty Scatterer cell; the count also at the first empty kind.
TEST(ScatTableScanTest, UseFlagsAndCountFollowTheEndOfTheList) {
  struct Case {
    const char* name;
    std::vector<ScattererRow> rows; // from row 1
    int rows_in_table;
    std::vector<uint8_t> flags; // rows 1 to flags.size()
    int count;
  };
  // In the second case "x" is used but " X" and "X " are not, giving flags 1, 0, 0 while all three
  // rows are counted. In the third the missing kind ends the count at 1, but the list runs on by
  // name, so row 3 is still flagged.
  const std::vector<Case> cases = {
      {"empty table", {}, 101, std::vector<uint8_t>(100, 0), 0},
      {"lower-case x counts, leading blank does not",
       {{"x", "IP", "a"}, {" X", "IW", "b"}, {"X ", "VP", "c"}},
       101,
       {1, 0, 0, 0},
       3},
      {"name without kind is listed but ends the count",
       {{"X", "IP", "a"}, {"X", "", "b"}, {"X", "IP", "c"}},
       101,
       {1, 1, 1, 0},
       1},
      {"gap ends the list", {{"X", "IP", "a"}, {}, {"X", "IP", "beyond"}}, 101, {1, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MemoryScatTable table(c.rows_in_table);
    for (std::size_t i = 0; i < c.rows.size(); ++i)
      table.Fill(static_cast<int>(i) + 1, c.rows[i]);
    const std::vector<uint8_t> use = ScatUseFlags(table.Access(), table.Rows());
    ASSERT_EQ(use.size(), static_cast<std::size_t>(c.rows_in_table));
    // Index 0 stands for the header row and is left out of the comparison.
    EXPECT_EQ(std::vector<uint8_t>(use.begin() + 1, use.begin() + 1 + c.flags.size()), c.flags);
    EXPECT_EQ(CountListedScatterers(table.Access(), table.Rows()), c.count);
  }
}

TEST(ScatTableScanTest, AFullTableOf150RowsStopsAtItsLastRow) {
  // With all 150 data rows filled there is no empty row to end the list, so only the row bound
  // stops the scans.
  MemoryScatTable table(151);
  for (int row = 1; row <= 150; ++row)
    table.Fill(row, {row % 2 == 0 ? "X" : "", "VP", testing::Numbered("s", row)});
  EXPECT_EQ(CountListedScatterers(table.Access(), table.Rows()), 150);
  const std::vector<uint8_t> use = ScatUseFlags(table.Access(), table.Rows());
  ASSERT_EQ(use.size(), 151u);
  // Even rows carry the "X": 149 is unused, and 150, the last row, is used.
  EXPECT_EQ(use[149], 0);
  EXPECT_EQ(use[150], 1);
}

} // namespace
} // namespace tessaly
