/*
 * Drives text typed into scatterer table cells through CommitCellEdit and checks the cells that
 * result. The fixture's Type connects EnterGeographic and EnterAngle to one editor table and one
 * SiteReference, so a test sets the mode, the site values and the neighbouring cells first, then
 * types, then reads the cells. Degrees, range with bearing, and centre with length and angle each
 * have a table of cases, and further tests cover input that stops the commit. ConvertCell,
 * ConvertCell2 and CoordinateColumnsOf are called directly, without the table.
 */
#include "scatterers/coordinate_entry.h"

#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/units.h"
#include "scatterers/cell_entry.h"
#include "scatterers/coordinate_entry_cases.h"
#include "scatterers/scat_editor_test_support.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

using coordinate_entry::CoordinateColumnsOf;
using coordinate_entry::CoordinateOutcome;
using coordinate_entry::SiteReference;

// Commits typed text by Enter through the whole entry language, with the coordinate rules
// installed as the editor installs them.
class CoordinateEntryTest : public ::testing::Test {
protected:
  // Sets mode and navaid type in both the form and the site, because CommitCellEdit gets the form
  // and the coordinate rules get the site. The mode indexes kLastDataCol, so it must lie in 0 to
  // 5. Cells are not cleared: a loop that calls this again still has the previous pass's text.
  void UseMode(uint8_t mode, uint8_t navaid_type) {
    static constexpr int kLastDataCol[] = {0, 11, 8, 12, 13, 9};
    form_.mode = mode;
    form_.last_data_col = kLastDataCol[mode];
    form_.navaid_type = navaid_type;
    site_.mode = mode;
    site_.navaid_type = navaid_type;
  }

  // The problem when the commit stopped with the box open.
  std::optional<std::string> Type(const std::string& text, int row, int col) {
    // The two callbacks below hold this by reference, so it has to live until CommitCellEdit
    // returns.
    const GridCellAccess access = table_.Access();
    // Both uses of the variation are refreshed at each commit, so a test may change magvar_box_
    // between entries. Text that is no number counts as 0 degrees for the site, while the form
    // gets the text itself.
    form_.magvar_box = magvar_box_;
    site_.magnetic_variation_deg = TryReadLocaleNumber(magvar_box_).value_or(0);
    CellEntryCalls calls;
    calls.geographic_entry = [&](int r, int c, const std::string& t) {
      return coordinate_entry::EnterGeographic(access, r, c, t, site_).problem;
    };
    calls.angle_entry = [&](int r, int c, const std::string& t) {
      return coordinate_entry::EnterAngle(access, r, c, t, site_).problem;
    };
    return CommitCellEdit({text, CellCommitKey::Enter, 0, row, col, row, col}, form_, access, calls)
        .problem;
  }
  std::string& Cell(int row, int col) { return table_.Cell(row, col); }
  // A cell that holds no number gives NaN, which is near nothing, so EXPECT_NEAR fails instead of
  // comparing with a made-up 0.
  double Number(int row, int col) { return TryReadLocaleNumber(Cell(row, col)).value_or(NAN); }

  CellEntryForm form_;
  SiteReference site_;
  std::string magvar_box_ = "0";
  testing::EditorTable table_;
};

// Degrees, minutes and seconds are separated by apostrophes: 38'52'30 is 38 + 52/60 + 30/3600 =
// 38.875. The stored text ends in an apostrophe, which marks the cell as degrees still waiting to
// be placed.
struct DegreesCase {
  const char* typed;
  const char* stored; // nullptr: the commit stops and the cell keeps "old"
};

class GeographicTextTable : public CoordinateEntryTest,
                            public ::testing::WithParamInterface<DegreesCase> {};

