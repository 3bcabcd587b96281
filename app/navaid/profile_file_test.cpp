/*
 * Checks the profile lines in both directions: the exact text written, the values refused, and
 * what the parser returns for complete, short and faulty files. Most parser cases are given as
 * lines in the test itself; the two complete forms come from fixture files. The last two tests
 * cover the conversion of waypoints and steps between display units and the file's units. Tests
 * that depend on a particular decimal separator set a numeric locale for themselves.
 */
#include "navaid/profile_file.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/run_time_error.h"
#include "common/text_lines.h"
#include "navaid/profile_units.h"
#include "navaid/user_flight_test_support.h"

namespace tessaly {
namespace {

TEST(ProfileFile, LinesKeepTheirColumns) {
  struct Case {
    std::string line;
    const char* expected;
  };
  // The widths add up to 10 characters for a header (4 + 6), 26 for a count line (4 + 11 + 11), 33
  // for a waypoint and 66 for a point. The 9.9875 also shows the rounding to three decimals.
  const Case cases[] = {
      {FormatProfileHeader(21, 0, 0), "  21    00"},
      {FormatProfileHeader(500, 1, 2), " 500    12"},
      {FormatProfileCountLine(2, 50, 200), "   2     50.000    200.000"},
      {FormatProfileParameter({1000, -0.5, 150}), "   1000.000     -0.500    150.000"},
      // x stands left; a value as wide as its column touches the next one.
      {FormatProfilePoint({-123456.789, 0, 100, 199.75, 0, 9.9875}),
       "-123456.789      0.000    100.000    199.750      0.000      9.988"},
      {FormatProfilePoint({-123456.789, -123456.789, 0, 0, 0, 0}),
       "-123456.789-123456.789      0.000      0.000      0.000      0.000"},
      // A count as wide as its column, and a negative one that fills it.
      {FormatProfileHeader(9999, 2, 1), "9999    21"},
      {FormatProfileCountLine(-999, 1, 2), "-999      1.000      2.000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.line, c.expected);
}

// Covers both reasons for a refusal: a text longer than its column, and a text that fills its
// column right after another value without a sign between them.
TEST(ProfileFile, AValueItsColumnCannotHoldIsRefusedByColumnAndText) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* what;
    // Held as a function so that the exception comes inside the try block below and not while the
    // table is being built.
    std::function<std::string()> format;
    int column;
    const char* text;
  };
  const Case cases[] = {
      {"a step of a million after the count", [] { return FormatProfileCountLine(3, 1e6, 200); }, 2,
       "1000000.000"},
      {"a speed after a step as wide as its column",
       [] { return FormatProfileCountLine(3, -100000, 1e6); }, 3, "1000000.000"},
      {"a waypoint value after a full one",
       [] {
         // "1234567.000" is 11 characters and fits its column, but the full value before it leaves
         // no blank between the two.
         return FormatProfileParameter({-123456.789, 1234567, 0});
       },
       2, "1234567.000"},
      {"a point's y after an x as wide as its column",
       [] {
         return FormatProfilePoint({-123456.789, 1e7, 0, 0, 0, 0});
       },
       2, "10000000.000"},
      // Longer than the column: cut, these would read back as other numbers.
      {"a parameter count cut to -166", [] { return FormatProfileCountLine(-16600, -1, 0); }, 1,
       "-16600"},
      {"a point count cut to -123", [] { return FormatProfileHeader(-12345, 0, 0); }, 1, "-12345"},
      {"a point's y cut to its first decimal",
       [] {
         return FormatProfilePoint({1, 12345678.9012, 0, 0, 0, 0});
       },
       2, "12345678.901"},
      {"a negative waypoint value cut to a hundredth of itself",
       [] {
         // The minus would keep this value apart from its neighbour, so its length alone refuses
         // it.
         return FormatProfileParameter({0, -123456789012.0, 0});
       },
       2, "-123456789012.000"},
      {"a first value with nothing before it",
       [] {
         // Nothing stands before the first column, so here too only the length can refuse the
         // value.
         return FormatProfileParameter({123456789012.0, 0, 0});
       },
       1, "123456789012.000"},
      {"a point's x, which stands left",
       [] {
         return FormatProfilePoint({-12345678.5, 0, 0, 0, 0, 0});
       },
       1, "-12345678.500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    try {
      const std::string line = c.format();
      // Reached only when nothing was thrown; the message shows the line that should have been
      // refused.
      ADD_FAILURE() << "written as " << line;
    } catch (const ProfileColumnRefused& error) {
      EXPECT_EQ(error.Number(), kErrOverflow);
      EXPECT_EQ(error.Column(), c.column);
      EXPECT_EQ(error.Text(), c.text);
    }
  }
  // Each refusal above left the overflow in the program's error, which would otherwise outlast
  // this test's loop.
  ProgramError().Clear();
  // Under a million the step keeps a blank before it and reads back.
  const UserProfileReading reading =
      ParseUserProfile({FormatProfileCountLine(3, 999999.999, 200), "0 0 0", "1 1 1", "2 2 2"},
                       ProfileDetail::Everything);
  EXPECT_EQ(reading.error, "");
  ASSERT_TRUE(reading.file.count_line.has_value());
  EXPECT_EQ(reading.file.count_line->parameter_count, 3);
  EXPECT_DOUBLE_EQ(reading.file.count_line->step, 999999.999);
}

TEST(ProfileFile, NumbersSplitAtBlanksAndAtSigns) {
  struct Case {
    const char* line;
    std::vector<std::string> tokens;
  };
  // The cases cover a code that keeps its leading zero, full columns that touch, an exponent's
  // minus beside a tab and a signed number, and an empty line, which gives no tokens at all.
  const Case cases[] = {
      {"  21    00", {"21", "00"}},
      {"-123456.789-123456.789      0.000", {"-123456.789", "-123456.789", "0.000"}},
      {"1.5e-3\t+2", {"1.5e-3", "+2"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(SplitProfileNumbers(c.line), c.tokens);
  }
}

TEST(ProfileFile, ReadsBothFormsOfTheFile) {
  const UserProfileReading complete =
      ParseUserProfile(SplitTextLines(testing::ProfileFixture("profile_cartesian_x.flt")),
                       ProfileDetail::Everything);
  EXPECT_EQ(complete.error, "");
  ASSERT_TRUE(complete.file.header.has_value());
  EXPECT_EQ(complete.file.header->point_count, 21);
  EXPECT_EQ(complete.file.header->code, "00");
  ASSERT_EQ(complete.file.points.size(), 21u);
  // The last of the 21 points: 20 steps of 50 ft span 1000 ft.
  EXPECT_DOUBLE_EQ(complete.file.points[20].x_ft, 1000);
  EXPECT_DOUBLE_EQ(complete.file.points[20].vz_ft_per_s, 9.988);
  ASSERT_TRUE(complete.file.count_line.has_value());
  EXPECT_EQ(complete.file.count_line->parameter_count, 2);
  EXPECT_DOUBLE_EQ(complete.file.count_line->step, 50);
  EXPECT_DOUBLE_EQ(complete.file.count_line->speed_ft_per_s, 200);
  ASSERT_EQ(complete.file.waypoints.size(), 2u);
  EXPECT_EQ(complete.file.waypoints[1], (UserProfileWaypoint{1000, 0, 150}));
  // The header's 21 is returned here although the count line says 2.
  EXPECT_EQ(FlightPointCount(complete.file), 21);

  const UserProfileReading parameters = ParseUserProfile(
      SplitTextLines(testing::ProfileFixture("profile_cartesian_x_parameters.flt")),
      ProfileDetail::Everything);
  EXPECT_EQ(parameters.error, "");
  EXPECT_FALSE(parameters.file.header.has_value());
  // The two fixtures hold the same waypoints, so the parameter block must read alike with and
  // without a generated block before it.
  EXPECT_EQ(parameters.file.waypoints, complete.file.waypoints);
  // Without a header the count comes from the count line.
  EXPECT_EQ(FlightPointCount(parameters.file), 2);
}

// The touching pairs stand at the start of their lines, so a failed split would leave five numbers
// instead of six in the point, or two instead of three in the waypoint, and end in a type
// mismatch.
TEST(ProfileFile, TouchingValuesReadAsTwo) {
  const UserProfileReading reading = ParseUserProfile(
      {"   1    01", "-123456.789-123456.789      0.000      0.000      1.000      0.000",
       "   1     50.000    200.000", "-123456.789-123456.789      0.000"},
      ProfileDetail::Everything);
  EXPECT_EQ(reading.error, "");
  ASSERT_EQ(reading.file.points.size(), 1u);
  EXPECT_DOUBLE_EQ(reading.file.points[0].y_ft, -123456.789);
  // The fifth number of the line; finding the 1 here shows that the values after the split have
  // not shifted.
  EXPECT_DOUBLE_EQ(reading.file.points[0].vy_ft_per_s, 1);
  ASSERT_EQ(reading.file.waypoints.size(), 1u);
  EXPECT_DOUBLE_EQ(reading.file.waypoints[0][1], -123456.789);
}

// Each case names the error and which of the two leading records must survive it.
TEST(ProfileFile, ReadingStopsAtTheFirstFaultKeepingWhatCameBefore) {
  struct Case {
    std::vector<std::string> lines;
    const char* error;
    bool header;
    bool count_line;
  };
  // In order: one of three promised points is there; a point has five numbers instead of six; the
  // second waypoint is missing; the speed is no number, so the count line is not stored; the
  // header's count exceeds 16 bits, so the header is not stored; there is no line at all.
  const Case cases[] = {
      {{"   3    12", "1 2 3 4 5 6"}, "Input past end of file", true, false},
      {{"   1    12", "1 2 3 4 5", "   0      1.000      2.000"}, "Type mismatch", true, false},
      {{"   2      1.000      2.000", "1 2 3"}, "Input past end of file", false, true},
      {{"   1      1.000      x"}, "Type mismatch", false, false},
      {{"99999    00"}, "Overflow", false, false},
      {{}, "Input past end of file", false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    const UserProfileReading reading = ParseUserProfile(c.lines, ProfileDetail::Everything);
    EXPECT_EQ(reading.error, c.error);
    EXPECT_EQ(reading.file.header.has_value(), c.header);
    EXPECT_EQ(reading.file.count_line.has_value(), c.count_line);
  }
  // The settings alone pass over point lines without reading their numbers.
  const UserProfileReading settings = ParseUserProfile(
      {"   1    21", "not numbers", "   0      1.000      2.000"}, ProfileDetail::Settings);
  EXPECT_EQ(settings.error, "");
  // The code "21" is coordinate system 2 with reference variable 1.
  EXPECT_EQ(RefVarOfCode(settings.file.header->code), 1);
}

TEST(ProfileFile, CommaLocaleReadsItsOwnNumbersAndPoints) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  // 49.2126 is rounded to three decimals on writing, which is why the step read back below is
  // 49.213.
  EXPECT_EQ(FormatProfileCountLine(2, 49.2126, 200), "   2     49,213    200,000");
  const UserProfileReading reading = ParseUserProfile(
      {"   2     49,213    200,000", "   1000,500      3,000   -150,250", "1000.5 3.000 0"},
      ProfileDetail::Everything);
  EXPECT_EQ(reading.error, "");
  EXPECT_DOUBLE_EQ(reading.file.count_line->step, 49.213);
  ASSERT_EQ(reading.file.waypoints.size(), 2u);
  // The first waypoint is written with commas and the second with points; both must give the same
  // 1000.5.
  EXPECT_EQ(reading.file.waypoints[0], (UserProfileWaypoint{1000.5, 3, -150.25}));
  EXPECT_EQ(reading.file.waypoints[1], (UserProfileWaypoint{1000.5, 3, 0}));
}

TEST(ProfileUnits, AnglesStayDegreesInEveryDisplayUnit) {
  // The range becomes 1000 * 3.28084 = 3280.840 ft, while 3 and 45 pass through unchanged.
  constexpr double kFeetPerMetre = 3.280839895013123;
  // A spherical waypoint of range 1000 m, elevation 3 degrees, azimuth 45 degrees.
  const UserProfileWaypoint written = WaypointToFile({1000, 3, 45}, 1, kFeetPerMetre);
  EXPECT_EQ(FormatProfileParameter(written), "   3280.840      3.000     45.000");
  EXPECT_EQ(WaypointToGrid(written, 1, kFeetPerMetre), (std::array<double, 3>{1000, 3, 45}));
  // The stored range is 3280.839895..., so this exact comparison also requires the grid value to
  // be rounded.
  EXPECT_EQ(WaypointToGrid(written, 1, 1), (std::array<double, 3>{3280.84, 3, 45}));
  // Cartesian Y is a length.
  EXPECT_EQ(WaypointToFile({1, 2, 3}, 0, 2), (UserProfileWaypoint{2, 4, 3}));
  // In coordinate system 2 only the first value is a length to convert. The factor 2 makes a
  // converted value easy to tell from one passed through, and the third value is unchanged in all
  // three systems.
  EXPECT_EQ(WaypointToFile({1, 2, 3}, 2, 2), (UserProfileWaypoint{2, 2, 3}));
}

TEST(ProfileUnits, StepFollowsTheReferenceVariable) {
  struct Case {
    uint8_t coord_sys, ref_var;
    double step;
  };
  // A linear step of 15 display units at 3.28084 ft each gives 49.2126 ft; the angular step stays
  // 2 degrees. The angular one is expected for variables 1 and 2 of system 1 and for variable 1 of
  // system 2.
  const Case cases[] = {
      {0, 0, 49.2126}, {0, 2, 49.2126}, {1, 0, 49.2126}, {1, 1, 2},
      {1, 2, 2},       {2, 0, 49.2126}, {2, 1, 2},       {2, 2, 49.2126},
  };
  for (const Case& c : cases) {
    // Shows the pair as two digits in a failure message: 21 is system 2, variable 1.
    SCOPED_TRACE(10 * c.coord_sys + c.ref_var);
    const RunSettings run = testing::FlightSettings(c.coord_sys, c.ref_var, 15, 2, 3.28084);
    EXPECT_NEAR(ReferenceStep(run), c.step, 1e-9);
  }
}

} // namespace
} // namespace tessaly
