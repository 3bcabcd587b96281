/*
 * Runs the distance selection on a table in memory, with centres measured from real scatterer
 * files. Both files centre 1000 ft north, so each expected flag follows from simple sums of
 * offset, station and limit. The cases cover the sign of the limit, display units, missing files
 * and the points where the scan ends.
 */
#include "scatterers/scat_table_range.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scatterers/scat_table_test_support.h"

namespace tessaly {
namespace {

using testing::MemoryScatTable;

// NORTHWALL.PSC (a VOR plate) and MAST.CSC (a VOR cylinder) both centre 1000 ft north of
// their station.
const std::filesystem::path kFolder =
    std::filesystem::path(SCATTERERS_TESTDATA) / "rangefind_folder";

// The table has 8 rows with row 0 as heading, so Flags returns seven entries, for rows 1 to 7. The
// point locale is set first because the offsets are read as numbers.
class SelectByDistanceTest : public ::testing::Test {
protected:
  SelectByDistanceTest() : point_(ScopedNumericLocale::Point()), table_(8) {
    scenario_.NavaidType = kNavaidVor;
  }

  std::optional<std::string> Select(const RangeSelection& selection) {
    return SelectScatsByDistance(
        selection, table_.Rows(), table_.Access(),
        [this](const ScattererRow& row) { return MeasureRowFileCentre(kFolder, row, scenario_); });
  }
  std::vector<std::string> Flags() {
    std::vector<std::string> flags;
    for (int row = 1; row < table_.Rows(); ++row)
      flags.push_back(table_.Cell(row, 1));
    return flags;
  }

  ScopedNumericLocale point_;
  MemoryScatTable table_;
  ScenarioRecord scenario_;
};

// Row 1 lies at 1000 + 2000 - 500 = 2500, row 2 at 1000 - 500 = 500, and row 3 at 0 north and 300
// east. The lower-case name in row 2 must still find its file.
TEST_F(SelectByDistanceTest, NorthOffsetsMeetTheFileCentreAndTheStationNorth) {
  table_.Fill(1, {"", "VP", "NORTHWALL", "", "2000", "0", "", ""});   // 2500 north of the station
  table_.Fill(2, {"", "VP", "northwall", "", "", "", "", ""});        // 500 north
  table_.Fill(3, {"", "VP", "NORTHWALL", "", "-500", "300", "", ""}); // 300 east
  RangeSelection selection{2300, 1, 500, 0, true};
  EXPECT_EQ(Select(selection), std::nullopt);
  EXPECT_EQ(Flags(), (std::vector<std::string>{" ", "X", "X", "", "", "", ""}));
  selection.limit = -2300;
  Select(selection);
  EXPECT_EQ(Flags(), (std::vector<std::string>{"X", " ", " ", "", "", "", ""}));
  selection.limit = 2500;
  Select(selection);
  EXPECT_EQ(Flags()[0], "X") << "the limit itself is within range";
}

// 1000 - 500 = 500 is within 600, so the flag is set only if kind VC leads to MAST.CSC.
TEST_F(SelectByDistanceTest, ACylinderRowFindsItsCylinderFile) {
  table_.Fill(1, {"", "VC", "MAST", "", "", "", "", ""});
  EXPECT_EQ(Select({600, 1, 500, 0, true}), std::nullopt);
  EXPECT_EQ(table_.Cell(1, 1), "X");
}

// 1000 / 3.28083989501 is 304.8, so limits of 305 and 304 fall on either side of it.
TEST_F(SelectByDistanceTest, AMetreTableMeasuresTheFileInMetres) {
  table_.Fill(1, {"", "VP", "NORTHWALL", "", "", "", "", ""}); // 304.8 m north
  Select({305, 3.28083989501, 0, 0, true});
  EXPECT_EQ(table_.Cell(1, 1), "X");
  Select({304, 3.28083989501, 0, 0, true});
  EXPECT_EQ(table_.Cell(1, 1), " ");
}

TEST_F(SelectByDistanceTest, AMissingFileIsFarAwayAndTheListEndsAtAnEmptyName) {
  table_.Fill(1, {"", "VP", "GHOST", "", "", "", "", ""});
  table_.Fill(2, {"", "ZZ", "NORTHWALL", "", "", "", "", ""}); // a kind that names no file
  // Row 3 has no name and ends the list, so this row's flag must survive both scans.
  table_.Fill(4, {"keep", "VP", "NORTHWALL", "", "", "", "", ""});
  Select({1e9, 1, 0, 0, true});
  EXPECT_EQ(Flags(), (std::vector<std::string>{" ", " ", "", "keep", "", "", ""}));
  Select({-1e9, 1, 0, 0, true});
  EXPECT_EQ(Flags(), (std::vector<std::string>{"X", "X", "", "keep", "", "", ""}));
}

// Row 1 is done before the bad offset is met and keeps its X; rows 2 and 3 are never written.
TEST_F(SelectByDistanceTest, AnOffsetThatIsNoNumberEndsTheScan) {
  table_.Fill(1, {"", "VP", "NORTHWALL", "", "", "", "", ""});
  table_.Fill(2, {"", "VP", "NORTHWALL", "", "far", "", "", ""});
  table_.Fill(3, {"", "VP", "NORTHWALL", "", "", "", "", ""});
  EXPECT_EQ(Select({2000, 1, 0, 0, true}), "'Type mismatch' in FindScatsInRange");
  EXPECT_EQ(Flags(), (std::vector<std::string>{"X", "", "", "", "", "", ""}));
}

} // namespace
} // namespace tessaly