// Column 3 is X1 in mode 3, the latitude half of a pair. Committing it only stores the degrees;
// placement waits for the longitude in Y1, so the marked text can be checked here.
TEST_P(GeographicTextTable, StoresDecimalDegreesMarkedByAnApostrophe) {
  const DegreesCase& entry = GetParam();
  UseMode(3, 2);
  Cell(2, 3) = "old";
  const std::optional<std::string> problem = Type(entry.typed, 2, 3);
  if (entry.stored == nullptr) {
    EXPECT_TRUE(problem) << entry.typed;
    EXPECT_EQ(Cell(2, 3), "old") << entry.typed;
  } else {
    EXPECT_FALSE(problem) << entry.typed;
    EXPECT_EQ(Cell(2, 3), entry.stored) << entry.typed;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, GeographicTextTable,
    ::testing::Values(DegreesCase{"38'52'30", "38.875'"}, DegreesCase{"38'52'30S", "-38.875'"},
                      DegreesCase{"-38'52'30", "-38.875'"}, DegreesCase{"0'30'W", "-0.5'"},
                      DegreesCase{"38'52'30N", "38.875'"}, DegreesCase{"38.5'", "38.5'"},
                      DegreesCase{"1'2'3'4", "1'2'3'4'"},
                      // Fields that name no number stop the entry.
                      DegreesCase{"38''30", nullptr}, DegreesCase{"'x", nullptr},
                      DegreesCase{"38'x", nullptr}));

// ConvertCell has two results: the returned text drops trailing zeros, while the argument is
// overwritten with seven decimals. Text with four fields is no angle and comes through unchanged
// in both.
TEST(ConvertCellTest, KeepsTheSevenDecimalValueInItsArgument) {
  std::string strdat = "38'52'30";
  EXPECT_EQ(coordinate_entry::ConvertCell(strdat), "38.875");
  EXPECT_EQ(strdat, "38.8750000");
  std::string four_fields = "1'2'3'4";
  EXPECT_EQ(coordinate_entry::ConvertCell(four_fields), "1'2'3'4");
  EXPECT_EQ(four_fields, "1'2'3'4");
}

TEST(ConvertCellTest, ReadsFieldsInTheLocaleForm) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  // With a decimal comma the seconds are 36,0, so the value is 10 + 30/60 + 36/3600 = 10.51,
  // written back with a comma as well.
  std::string strdat = "10'30'36,0";
  EXPECT_EQ(coordinate_entry::ConvertCell(strdat), "10,51");
}

// S and W, in either case for the S shown, make the value negative. The letter is taken off the
// argument even when the rest cannot be read and nullopt comes back, so a caller that needs the
// typed text after a failure must keep its own copy.
TEST(ConvertCell2Test, ReadsTheLetterFirstDashForm) {
  const struct {
    const char* text;
    std::optional<std::string> degrees;
    const char* rest;
  } cases[] = {
      {"N38-52-30", "38.875", "38-52-30"}, {"S38-52-30", "-38.875", "38-52-30"},
      {"W77.5", "-77.5", "77.5"},          {"E77.5", "77.5", "77.5"},
      {"s10-30", "-10.5", "10-30"},        {"N38-x", std::nullopt, "38-x"},
      {"N38-", std::nullopt, "38-"},       {"N1-2-3-4", std::nullopt, "1-2-3-4"},
      {"Nabc", std::nullopt, "abc"},
  };
  for (const auto& c : cases) {
    std::string strdat = c.text;
    EXPECT_EQ(coordinate_entry::ConvertCell2(strdat), c.degrees) << c.text;
    EXPECT_EQ(strdat, c.rest) << c.text;
  }
}

// Mode 0 has no coordinate columns and gives an empty optional; callers that dereference the
// result must have a mode with columns.
TEST(CoordinateColumnsTest, NamesThePointColumnsOfEachMode) {
  EXPECT_EQ(CoordinateColumnsOf(1)->y2, 7);
  EXPECT_EQ(CoordinateColumnsOf(2)->x2, 4);
  EXPECT_EQ(CoordinateColumnsOf(4)->y1, 3);
  EXPECT_EQ(CoordinateColumnsOf(5)->x1, 1);
  EXPECT_FALSE(CoordinateColumnsOf(0));
}

// Expected offsets are the geodesic range r and azimuth a of Karney's algorithm
// (geographiclib 2.0, Geodesic.WGS84.Inverse), in feet: east r sin a and north r cos a of
// the reference; in runway axes, with d = a - runway bearing, -r cos d along the centre line
// and r sin d right of it.
TEST_F(CoordinateEntryTest, VorLatitudeAndLongitudeBecomeEastAndNorthOfTheReference) {
  // The expected offsets are in feet and scaled by the factor, so the second pass checks the same
  // point in metres. That pass starts with the first pass's numbers in the cells, yet typing the
  // latitude still only stores it: the longitude commit is what places the point.
  for (const double length_unit_factor : {1.0, 1 / kFeetPerMetre}) {
    UseMode(3, 2);
    site_.length_unit_factor = length_unit_factor;
    site_.reference_lat = "38.5";
    site_.reference_lon = "-77";
    ASSERT_FALSE(Type("38'30", 1, 3));
    EXPECT_EQ(Cell(1, 3), "38.5'");
    ASSERT_FALSE(Type("-76.99'", 1, 4));
    // Along the geodesic, which leaves the parallel northwards: a = 89.99688742681.
    EXPECT_NEAR(Number(1, 3), 2861.96738894 * length_unit_factor, 0.01);
    EXPECT_NEAR(Number(1, 4), 0.15547538 * length_unit_factor, 0.01);
  }
}

