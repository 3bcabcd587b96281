#include "tools/import/radar_los_import.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

using Cells = std::array<std::string, 12>;

TEST(RadarLosImportTest, ObstaclesBecomeVorPlateRowsInLocalFeet) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const auto import = ReadRadarLosFile("testdata/los_equator.prm", true);
  ASSERT_TRUE(import);
  ASSERT_EQ(import->rows.size(), 3u);
  const Cells expected[] = {
      // At the reference: no offset; 1030 over a reference of 1000 is 30.
      {"add", "steel", "0.00", "0.00", "0.00", "0.00", "yes", "30", "0", "40.5", "0", "1import"},
      // Half a degree north at latitude 0: 30 nautical miles of 6076 ft.
      {"add", "steel", "0.00", "182280.00", "0.00", "182280.00", "yes", "0", "0", "20", "0",
       "2import"},
      {"add", "steel", "182280.00", "0.00", "0.00", "0.00", "yes", "-10", "0", "10", "0",
       "3import"},
  };
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(import->rows[i].grid_row, static_cast<int>(i + 1));
    EXPECT_EQ(import->rows[i].cells, expected[i]);
  }
  EXPECT_EQ(UnconvertedRowsMessage(*import), "");
}

TEST(RadarLosImportTest, UncheckedCopiesTheTextsWithAnApostrophe) {
  const auto import = ReadRadarLosFile("testdata/los_raw.prm", false);
  ASSERT_TRUE(import);
  ASSERT_EQ(import->rows.size(), 1u);
  EXPECT_EQ(import->rows[0].cells, (Cells{"add", "steel", "40.5'", "-77.25'", "40.6'", "-77.2'",
                                          "yes", "1030", "0", "12", "0", "1import"}));
}

TEST(RadarLosImportTest, AWesternReferenceKeepsItsSignThroughTheMinutes) {
  struct Case {
    float d, m, s, expected;
  };
  const Case cases[] = {{-77, 30, 0, -77.5f},
                        {77, 30, 0, 77.5f},
                        {0, -30, 0, -0.5f},
                        {0, 0, -36, -0.01f},
                        {0, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.d);
    EXPECT_FLOAT_EQ(SignedDegrees(c.d, c.m, c.s), c.expected);
  }
  // The obstacle at 77.5 W is the reference itself, not 30 nautical miles off.
  const auto import = ReadRadarLosFile("testdata/los_west.prm", true);
  ASSERT_TRUE(import);
  ASSERT_EQ(import->rows.size(), 1u);
  EXPECT_EQ(import->rows[0].cells[2], "0.00");
  EXPECT_EQ(import->rows[0].cells[4], "0.00");
}

TEST(RadarLosImportTest, CountsBeyondTheLinesOrTheGridAndBadNumbersStopShort) {
  const fs::path folder = fs::temp_directory_path() / "import_radar_los_limits";
  fs::create_directories(folder);
  const auto write = [&](const std::string& text) {
    std::ofstream(folder / "f.prm", std::ios::binary) << text;
    return ReadRadarLosFile(folder / "f.prm", true);
  };
  // A count above the lines present stops at the last line.
  auto import = write("0,0,0,0,0,0,0\nx\n5\nA,0,0,0,1,0,0\nB,0,0,0,1,0,0\n");
  ASSERT_TRUE(import);
  EXPECT_EQ(import->rows.size(), 2u);

  // A count above 100 stops at grid row 100.
  std::string many = "0,0,0,0,0,0,0\nx\n150\n";
  for (int i = 0; i < 150; ++i)
    many += "A,0,0,0,1,0,0\n";
  import = write(many);
  ASSERT_TRUE(import);
  EXPECT_EQ(import->rows.size(), 100u);
  EXPECT_EQ(import->rows.back().grid_row, 100);

  // A coordinate that is not a number leaves its row out and is counted.
  import = write("0,0,0,0,0,0,0\nx\n3\nA,0,0,0,1,0,0\nB,north,0,0,1,0,0\nC,0,0,0,1,0,0\n");
  ASSERT_TRUE(import);
  ASSERT_EQ(import->rows.size(), 2u);
  EXPECT_EQ(import->rows[1].grid_row, 3);
  EXPECT_EQ(UnconvertedRowsMessage(*import),
            "1 obstacle was not written: the reference point or the obstacle's latitude, "
            "longitude or elevation is not a number. The first is grid row 2.");

  // Counts that have no whole-number value are capped before they become one.
  struct Case {
    const char* count;
    std::size_t rows;
  };
  constexpr Case kCounts[] = {{"2e35", 2u}, {"-2e35", 0u}, {"-1", 0u}};
  for (const Case& c : kCounts) {
    SCOPED_TRACE(c.count);
    import =
        write(std::string("0,0,0,0,0,0,0\nx\n") + c.count + "\nA,0,0,0,1,0,0\nB,0,0,0,1,0,0\n");
    ASSERT_TRUE(import);
    EXPECT_EQ(import->rows.size(), c.rows);
  }

  EXPECT_FALSE(write(""));
  EXPECT_FALSE(ReadRadarLosFile(folder / "none.prm", true));
  fs::remove_all(folder);
}

} // namespace
} // namespace tessaly
