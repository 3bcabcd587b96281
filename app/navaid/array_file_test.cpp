/*
 * Checks the writer and the reader of array files, both alone and against each other, and then the
 * unit factors and the grid texts built for new arrays. Row and OneElementFile make the input,
 * Lines formats it and Parsed reads lines back. Lines and Parsed record a failure and return an
 * empty value when they meet a fault, so the tests that expect a fault call FormatArrayFile or
 * ParseArrayFile directly. The fixture holds a decimal point locale around each test, since the
 * expected lines are compared character by character.
 */
#include "navaid/array_file.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "navaid/array_grid_plan.h"
#include "navaid/array_units.h"

namespace tessaly {
namespace {

// Amplitude and phase are put in twice, as columns 6 and 7 and again as 8 and 9, so one pair of
// arguments exercises both pairs of columns.
ArrayElementFields Row(std::string num, std::string side, std::string amp = "1",
                       std::string phase = "180") {
  return {num, side, "0", "0.5", "1.25", amp, phase, amp, phase};
}

ArrayFileToWrite OneElementFile(ArrayElementFields row) {
  ArrayFileToWrite file{"A", ".ldu", 1.0, {}, std::nullopt};
  file.course.elements.push_back(std::move(row));
  return file;
}

// A fault fails the test without stopping it, and the list is then empty. Callers that index the
// result must therefore assert its size first.
std::vector<std::string> Lines(const ArrayFileToWrite& file) {
  auto formatted = FormatArrayFile(file);
  EXPECT_TRUE(std::holds_alternative<std::vector<std::string>>(formatted));
  return std::holds_alternative<std::vector<std::string>>(formatted)
             ? std::get<std::vector<std::string>>(formatted)
             : std::vector<std::string>{};
}

// Puts the line and reason of a fault into the failure message, so a rejected file can be traced
// without a debugger. The test goes on with empty contents.
ArrayFileContents Parsed(const std::vector<std::string>& lines) {
  auto parsed = ParseArrayFile(lines);
  if (auto* fault = std::get_if<ArrayFileFault>(&parsed))
    ADD_FAILURE() << "line " << fault->line << ": " << fault->reason;
  return std::holds_alternative<ArrayFileContents>(parsed) ? std::get<ArrayFileContents>(parsed)
                                                           : ArrayFileContents{};
}

// GoogleTest makes a new fixture object for each test, so the locale is set before the body runs
// and released after it.
class ArrayFileTest : public ::testing::Test {
  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
};

TEST_F(ArrayFileTest, ElementLinesKeepTheirColumns) {
  struct Case {
    const char* num;
    const char* side;
    const char* amp;
    const char* phase;
    const char* line;
  };
  // Num is right-aligned in two columns, coordinates get three decimals, amplitudes four and
  // phases two. The third case shows the rounding, 0.123456 to 0.1235 and 1234.567 to 1234.57, and
  // that a lower-case side is written as it stands.
  constexpr Case kCases[] = {
      {"1", "U", "1", "180",
       " 1 U       0.000     0.500     1.250    1.0000    180.00    1.0000    180.00"},
      {"12", "L", "0.25", "-90",
       "12 L       0.000     0.500     1.250    0.2500    -90.00    0.2500    -90.00"},
      {"3", "r", "0.123456", "1234.567",
       " 3 r       0.000     0.500     1.250    0.1235   1234.57    0.1235   1234.57"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.num);
    const std::vector<std::string> lines =
        Lines(OneElementFile(Row(c.num, c.side, c.amp, c.phase)));
    // The comment line, the course header and the count line come first, so the single element is
    // at index 3.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[3], c.line);
  }
}

TEST_F(ArrayFileTest, HeadersAndCountLines) {
  ArrayFileToWrite file = OneElementFile(Row("1", "U"));
  // The description field has 36 columns. Of these 40 characters the last four, "ut!!", are cut
  // and the title follows without a space.
  file.course.description = "A description of forty characters, cut!!";
  file.clearance = ArrayBlock{};
  file.clearance->description = "";
  file.clearance->clearance_width_deg = "0.7";
  file.clearance->separation_db = "-14";
  file.clearance->amp_units = kAmpDecibels;
  file.clearance->phase_units = kPhaseRadians;
  file.clearance->elements.push_back(Row("1", "L"));
  const std::vector<std::string> lines = Lines(file);
  // One comment line, then a header, a count line and one element for each of the two blocks.
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[0], "CM  A.ldu");
  EXPECT_EQ(lines[1], "CO  A description of forty characters, cCourse Array");
  EXPECT_EQ(lines[2], "     1    wavelengths    mag    deg");
  // An empty description keeps its 36 columns, so it does not read back as the title.
  EXPECT_EQ(lines[4], "CL  " + std::string(36, ' ') + "Clearance Array");
  EXPECT_EQ(lines[5], "     1    wavelengths     dB    rad      0.70    -14.00");