// Mode 4 keeps its point in columns 2 and 3. The empty latitude cell counts as 0 here, whereas an
// ILS plate row stops on it, as IlsPlacementStopsOnWhatItCannotRead shows.
TEST_F(CoordinateEntryTest, VorLongitudeWithoutLatitudeTakesLatitudeZero) {
  UseMode(4, 2);
  site_.reference_lat = "0";
  site_.reference_lon = "0";
  ASSERT_FALSE(Type("0.01'", 1, 3));
  EXPECT_NEAR(Number(1, 2), 3652.21426487, 0.01); // a hundredth of a degree of the equator
  EXPECT_NEAR(Number(1, 3), 0, 0.01);
}

struct RunwayPointCase {
  const char* name;
  bool runway_axes;
  const char* lat;
  const char* lon;
  double x_ft;
  double y_ft;
};

class IlsPointTable : public CoordinateEntryTest,
                      public ::testing::WithParamInterface<RunwayPointCase> {};

// Threshold at (0, 0), runway bearing 45 typed with no stop end, reference point at (0, 0.01).
TEST_P(IlsPointTable, PlacesThePointInTheChosenAxes) {
  // The reference lies 0.01 degrees east of the threshold, so a point measured from the wrong
  // origin misses by thousands of feet. Latitude goes in first because the longitude commit reads
  // it from column 4 and then overwrites both cells.
  const RunwayPointCase& point = GetParam();
  UseMode(1, 0);
  site_.threshold_lat = "0";
  site_.threshold_lon = "0";
  site_.reference_lat = "0";
  site_.reference_lon = "0.01";
  site_.runway_bearing = "45.00";
  site_.runway_axes = point.runway_axes;
  ASSERT_FALSE(Type(std::string(point.lat) + "'", 3, 4));
  ASSERT_FALSE(Type(std::string(point.lon) + "'", 3, 5));
  EXPECT_NEAR(Number(3, 4), point.x_ft, 0.01) << point.name;
  EXPECT_NEAR(Number(3, 5), point.y_ft, 0.01) << point.name;
}

// A degree of latitude is shorter than one of longitude on the equator: the point at
// (0.01, 0.01) lies at azimuth 45.19 from the threshold, 17.29 ft off a 45 degree line.
INSTANTIATE_TEST_SUITE_P(
    Points, IlsPointTable,
    ::testing::Values(
        RunwayPointCase{"beyond the stop end", true, "0.01", "0.01", -5147.72266044, 17.28823354},
        RunwayPointCase{"right of the runway", true, "-0.01", "0.01", -17.28823354, 5147.72266044},
        RunwayPointCase{"left of the runway", true, "0.01", "-0.01", 17.28823354, -5147.72266044},
        RunwayPointCase{"east and north of the reference", false, "0.01", "0.02", 3652.21422804,
                        3627.76497369}));

// A 7693 ft runway from (38.8455, -77.0461) to (38.8659, -77.0391) at the geodesic bearing
// 15.01670668169 (box 8 shows 15.02). Points typed against it in runway axes.
TEST_F(CoordinateEntryTest, PointsOnTheRunwayLandOnItsCentreLine) {
  struct Case {
    const char* name;
    const char* bearing_box;
    const char* lat;
    const char* lon;
    double x_ft;
    double y_ft;
  };
  // With a stop end given, the exact geodesic bearing is used while the box still shows its
  // rounded form. Taking 15.02 itself would put the stop end 7692.77 * sin(0.0033 degrees) = 0.44
  // ft off the centre line, far outside the 0.01 tolerance. A bearing of 20.00 differs from the
  // shown one and wins: d = 15.0167 - 20 = -4.9833, so y = 7692.77 * sin d = -668.23.
  const Case kCases[] = {
      {"the stop end", "15.02", "38.8659", "-77.0391", -7692.76776857, 0},
      {"near the middle", "15.02", "38.8557", "-77.0426", -3846.39918922, 0.14329982},
      {"the threshold", "15.02", "38.8455", "-77.0461", 0, 0},
      {"left of the runway", "15.02", "38.8559", "-77.0521", -3215.80884530, -2631.79071557},
      // A bearing typed over the shown one is the runway's bearing.
      {"the stop end, bearing 20 typed", "20.00", "38.8659", "-77.0391", -7663.68963866,
       -668.23428787},
  };
  UseMode(1, 0);
  site_.threshold_lat = "38.8455";
  site_.threshold_lon = "-77.0461";
  site_.stop_end_lat = "38.8659";
  site_.stop_end_lon = "-77.0391";
  site_.reference_lat = "38.85";
  site_.reference_lon = "-77.04";
  site_.runway_axes = true;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    site_.runway_bearing = c.bearing_box;
    ASSERT_FALSE(Type(std::string(c.lat) + "'", 3, 4));
    ASSERT_FALSE(Type(std::string(c.lon) + "'", 3, 5));
    EXPECT_NEAR(Number(3, 4), c.x_ft, 0.01);
    EXPECT_NEAR(Number(3, 5), c.y_ft, 0.01);
  }
}

