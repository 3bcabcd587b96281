/*
 * Pins the text form of VOR segment lines: a segment is formatted into fixed columns, checked for
 * values that would fill their column, and split again at blanks under either decimal separator. A
 * fix is then carried between its two notations, type 4 in a flight file and an orbit with a
 * trailing word in a scenario file. The last tests cover the range factor, the default flight and
 * the choice of paths. Number text depends on the locale, so tests that format or split segments
 * install a ScopedNumericLocale first.
 */
#include "navaid/vor_segment_file.h"

#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "navaid/navaid_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Values stand in file order: type, start radial, range and altitude, end radial, range and
// altitude, step.
constexpr VorSegmentLine kOrbit{kSegmentOrbital, 90, 10, 3000, 180, 10, 3000, 1};

TEST(VorSegmentLineTest, FormatsFixedColumnsInTheLocaleForm) {
  struct Case {
    VorSegmentLine segment;
    bool comma;
    const char* expected;
  };
  const Case cases[] = {
      {kOrbit, false, "  1   90.0  10.00  3000.0  180.0  10.00  3000.0   1.000"},
      {kOrbit, true, "  1   90,0  10,00  3000,0  180,0  10,00  3000,0   1,000"},
      {{kSegmentRadial, -45, 0.5, -100, 315, 999.99, 99999.9, -0.25},
       false,
       "  2  -45.0   0.50  -100.0  315.0 999.99 99999.9  -0.250"},
      // Too wide for its field: touches the item before it.
      {{kSegmentRnav, 0, 1000, 0, 0, 0, 0, 1},
       false,
       "  3    0.01000.00     0.0    0.0   0.00     0.0   1.000"},
  };
  for (const Case& c : cases) {
    ScopedNumericLocale locale(c.comma ? ScopedNumericLocale::Comma()
                                       : ScopedNumericLocale::Point());
    const std::string line = FormatVorSegmentLine(c.segment);
    EXPECT_EQ(line, c.expected);
    // The field widths add up to 3+7+7+8+7+7+8+8 = 55. A value that just fills its field, such as
    // 1000.00 in seven places, keeps the length and loses the blank in front.
    EXPECT_EQ(line.size(), 55u);
  }
  EXPECT_EQ(VorCountLine(1), " 1 ");
  EXPECT_EQ(VorCountLine(20), " 20 ");
}

TEST(VorSegmentLineTest, NamesTheItemsThatWouldRunIntoTheirNeighbour) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    VorSegmentLine segment;
    std::vector<int> too_wide;
  };
  // An item is too wide once its text leaves no blank in front. 10000 prints as 10000.0 and fills
  // a field of seven, while 9999.9 takes six; a minus sign costs one place, so -1000 fails where
  // 1000 would fit.
  const Case cases[] = {
      {{1, -999.9, -99.99, -9999.9, 9999.9, 999.99, 99999.9, 999.999}, {}},
      {{1, 10000, 0, 0, 0, 0, 0, 0}, {1}},
      {{1, 0, 999.996, 0, 0, -100, 0, 0}, {2, 5}}, // rounds up to 1000.00
      {{1, 0, 0, 100000, 0, 0, -10000, 1000}, {3, 6, 7}},
      {{1, 0, 0, 0, -1000, 0, 0, -100}, {4, 7}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VorSegmentItemsTooWide(c.segment), c.too_wide);
}

TEST(VorSegmentLineTest, SplitsAtBlanksWithAnOptionalFixWord) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  const auto orbit = SplitVorSegmentLine("  1   90.0  10.00  3000.0  180.0  10.00  3000.0   1.000");
  ASSERT_TRUE(orbit);
  EXPECT_EQ(orbit->value.test_type, 1);
  EXPECT_DOUBLE_EQ(orbit->value.end_radial, 180);
  EXPECT_DOUBLE_EQ(orbit->value.step, 1);
  EXPECT_EQ(orbit->items[1], "90.0");
  EXPECT_FALSE(orbit->fix_word);

  // Single blanks between items are enough: reading goes by blanks, not by the columns the writer
  // keeps.
  const auto fix = SplitVorSegmentLine("  4 30.0 5.00 2000.0 390.0 5.00 2000.0 10.000    fix");
  ASSERT_TRUE(fix);
  EXPECT_TRUE(fix->fix_word);
  EXPECT_EQ(fix->value.test_type, 4);

  // In turn: no items, the step absent, a letter O inside a number, and a type that is not whole.
  for (const char* bad : {"", "  1   90.0  10.00  3000.0  180.0  10.00  3000.0",
                          "  1   90.0  1O.00  3000.0  180.0  10.00  3000.0   1.000",
                          "  1.5 90.0  10.00  3000.0  180.0  10.00  3000.0   1.000"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(SplitVorSegmentLine(bad));
  }
}

