/*
 * Exercises the path from list and plate lines to table rows. Card and PlateFile build plate files
 * in memory, and MemoryScatTable stands in for the grid, so no files or windows are needed. The
 * fixtures fix the numeric locale, because numbers are both read and written as locale text; one
 * test switches to a decimal comma.
 */
#include "scatterers/aircraft_overlay.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "scatterers/scat_table_test_support.h"

namespace tessaly {
namespace {

using testing::MemoryScatTable;

// A plate card of the ILS card form: comment line, parameter line, value line.
std::vector<std::string> Card(const std::string& number, const std::string& units, double x1,
                              double y1, double x2, double y2) {
  const auto n = [](double v) { return std::to_string(v); };
  return {"SP    " + number + " parked", "    " + units + "    0    1    0",
          "  " + n(x1) + "  " + n(y1) + "  " + n(x2) + "  " + n(y2) + "  0  20  0"};
}

// The header takes index 0, so the cards start at indexes 1, 4, 7 and so on.
std::vector<std::string> PlateFile(const std::vector<std::vector<std::string>>& cards) {
  std::vector<std::string> lines{"CM  APRON.psc       stands"};
  for (const auto& card : cards)
    lines.insert(lines.end(), card.begin(), card.end());
  return lines;
}

// The number 1 is listed twice on purpose: OTHER must never be chosen.
const std::vector<AircraftOverlayEntry> kEntries{{"1", "B747"}, {"2", "A320"}, {"1", "OTHER"}};

class AircraftOverlay : public ::testing::Test {
protected:
  // Held for the whole test, so that expected texts such as 98.5 do not depend on the machine's
  // settings.
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

TEST_F(AircraftOverlay, ListEndsAtTheFirstLineThatIsNotTwoFields) {
  struct Case {
    std::vector<std::string> lines;
    std::size_t count;
  };
  // A line with too many fields, an empty line and a title each end the list, and the well-formed
  // lines after them are not read.
  const Case cases[] = {
      {{" 1 , B747 ", "2,A320"}, 2},
      {{"1,B747", "2,A320,extra", "3,MD11"}, 1},
      {{"1,B747", "", "3,MD11"}, 1},
      {{"just a title", "1,B747"}, 0},
      {{}, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadAircraftOverlayList(c.lines).size(), c.count)
        << ::testing::PrintToString(c.lines);
  const auto entries = ReadAircraftOverlayList({" 1 , B747 "});
  EXPECT_EQ(entries[0].comment_number, "1");
  EXPECT_EQ(entries[0].scat_file, "B747");
}

TEST_F(AircraftOverlay, HeadingIsTheBearingOfEndOneFromEndTwoLessAQuarterTurn) {
  struct Case {
    double dx, dy; // end 1 minus end 2
    double heading;
  };
  // For (10, 10) the bearing is 45 degrees, and 45 - 90 wraps to 315.
  const Case cases[] = {{10, 0, 0}, {0, 10, 270}, {-10, 0, 180}, {0, -10, 90}, {10, 10, 315}};
  for (const Case& c : cases)
    EXPECT_NEAR(AircraftHeadingDeg(100 + c.dx, 50 + c.dy, 100, 50), c.heading, 1e-9)
        << c.dx << ", " << c.dy;
}

// The unlisted number 9 is skipped without stopping the cards after it, and the capital F shows
// that the unit letter's case does not matter.
TEST_F(AircraftOverlay, ListedPlatesBecomeAircraftAtTheirCentres) {
  const auto lines = PlateFile({Card("1", "f", 30, 20, 10, 20),    // end 1 east of end 2: heading 0
                                Card("9", "f", 0, 0, 1, 1),        // not listed
                                Card("2", "F", 0, 10, 0, 0),       // north: 270
                                Card("1", "f", 0, 0, 10.005, 0)}); // centre 5.0025 shows 5.00
  const AircraftPlateReading reading = ReadAircraftPlates(lines, kEntries, 1, 110);
  ASSERT_TRUE(reading.error.empty()) << reading.error;
  ASSERT_EQ(reading.aircraft.size(), 3u);
  EXPECT_EQ(reading.aircraft[0].scat_file, "B747"); // the first matching entry wins
  EXPECT_DOUBLE_EQ(reading.aircraft[0].x, 20);
  EXPECT_DOUBLE_EQ(reading.aircraft[0].y, 20);
  EXPECT_DOUBLE_EQ(reading.aircraft[0].heading_deg, 0);
  EXPECT_EQ(reading.aircraft[1].scat_file, "A320");
  EXPECT_DOUBLE_EQ(reading.aircraft[1].heading_deg, 270);
  EXPECT_EQ(reading.aircraft[2].scat_file, "B747");
  EXPECT_DOUBLE_EQ(reading.aircraft[2].x, 5);
}

TEST_F(AircraftOverlay, CardUnitsAreConvertedToTheDisplayUnit) {
  struct Case {
    const char* units;
    double feet_per_display_unit;
    double centre_x;
  };
  // Each plate runs from 0 to 200, so its centre is 100 card units: 100 inches are 8.33 feet, and
  // 100 m are 328.08 feet or 0.05 of a 6076-foot unit.
  const Case cases[] = {
      {"m", 1, 328.08},            // a metre card in a feet table
      {"f", 3.28083989501, 30.48}, // a feet card in a metre table
      {"m", 3.28083989501, 100},   // metres stay metres
      {"i", 1, 8.33},              // inches
      {"m", 6076, 0.05},           // nautical miles are not metres
  };
  for (const Case& c : cases) {
    const auto reading = ReadAircraftPlates(PlateFile({Card("2", c.units, 0, 0, 200, 0)}), kEntries,
                                            c.feet_per_display_unit, 110);
    ASSERT_EQ(reading.aircraft.size(), 1u) << c.units;
    EXPECT_DOUBLE_EQ(reading.aircraft[0].x, c.centre_x)
        << c.units << " " << c.feet_per_display_unit;
  }
}

TEST_F(AircraftOverlay, AValueLineThatDoesNotReadPlacesNothing) {
  auto lines = PlateFile({Card("1", "f", 0, 0, 10, 0), Card("2", "f", 0, 0, 10, 0)});
  lines[6] = "  1  2  three  4";
  const auto reading = ReadAircraftPlates(lines, kEntries, 1, 110);
  EXPECT_TRUE(reading.aircraft.empty());
  EXPECT_NE(reading.error.find("line 7"), std::string::npos) << reading.error;
}

class AircraftRows : public AircraftOverlay {
protected:
  // Passing 7 as the row count makes row 6 the last one that can be written.
  MemoryScatTable table_{7};
  // The second aircraft has a negative offset and a large heading, so that the sums change sign or
  // pass 360.
  const std::vector<AircraftPlacement> two_{{"B747", 20, 5, 90}, {"A320", -1.5, 0, 300}};
};

// Starting at row 2, rows 3 and 5 are in use, so the aircraft go to rows 4 and 6. The first gets
// 20 + 100, 5 - 10 and 90 + 80; the second gets 300 + 80 = 380, which is left unwrapped.
TEST_F(AircraftRows, RowsGoIntoFreeRowsOnlyWithThePlateRowsPlacementAdded) {
  table_.Fill(2, {"", "IP", "APRON", "", "100", "-10", "", "80"});
  table_.Fill(3, {" ", "IP", "UNUSED", "", "", "", "", ""}); // not flagged, still in use
  table_.Fill(5, {"X", "IP", "HANGAR", "", "", "", "", ""});
  const AircraftRowsOutcome outcome = WriteAircraftRows(table_.Access(), 7, 2, two_);
  EXPECT_EQ(outcome.placed, 2);
  EXPECT_EQ(outcome.not_placed, 0);
  EXPECT_EQ(table_.Row(2).name, "APRON"); // the plate row itself stays
  EXPECT_EQ(table_.Row(3).name, "UNUSED");
  EXPECT_EQ(table_.Row(4), (ScattererRow{"X", "SP", "B747", "", "120", "-5", "0.00", "170"}));
  EXPECT_EQ(table_.Row(5).name, "HANGAR");
  EXPECT_EQ(table_.Row(6), (ScattererRow{"X", "SP", "A320", "", "98.5", "-10", "0.00", "380"}));
}

// Below row 4 just row 5 is free, so the second aircraft is counted as not placed and row 6 keeps
// its content. The offset "abc" counts as 0, which leaves the aircraft's own 20 and 5.
TEST_F(AircraftRows, AFullTableCountsTheAircraftLeftOver) {
  table_.Fill(4, {"X", "IP", "APRON", "", "abc", "", "", ""}); // no number: 0
  table_.Fill(6, {"X", "IP", "HANGAR", "", "", "", "", ""});
  const AircraftRowsOutcome outcome = WriteAircraftRows(table_.Access(), 7, 4, two_);
  EXPECT_EQ(outcome.placed, 1);
  EXPECT_EQ(outcome.not_placed, 1);
  EXPECT_EQ(table_.Row(5), (ScattererRow{"X", "SP", "B747", "", "20", "5", "0.00", "90"}));
  EXPECT_EQ(table_.Row(6).name, "HANGAR");
}

TEST_F(AircraftRows, CommaLocaleWritesTheSumsWithItsSeparator) {
  // Takes over from the fixture's decimal point until the end of this test.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  table_.Fill(1, {"X", "IP", "APRON", "", "0,5", "", "", ""});
  // The cell "0,5" reads as one half, so -1.5 + 0.5 is written as -1.
  WriteAircraftRows(table_.Access(), 7, 1, {two_[1]});
  EXPECT_EQ(table_.Row(2).first_offset, "-1");
  // Row 2 was filled by the call before, so this aircraft goes to row 3, where 20 + 0.5 is written
  // with a comma.
  WriteAircraftRows(table_.Access(), 7, 1, {two_[0]});
  EXPECT_EQ(table_.Row(3).first_offset, "20,5");
}

} // namespace
} // namespace tessaly