// Each case spoils one input the placement needs. The commit must report a problem and leave the
// latitude cell as it was, so that no half of a pair is replaced.
TEST_F(CoordinateEntryTest, IlsPlacementStopsOnWhatItCannotRead) {
  const struct {
    const char* name;
    const char* x_cell;
    const char* bearing_box;
  } cases[] = {
      {"latitude missing", "", "45"},
      {"latitude no number", "lat'", "45"},
      {"runway bearing no number", "0.01'", "N45"},
  };
  for (const auto& c : cases) {
    UseMode(1, 0);
    site_.threshold_lat = site_.threshold_lon = site_.reference_lat = site_.reference_lon = "0";
    site_.runway_bearing = c.bearing_box;
    Cell(4, 4) = c.x_cell;
    EXPECT_TRUE(Type("0.01'", 4, 5)) << c.name;
    EXPECT_EQ(Cell(4, 4), c.x_cell) << c.name;
  }
}

// A polar point may be typed into either cell of its pair; x_col and y_col name the two cells that
// receive it. The bearing runs clockwise from +Y, so 10<30 gives x = 10 sin 30 = 5.00 and y = 10
// cos 30 = 8.66.
struct PolarCase {
  uint8_t mode;
  int col;
  const char* typed;
  int x_col;
  int y_col;
  const char* x;
  const char* y;
};

class PolarPointTable : public CoordinateEntryTest,
                        public ::testing::WithParamInterface<PolarCase> {};

TEST_P(PolarPointTable, RangeAndBearingGiveThePointsCells) {
  const PolarCase& c = GetParam();
  UseMode(c.mode, 2);
  ASSERT_FALSE(Type(c.typed, 1, c.col)) << c.typed;
  EXPECT_EQ(Cell(1, c.x_col), c.x) << c.typed;
  EXPECT_EQ(Cell(1, c.y_col), c.y) << c.typed;
}

INSTANTIATE_TEST_SUITE_P(Points, PolarPointTable,
                         ::testing::Values(PolarCase{3, 3, "1000<90", 3, 4, "1000.00", "0.00"},
                                           PolarCase{3, 6, "1000<90", 5, 6, "1000.00", "0.00"},
                                           PolarCase{3, 4, "100<180", 3, 4, "0.00", "-100.00"},
                                           PolarCase{5, 2, "10<30", 1, 2, "5.00", "8.66"},
                                           PolarCase{4, 3, "50<0", 2, 3, "0.00", "50.00"}));

// Column 8 lies beyond the coordinate columns 3 to 6 of mode 3. The entry is dropped without a
// problem, and the cell keeps its text.
TEST_F(CoordinateEntryTest, PolarPointOutsideTheCoordinatesWritesNothing) {
  UseMode(3, 2);
  Cell(1, 8) = "old";
  EXPECT_FALSE(Type("10<5", 1, 8));
  EXPECT_EQ(Cell(1, 8), "old");
}

// Either side of the "<" can stop the commit, the range or the bearing.
TEST_F(CoordinateEntryTest, PolarPointThatIsNoNumberStops) {
  UseMode(3, 2);
  Cell(1, 3) = "old";
  EXPECT_TRUE(Type("far<90", 1, 3));
  EXPECT_EQ(Cell(1, 3), "old");
  EXPECT_TRUE(Type("100<east", 1, 3));
}

class EntryMethodTable : public CoordinateEntryTest,
                         public ::testing::WithParamInterface<testing::EntryMethodCase> {};