// A flight file outlives a change of the user's locale: a line written under either
// separator splits alike under both, its items given back in the reader's form.
TEST(VorSegmentLineTest, ALineOfEitherSeparatorSplitsUnderBothLocales) {
  const char* lines[] = {"  2  45.5 12.50  2500.0 270.0  2.25  1200.0  0.250    fix",
                         "  2  45,5 12,50  2500,0 270,0  2,25  1200,0  0,250    fix"};
  for (const bool comma_reader : {false, true}) {
    ScopedNumericLocale locale(comma_reader ? ScopedNumericLocale::Comma()
                                            : ScopedNumericLocale::Point());
    for (const char* line : lines) {
      SCOPED_TRACE(std::string(line) + (comma_reader ? " read with ," : " read with ."));
      const auto split = SplitVorSegmentLine(line);
      ASSERT_TRUE(split);
      const VorSegmentLine& v = split->value;
      EXPECT_EQ(v.test_type, 2);
      const double read[] = {v.start_radial, v.start_dme, v.start_altitude, v.end_radial, v.end_dme,
                             v.end_altitude, v.step};
      const double expected[] = {45.5, 12.5, 2500, 270, 2.25, 1200, 0.25};
      for (int i = 0; i < 7; ++i)
        EXPECT_DOUBLE_EQ(read[i], expected[i]) << "item " << i + 2;
      // The items array counts from 0 with the type first, so index 1 is the start radial, while
      // ReadVorSegmentItem counts from 1 and finds the step at 8.
      EXPECT_EQ(split->items[1], comma_reader ? "45,5" : "45.5");
      EXPECT_TRUE(split->fix_word);
      EXPECT_DOUBLE_EQ(ReadVorSegmentItem(line, 8).value_or(-1), 0.25);
    }
    EXPECT_EQ(ReadVorCountLine(" 2 "), 2);
    // Two separators, alike or mixed, are refused rather than taken as digit grouping; a lone
    // separator is no number either.
    for (const char* bad : {"1,2,5", "1.2.5", "1,2.5", "", ","}) {
      SCOPED_TRACE(bad);
      EXPECT_FALSE(ReadVorFlightNumber(bad));
    }
  }
}

TEST(VorSegmentLineTest, CarriesAFixThroughAScenarioFileAndBack) {
  const std::string flight = "  4   30.0   5.00  2000.0  390.0   5.00  2000.0  10.000";
  // Type 4 becomes 1 and the word is appended. The way back restores the 4 but keeps the word, and
  // a plain orbit passes unchanged in both directions.
  const std::string scenario = ScenarioLineFromFlight(flight);
  EXPECT_EQ(scenario, "  1   30.0   5.00  2000.0  390.0   5.00  2000.0  10.000    fix");
  EXPECT_EQ(ScenarioLineFromFlight(scenario), scenario);
  EXPECT_EQ(FlightLineFromScenario(scenario),
            "  4   30.0   5.00  2000.0  390.0   5.00  2000.0  10.000    fix");
  EXPECT_EQ(ScenarioLineFromFlight(FlightLineFromScenario(scenario)), scenario);
  const std::string orbit = "  1   90.0  10.00  3000.0  180.0  10.00  3000.0   1.000";
  EXPECT_EQ(ScenarioLineFromFlight(orbit), orbit);
  EXPECT_EQ(FlightLineFromScenario(orbit), orbit);
}

TEST(VorSegmentLineTest, RangeFactorAndDefaultFlightFollowTheDisplay) {
  EXPECT_EQ(NmiPerRangeUnit(0), 1.0);
  EXPECT_EQ(NmiPerRangeUnit(2), 1.0);
  // Reciprocal of 1.8519648, the factor the loading tests use in the other direction.
  EXPECT_DOUBLE_EQ(NmiPerRangeUnit(1), 0.5399670663286904);
  EXPECT_DOUBLE_EQ(NmiPerRangeUnit(3), 0.5399670663286904);
  ScopedNumericLocale locale(ScopedNumericLocale::Comma());
  EXPECT_EQ(
      DefaultVorFlightLines(),
      (std::vector<std::string>{" 1 ", "   1   0,0 10,00  3000,0 360,0 10,00  3000,0  0,100"}));
}

TEST(VorSegmentLineTest, CopyLandsBesideTheScenarioOnlyWhenOneIsThere) {
  const fs::path folder = testing::FreshProgramFolder("vor_segment_copy");
  fs::create_directories(folder / "Scratch");
  fs::create_directories(folder / "site");
  const std::string app = folder.string();
  const std::string scenario = (folder / "site" / "north.dat").string();
  EXPECT_EQ(VorFlightCopyPath(app, scenario), folder / "Scratch" / "north.vft");
  EXPECT_EQ(VorFlightCopyPath(app, ""), folder / "Scratch" / ".vft");
  // The unnamed stream closes at the end of the statement, so the file exists before the next
  // lookup. Its upper-case extension is matched and comes back as spelled on disk.
  std::ofstream(folder / "site" / "north.VFT") << "";
  EXPECT_EQ(VorFlightCopyPath(app, scenario), folder / "site" / "north.VFT");
  EXPECT_EQ(VorFlightFilePath(app), folder / "Scratch" / "VORFlight.tmp");
  fs::remove_all(folder);
}

} // namespace
} // namespace tessaly
