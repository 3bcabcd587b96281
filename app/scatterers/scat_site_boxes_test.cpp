/*
 * Checks the box functions that need no window, mostly with tables holding one input and its
 * expected result per row. The tests follow a text on its way: the character filter, the
 * conversion on Enter or on leaving, the focus move, and last the runway worked out from four box
 * texts. The number format also depends on the locale, so its test sets one for each row.
 */
#include "scatterers/scat_site_boxes.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "common/locale_seam.h"

namespace tessaly::site_boxes {
namespace {

// Box 11 refuses 'M' although M is its unit letter: key down has used the letter by then, and it
// must not land in the text. Hemisphere letters pass only as capitals and only in boxes 2 to 7.
TEST(SiteBoxFilterTest, EachBoxTakesItsOwnCharacters) {
  const struct {
    int box;
    char typed;
    bool taken;
  } cases[] = {
      {0, 'A', true},  {1, ' ', true},  {0, '\r', false}, {9, '\r', false}, {9, 'A', false},
      {9, ' ', false}, {9, '+', false}, {9, '"', false},  {9, '5', true},   {9, ',', true},
      {9, '-', true},  {9, '/', true},  {9, '\b', true},  {3, '\'', true},  {8, '\'', false},
      {2, 'N', true},  {7, 'W', true},  {4, 'S', true},   {5, 'E', true},   {2, 'n', false},
      {2, 'X', false}, {8, 'N', false}, {11, 'M', false}, {13, '0', true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AcceptsCharacter(c.box, c.typed), c.taken) << c.box << " '" << c.typed << "'";
}

// 38'52'30 is 38 + 52/60 + 30/3600 = 38.875, and S or W makes it negative. 38''30 has no minutes,
// so it comes back as typed.
TEST(SiteBoxTextTest, PositionFormsBecomeDegrees) {
  const struct {
    const char* text;
    const char* degrees;
  } cases[] = {
      {"38'52'30", "38.875"},     {"N38-52-30", "38.875"}, {"S38-52-30", "-38.875"},
      {"W77.5", "-77.5"},         {"38.5", "38.5"},        {"38''30", "38''30"},
      {"n38-52-30", "n38-52-30"}, {"Nabc", "Nabc"},        {"", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConvertedPositionText(c.text), c.degrees) << c.text;
}

// An empty position box becomes 0.00, yet 38.8751 keeps its four decimals: cutting it to two would
// move the point. The N45 row shows that the conversion to degrees runs for box 8 too.
TEST(SiteBoxTextTest, LeavingABoxWritesItsNumberForm) {
  const struct {
    int box;
    const char* text;
    bool point;
    const char* kept;
  } cases[] = {
      {9, "12.5", true, "12.50"},      {9, "12.5", false, "12,50"},     {4, "", true, "0.00"},
      {2, "38.8751", true, "38.8751"}, {2, "38'52'30", true, "38.875"}, {6, "W77.5", true, "-77.5"},
      {11, "3", true, "3.00"},         {10, "2", true, "2.00"},         {8, "N45", true, "45"},
      {3, "38''30", true, "38''30"},
  };
  for (const auto& c : cases) {
    ScopedNumericLocale locale(c.point ? ScopedNumericLocale::Point()
                                       : ScopedNumericLocale::Comma());
    EXPECT_EQ(TextAfterLeaving(c.box, c.text, c.point), c.kept) << c.box << " " << c.text;
  }
}

TEST(SiteBoxTextTest, ValidationWritesTheLocaleSeparator) {
  EXPECT_EQ(ValidatedText("1,5", true), "1.5");
  EXPECT_EQ(ValidatedText("1.5", false), "1,5");
}

// 3 m / 0.3048 = 9.843 ft, 10 ft * 0.3048 = 3.048 m, and a nautical mile counts as 6076 ft.
TEST(SiteBoxTextTest, ScaleLengthsTakeAUnitLetter) {
  EXPECT_EQ(ScaleLengthWithUnit("3", 'm', 0), "9.843");
  EXPECT_EQ(ScaleLengthWithUnit("10", 'f', 1), "3.048");
  EXPECT_EQ(ScaleLengthWithUnit("1", 'n', 0), "6076.0");
}

// 6 inches are 6/12 ft, hence 12.5. The unreadable fraction x/4 gives no value at all.
TEST(SiteBoxTextTest, ImageUnitsInFeetAndInches) {
  EXPECT_EQ(ImageUnitsInFeet("2"), "2");
  EXPECT_EQ(ImageUnitsInFeet("12'6\""), "12.500000");
  EXPECT_FALSE(ImageUnitsInFeet("12'6 x/4\""));
}

TEST(SiteBoxFocusTest, EnterMovesTheFocusAsTheModeSays) {
  const struct {
    int box;
    bool vor;
    bool complex_face;
    FocusTarget target;
    int next;
  } cases[] = {
      {0, false, false, FocusTarget::Box, 1},        {1, false, false, FocusTarget::Box, 2},
      {1, false, true, FocusTarget::Box, 11},        {5, false, false, FocusTarget::Box, 6},
      {9, false, false, FocusTarget::Box, 10},       {10, false, false, FocusTarget::Box, 11},
      {11, false, false, FocusTarget::OkButton, 0},  {12, false, false, FocusTarget::OkButton, 0},
      {13, false, false, FocusTarget::LockCheck, 0}, {6, true, false, FocusTarget::Stay, 0},
      {11, true, false, FocusTarget::Stay, 0},       {12, true, false, FocusTarget::OkButton, 0},
  };
  for (const auto& c : cases) {
    const FocusMove move = FocusMoveAfterKey(c.box, c.vor, c.complex_face);
    EXPECT_EQ(move.target, c.target) << c.box;
    // `next` counts only for a move to a box; the 0 in the other rows is a filler.
    if (c.target == FocusTarget::Box) {
      EXPECT_EQ(move.box, c.next) << c.box;
    }
  }
}

TEST(SiteRunwayTest, GeodesicRunwayFromThresholdToStopEnd) {
  // One minute of latitude northwards on the ellipsoid near the equator: 6046 ft.
  const SiteRunway north = GeodesicRunway({"0", "0", "0.0166666667", "0"});
  EXPECT_EQ(north.stored, 4);
  EXPECT_NEAR(north.bearing_deg, 0, 1e-6);
  EXPECT_NEAR(north.length_ft, 6046.3, 0.5);
  const SiteRunway east = GeodesicRunway({"0", "0", "0", "0.01"});
  EXPECT_NEAR(east.bearing_deg, 90, 1e-6);
  // Bearings count clockwise from 0 towards 360, so due west is 270 and not -90.
  const SiteRunway west = GeodesicRunway({"0", "0", "0", "-0.01"});
  EXPECT_NEAR(west.bearing_deg, 270, 1e-6);
}

// Ends are equal as positions, not as texts: an empty box is 0, and longitudes 180 and -180 are
// one meridian.
TEST(SiteRunwayTest, EqualEndsLeaveTheBearingBoxEmpty) {
  struct Case {
    const char* name;
    std::array<std::string, 4> boxes;
  };
  const Case kCases[] = {
      {"at the origin", {"0", "", "0.00", "0"}},
      {"away from it", {"38.5", "-77.25", "38.50", "-77.250"}},
      {"180 east is 180 west", {"-20", "180", "-20", "-180"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    const SiteRunway runway = GeodesicRunway(c.boxes);
    EXPECT_EQ(runway.stored, 4);
    EXPECT_EQ(RunwayBearingText(runway.bearing_deg), "");
    EXPECT_EQ(RunwayLengthText(runway.length_ft, 1), "0.0");
  }
  // A bearing that exists is shown, north included.
  EXPECT_EQ(RunwayBearingText(0), "0.00");
  EXPECT_EQ(RunwayBearingText(359.994), "359.99");
}

// The third text is still in the letter-first form, so the count stops at 2; the 3 behind it is
// not counted and the length keeps its 0.
TEST(SiteRunwayTest, StopsAtTheFirstBoxThatIsNoNumber) {
  const SiteRunway runway = GeodesicRunway({"1.5", "2.5", "N38-52-30", "3"});
  EXPECT_EQ(runway.stored, 2);
  EXPECT_EQ(runway.coordinates[0], 1.5);
  EXPECT_EQ(runway.coordinates[1], 2.5);
  EXPECT_EQ(runway.length_ft, 0);
}

// 6076 / 3.28083989501 = 1851.965, shown with one decimal as 1852.0.
TEST(SiteRunwayTest, RunwayLengthIsShownInTheDisplayUnit) {
  EXPECT_EQ(RunwayLengthText(6076, 3.28083989501), "1852.0");
  EXPECT_EQ(RunwayLengthText(7692.77, 1), "7692.8");
}

} // namespace
} // namespace tessaly::site_boxes