// Y2 is left unset, since the fixture's table is new for each case and the cell starts empty. The
// variation must be in magvar_box_ before Type reads it. In "bearing less the variation" the
// bearing is 90 - 10 = 80, so the centre is (1000 sin 80, 1000 cos 80) = (984.81, 173.65), and
// length 0 puts both ends there.
TEST_P(EntryMethodTable, GivesTheEndsFromCentreLengthAndAngle) {
  const testing::EntryMethodCase& c = GetParam();
  UseMode(c.mode, c.navaid_type);
  magvar_box_ = c.magnetic_variation;
  const coordinate_entry::CoordinateColumns columns = *CoordinateColumnsOf(c.mode);
  Cell(1, columns.x1) = c.x1;
  Cell(1, columns.y1) = c.y1;
  Cell(1, columns.x2) = c.x2;
  ASSERT_FALSE(Type(c.typed, 1, columns.y2)) << c.name;
  EXPECT_EQ(Cell(1, columns.x1), c.want[0]) << c.name;
  EXPECT_EQ(Cell(1, columns.y1), c.want[1]) << c.name;
  EXPECT_EQ(Cell(1, columns.x2), c.want[2]) << c.name;
  EXPECT_EQ(Cell(1, columns.y2), c.want[3]) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Methods, EntryMethodTable,
                         ::testing::ValuesIn(testing::kEntryMethodCases));

// Text that is no number stops the commit and keeps Y2. This differs from a blank length, centre
// or range, which the shared case table expects to pass without a problem and leave the row alone.
TEST_F(CoordinateEntryTest, EntryMethodInputThatIsNoNumberStops) {
  const struct {
    const char* name;
    uint8_t mode;
    const char* x1;
    const char* y1;
    const char* x2;
    const char* typed;
  } cases[] = {
      {"angle", 3, "0", "0", "100", "<east"},  {"length", 3, "0", "0", "long", "<0"},
      {"centre", 1, "here", "0", "100", "<0"}, {"bearing", 3, "100", "<east", "10", "<0"},
      {"range", 3, "far", "<90", "10", "<0"},
  };
  for (const auto& c : cases) {
    UseMode(c.mode, 2);
    const coordinate_entry::CoordinateColumns columns = *CoordinateColumnsOf(c.mode);
    Cell(1, columns.x1) = c.x1;
    Cell(1, columns.y1) = c.y1;
    Cell(1, columns.x2) = c.x2;
    Cell(1, columns.y2) = "old";
    EXPECT_TRUE(Type(c.typed, 1, columns.y2)) << c.name;
    EXPECT_EQ(Cell(1, columns.y2), "old") << c.name;
  }
}

// The range waits in column 2 and the bearing is typed into column 3; both cells are then
// overwritten with the centre. A variation of 10 turns bearing 0 into -10, giving 100 sin(-10) =
// -17.3648 and 100 cos(-10) = 98.4808. Trailing zeros go, but two decimals stay: 71.3250 shows as
// 71.325 and 100 as 100.00. A null y leaves that cell unchecked.
TEST_F(CoordinateEntryTest, CylinderCentreFromRangeAndBearing) {
  const struct {
    const char* magvar;
    const char* typed;
    const char* x;
    const char* y;
  } cases[] = {
      {"0", "<0", "0.00", "100.00"},
      // The centre cells keep up to four decimals.
      {"10", "<0", "-17.3648", "98.4808"},
      {"0", "<-90", "-100.00", nullptr},
      {"0", "<45.5", "71.325", "70.0909"},
  };
  for (const auto& c : cases) {
    UseMode(4, 2);
    magvar_box_ = c.magvar;
    Cell(1, 2) = "100";
    ASSERT_FALSE(Type(c.typed, 1, 3)) << c.typed;
    EXPECT_EQ(Cell(1, 2), c.x) << c.typed;
    if (c.y != nullptr) {
      EXPECT_EQ(Cell(1, 3), c.y) << c.typed;
    }
  }
}

// A blank range stops a cylinder just as an unreadable one does, unlike a plate row, where a blank
// range leaves the row as it is.
TEST_F(CoordinateEntryTest, CylinderCentreWithoutRangeStops) {
  for (const char* range : {"", "far"}) {
    UseMode(4, 2);
    Cell(1, 2) = range;
    Cell(1, 3) = "old";
    EXPECT_TRUE(Type("<0", 1, 3)) << range;
    EXPECT_EQ(Cell(1, 3), "old") << range;
  }
}

} // namespace
} // namespace tessaly