  const ArrayFileContents back = Parsed(lines);
  EXPECT_EQ(back.name, "A");
  EXPECT_EQ(back.course->description, "A description of forty characters, c");
  EXPECT_EQ(back.clearance->description, "");
  EXPECT_EQ(back.clearance->amp_units, kAmpDecibels);
  EXPECT_EQ(back.clearance->phase_units, kPhaseRadians);
  // The writer gives these values two decimals, so "0.7" comes back as "0.70": the number survives
  // the round trip, its typed text does not.
  EXPECT_EQ(back.clearance->clearance_width_deg, "0.70");
  EXPECT_EQ(back.clearance->separation_db, "-14.00");
}

TEST_F(ArrayFileTest, EmptyCourseGivesCountZeroAndEmptyClearanceNoBlock) {
  ArrayFileToWrite file{"A", ".gdu", 1.0, {}, ArrayBlock{}};
  const std::vector<std::string> lines = Lines(file);
  // The course block is written even without elements, as a header and a count of 0. A clearance
  // block that is present but has no elements adds no line.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2], "     0    wavelengths    mag    deg");
}

TEST_F(ArrayFileTest, CellsThatWouldNotReadBackStopTheWrite) {
  struct Case {
    ArrayElementFields row;
    int column;
  };
  // Columns count from 1, so column 4 is the fourth field. With its three decimals -12345.6
  // becomes "-12345.600", ten characters in a field of ten, which leaves no space before it;
  // 1234567.5 as a phase becomes "1234567.50" and fills its field the same way.
  const Case kCases[] = {
      {Row("1", ""), 2},                                          // no side letter
      {Row("1", "UL"), 2},                                        // side runs into Num
      {{"1", "U", "abc", "0", "0", "1", "0", "1", "0"}, 3},       // not a number
      {{"1", "U", "0", "-12345.6", "0", "1", "0", "1", "0"}, 4},  // fills its column
      {{"1", "U", "0", "0", "0", "", "0", "1", "0"}, 6},          // empty amplitude
      {{"1", "U", "0", "0", "0", "1", "0", "1", "1234567.5"}, 9}, // phase too wide
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.column);
    auto formatted = FormatArrayFile(OneElementFile(c.row));
    ASSERT_TRUE(std::holds_alternative<ArrayCellFault>(formatted));
    const ArrayCellFault fault = std::get<ArrayCellFault>(formatted);
    // OneElementFile fills the course alone, so the fault lies in block 1, and the rows count from
    // 1 as the columns do.
    EXPECT_EQ(fault.block, 1);
    EXPECT_EQ(fault.row, 1);
    EXPECT_EQ(fault.column, c.column);
    EXPECT_FALSE(fault.reason.empty());
  }
}

TEST_F(ArrayFileTest, ReadsHeadersInAnyCaseButTheCommentOnlyInCapitals) {
  // The clearance stands before the course, a note stands ahead of the first block, and headers
  // and unit words differ in case. The reader has to take all of this.
  const std::vector<std::string> lines = {
      "CM  A.ldu",
      "some note between blocks",
      "cl  Clear                               Clearance Array",
      "     1    wavelengths    mag    deg      6.00    -14.00",
      " 1 L       0.000     0.500     1.250    1.0000      0.00    1.0000      0.00",
      "co  Course                              Course Array",
      "     1    FEET    MAG    DEG",
      " 1 R       1.000     0.500     1.250    1.0000      0.00    1.0000      0.00"};
  const ArrayFileContents contents = Parsed(lines);
  ASSERT_TRUE(contents.course && contents.clearance);
  EXPECT_EQ(contents.course->description, "Course");
  EXPECT_EQ(contents.course->spacing_unit, kSpacingFeet);
  // Index 1 of an element is its side. The clearance element has "L", so "R" shows that each block
  // kept its own rows.
  EXPECT_EQ(contents.course->elements[0][1], "R");
  EXPECT_EQ(contents.clearance->elements.size(), 1u);

  std::vector<std::string> lower = lines;
  lower[0] = "cm  A.ldu";
  auto parsed = ParseArrayFile(lower);
  ASSERT_TRUE(std::holds_alternative<ArrayFileFault>(parsed));
  EXPECT_EQ(std::get<ArrayFileFault>(parsed).line, 1u);
}

TEST_F(ArrayFileTest, MalformedFilesNameTheirLine) {
  const std::string co = "CO  C                                   Course Array";
  const std::string element =
      " 1 L       0.000     0.500     1.250    1.0000      0.00    1.0000      0.00";
  struct Case {
    std::vector<std::string> lines;
    std::size_t line;
  };
  // Lines count from 1, and a file that ends too soon is faulted at the line that should have
  // followed: two lines give 3, and four lines with a count of 2 give 5. The last case fails
  // although its count is 0, because a clearance count line must also carry width and separation.
  const Case kCases[] = {
      {{"no comment"}, 1},
      {{"CM A.ldu", co}, 3},                                                 // no count line
      {{"CM A.ldu", co, "   300    wavelengths    mag    deg"}, 3},          // beyond 255
      {{"CM A.ldu", co, "   100    wavelengths    mag    deg"}, 3},          // beyond 99 rows
      {{"CM A.ldu", co, "   1.5    wavelengths    mag    deg"}, 3},          // not whole
      {{"CM A.ldu", co, "     1    yards    mag    deg", element}, 3},       // unknown unit
      {{"CM A.ldu", co, "     2    wavelengths    mag    deg", element}, 5}, // ends early
      {{"CM A.ldu", co, "     1    wavelengths    mag    deg", " 1 L 0.0 0.5 1.0 1.0"}, 4},
      {{"CM A.ldu", co, "     1    wavelengths    mag    deg",
        " 1 L       0.000     0.500     x.250    1.0000      0.00    1.0000      0.00"},
       4},
      {{"CM A.ldu", "CL  C", "     0    wavelengths    mag    deg"}, 3}, // no width, separation
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.lines.back());
    auto parsed = ParseArrayFile(c.lines);
    // Asserted rather than expected, since std::get throws when the variant holds the other type.
    ASSERT_TRUE(std::holds_alternative<ArrayFileFault>(parsed));
    EXPECT_EQ(std::get<ArrayFileFault>(parsed).line, c.line);
  }
}

TEST_F(ArrayFileTest, InstalledLocalizerArrayReadsAndWritesBackByteForByte) {
  // The path is relative, so the test needs a working directory that lies next to the resources
  // folder.
  const auto lines = ReadTextLines("../resources/para/Normal/lpd_8.ldu");
  ASSERT_TRUE(lines);
  const ArrayFileContents contents = Parsed(*lines);
  ASSERT_TRUE(contents.course);
  EXPECT_EQ(contents.course->elements.size(), 8u);
  // Built from the parsed contents alone, so equal lines show that reading lost nothing the writer
  // needs.
  ArrayFileToWrite file{contents.name, ".ldu", 1.0, *contents.course, contents.clearance};
  EXPECT_EQ(Lines(file), *lines);
}

TEST_F(ArrayFileTest, UnitFactors) {
  // Multiplying the two factors converts by way of feet: feet to feet is 1, and feet to metres is
  // 0.3048.
  EXPECT_DOUBLE_EQ(ArrayUnitToFeet(kSpacingFeet, 110.1) * ArrayUnitFromFeet(kSpacingMetres, 110.1),
                   0.3048);
  // One wavelength at 110.1 MHz is 2.7229 m.
  EXPECT_NEAR(ArrayUnitToFeet(kSpacingWavelengths, 110.1) * 0.3048, 2.72291, 1e-5);
  // There and back gives 1 only within rounding, hence the tolerance.
  EXPECT_NEAR(ArrayUnitToFeet(kSpacingWavelengths, 110.1) *
                  ArrayUnitFromFeet(kSpacingWavelengths, 110.1),
              1.0, 1e-12);
  EXPECT_EQ(SpacingUnitFromWord("Metres"), kSpacingMetres);
  EXPECT_EQ(SpacingUnitFromWord("ft"), kSpacingFeet);
  EXPECT_FALSE(SpacingUnitFromWord("yards"));
}

TEST_F(ArrayFileTest, GridFormatsAndNewRows) {
  // Each coordinate title is padded to 17 characters whatever its suffix, so "X(ft)" gets 12
  // spaces and "X(wvl)" 11, and the column widths do not depend on the unit.
  EXPECT_EQ(
      ArrayGridFormat(1),
      "|<Num  |<Side |<X(ft)            |<Y(ft)            |<Z(ft)            |<CSB "
      "Amplitude(norm)    |<CSB Phase(deg)      |<SBO Amplitude(norm)    |<SBO Phase(deg)      ");
  EXPECT_EQ(
      ArrayGridFormat(2),
      "|<Num  |<Side |<X(wvl)           |<Y(wvl)           |<Z(wvl)           |<CSB "
      "Amplitude(norm)    |<CSB Phase(deg)      |<SBO Amplitude(norm)    |<SBO Phase(deg)      ");
  EXPECT_EQ(
      ArrayGridFormat(3),
      "|<Num  |<Side |<X(m)             |<Y(m)             |<Z(m)             |<CSB "
      "Amplitude(norm)    |<CSB Phase(deg)      |<SBO Amplitude(norm)    |<SBO Phase(deg)      ");

  using Rows = std::vector<std::pair<std::string, std::string>>;
  const Rows eight = {{"4", "L"}, {"3", "L"}, {"2", "L"}, {"1", "L"},
                      {"1", "R"}, {"2", "R"}, {"3", "R"}, {"4", "R"}};
  EXPECT_EQ(NewArrayRows(false, 8), eight);
  EXPECT_EQ(NewArrayRows(false, 7), eight); // 3.5 rounds to the even 4
  // Half of 5 is 2.5, which rounds to the even 2, so five elements asked for give four rows.
  EXPECT_EQ(NewArrayRows(false, 5), (Rows{{"2", "L"}, {"1", "L"}, {"1", "R"}, {"2", "R"}}));
  EXPECT_EQ(NewArrayRows(false, 1), Rows{}); // 0.5 rounds to the even 0
  // The sign of the count is ignored, and new glide slope rows all start as upper antennas.
  EXPECT_EQ(NewArrayRows(true, -3), (Rows{{"1", "U"}, {"2", "U"}, {"3", "U"}}));
}

} // namespace
} // namespace tessaly
