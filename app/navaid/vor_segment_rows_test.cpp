/*
 * Writes grid rows into a fresh program folder, inspects the raw flight file and its copy, and
 * reads the rows back. The fixture supplies the folder, a point locale and a scenario path, and
 * its Write and Read helpers pass these to the functions under test. The tests cover unit
 * conversion, grouping, refusals that must leave the old file alone, and damaged files that must
 * be kept.
 */
#include "navaid/vor_segment_rows.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "navaid/navaid_test_support.h"
#include "navaid/vor_segment_file.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;

// Code 2 has a range factor of 1, so typed ranges reach the file unscaled; code 3 multiplies them
// by about 0.53997.
constexpr uint8_t kNmiDisplay = 2;
constexpr uint8_t kKmDisplay = 3;

// Each test gets its own fixture object, so the folder is built anew before it and removed after
// it. The scratch folder has to be created here: writing does not make it, as the last test shows.
class VorSegmentRowsTest : public ::testing::Test {
protected:
  VorSegmentRowsTest() : folder_(testing::FreshProgramFolder("vor_segment_rows")) {
    fs::create_directories(folder_ / "scratch");
  }
  ~VorSegmentRowsTest() override { fs::remove_all(folder_); }

  VorFlightWrite Write(const std::vector<VorSegmentRow>& rows, uint8_t units = kNmiDisplay) {
    return WriteVorFlightRows(rows, units, folder_.string(), scenario_);
  }
  VorFlightRead Read(uint8_t units = kNmiDisplay) {
    // Room for 50 rows is more than these files announce, so the message about a full window does
    // not arise.
    return ReadVorFlightRows(folder_.string(), units, 50);
  }
  // The marker tells a file that is absent from one that is there but empty, which
  // NoSegmentLeavesEmptyFilesThatTheNextReadingDeletes relies on.
  std::string Flight() const { return ReadWholeFile(Tmp()).value_or("<none>"); }
  // Named after the stem of scenario_, so it is valid while no site.vft lies beside that scenario.
  std::string Copy() const {
    return ReadWholeFile(folder_ / "scratch" / "site.vft").value_or("<none>");
  }
  std::vector<std::string> FlightLines() const { return SplitTextLines(Flight()); }
  fs::path Tmp() const { return folder_ / "scratch" / "VORFlight.tmp"; }

  ScopedNumericLocale locale_{ScopedNumericLocale::Point()};
  fs::path folder_;
  // A folder that is not expected to exist, which sends the copy to scratch.
  std::string scenario_ = "/nowhere/site.dat";
};

const VorSegmentRow kOrbit{"orbital", "90", "10", "3000", "180", "10", "3000", "1"};

TEST_F(VorSegmentRowsTest, WritesAnOrbitByteForByteToBothFiles) {
  const VorFlightWrite written = Write({kOrbit});
  ASSERT_TRUE(written.written) << written.failure;
  EXPECT_FALSE(written.zero_step);
  // The comparison includes line endings and blanks, which FlightLines would hide. The path is
  // relative, so the tests must run from the folder that holds testdata.
  const std::string expected = ReadWholeFile("testdata/vorflight_orbit_nmi.tmp").value();
  EXPECT_EQ(Flight(), expected);
  EXPECT_EQ(Copy(), expected);
}

TEST_F(VorSegmentRowsTest, ConvertsRangesAndRadialStepsButNeverDegreeSteps) {
  struct Case {
    VorSegmentRow row;
    uint8_t units;
    const char* line;
    VorSegmentRow read_back;
  };
  // The cells read back show the loss from two decimals in the file. On the radial, 12 km is
  // written as 6.48 and returns as 12.001, while 2 km is written as 1.08 and returns as 2.000. Its
  // step of 0.5 km becomes 0.270, but the same 0.5 on an orbit or a fix is in degrees and is
  // written as 0.500.
  const Case cases[] = {
      {{"orbital", "90", "18.52", "3000", "180", "18.52", "3000", "1"},
       kKmDisplay,
       "  1   90.0  10.00  3000.0  180.0  10.00  3000.0   1.000",
       {"orbital", "90.0", "18.520", "3000.0", "180.0", "18.520", "3000.0", "1.0"}},
      {{"radial", "45", "2", "1500", "45", "12", "4500", "0.5"},
       kKmDisplay,
       "  2   45.0   1.08  1500.0   45.0   6.48  4500.0   0.270",
       {"radial", "45.0", "2.000", "1500.0", "45.0", "12.001", "4500.0", "0.500"}},
      {{"orbital", "0", "5", "2000", "360", "5", "2000", "0.5"},
       kKmDisplay,
       "  1    0.0   2.70  2000.0  360.0   2.70  2000.0   0.500",
       {"orbital", "0.0", "5.000", "2000.0", "360.0", "5.000", "2000.0", "0.5"}},
      {{"fix", "30", "5", "2000", "390", "5", "2000", "0.5"},
       kKmDisplay,
       "  4   30.0   2.70  2000.0  390.0   2.70  2000.0   0.500",
       {"fix", "30.0", "5.000", "2000.0", "390.0", "5.000", "2000.0", "0.5"}},
      {{"RNAV", "10", "3", "1000", "20", "4", "1000", "0.125"},
       kNmiDisplay,
       "  3   10.0   3.00  1000.0   20.0   4.00  1000.0   0.125",
       {"RNAV", "10.0", "3.000", "1000.0", "20.0", "4.000", "1000.0", "0.125"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    ASSERT_TRUE(Write({c.row}, c.units).written);
    EXPECT_EQ(FlightLines(), (std::vector<std::string>{" 1 ", c.line}));
    const VorFlightRead read = Read(c.units);
    EXPECT_EQ(read.failure, "");
    EXPECT_EQ(read.rows, std::vector<VorSegmentRow>{c.read_back});
  }
}

TEST_F(VorSegmentRowsTest, GroupsByTypeAndSkipsRowsWithoutAType) {
  // The start radials 1, 2, 9, 3 and 4 identify the rows. Expected are 2 and 4 as orbits, then 1
  // and 3; the row with 9 has no type and is left out of the count. The capital in Orbital makes
  // no difference.
  const std::vector<VorSegmentRow> rows{
      {"radial", "1", "2", "100", "1", "3", "100", "1"},
      {"orbital", "2", "2", "100", "3", "2", "100", "1"},
      {"", "9", "9", "9", "9", "9", "9", "9"},
      {"RNAV", "3", "2", "100", "4", "3", "100", "1"},
      {"Orbital", "4", "2", "100", "5", "2", "100", "1"},
  };
  ASSERT_TRUE(Write(rows).written);
  const std::vector<std::string> lines = FlightLines();
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[0], " 4 ");
  EXPECT_EQ(lines[1].substr(0, 10), "  1    2.0");
  EXPECT_EQ(lines[2].substr(0, 10), "  1    4.0");
  EXPECT_EQ(lines[3].substr(0, 10), "  2    1.0");
  EXPECT_EQ(lines[4].substr(0, 10), "  3    3.0");
}

TEST_F(VorSegmentRowsTest, EmptyValuesWriteZerosAndFlagTheZeroStep) {
  const VorFlightWrite written = Write({{"radial", "", "", "", "", "", "", ""}});
  ASSERT_TRUE(written.written);
  // The zero step is a warning for the caller: the file is written all the same.
  EXPECT_TRUE(written.zero_step);
  EXPECT_EQ(FlightLines(), (std::vector<std::string>{
                               " 1 ", "  2    0.0   0.00     0.0    0.0   0.00     0.0   0.000"}));
}

TEST_F(VorSegmentRowsTest, NoSegmentLeavesEmptyFilesThatTheNextReadingDeletes) {
  // A row of empty cells has no type word, so nothing is left to write and both files end up
  // empty.
  ASSERT_TRUE(Write({VorSegmentRow{}}).written);
  EXPECT_EQ(Flight(), "");
  EXPECT_EQ(Copy(), "");
  const VorFlightRead read = Read();
  EXPECT_TRUE(read.rows.empty());
  EXPECT_EQ(read.failure, "");
  EXPECT_FALSE(fs::exists(Tmp()));
  // The first reading removed the file, so this one takes the path for a missing file.
  EXPECT_TRUE(Read().rows.empty()); // no file: nothing to read
}

TEST_F(VorSegmentRowsTest, RowsBeyondTwentyAreNeverWritten) {
  std::vector<VorSegmentRow> rows(21, kOrbit);
  // Writing succeeds although row 21 holds no number, which shows that rows past the limit are not
  // even checked.
  rows[20][1] = "not a number";
  ASSERT_TRUE(Write(rows).written);
  EXPECT_EQ(FlightLines().front(), " 20 ");
}

TEST_F(VorSegmentRowsTest, RefusesRowsItCannotWriteWholeAndTouchesNoFile) {
  // A good flight is on disk first, so that a refused write can be seen to leave it as it was.
  ASSERT_TRUE(Write({kOrbit}).written);
  const std::string before = Flight();
  struct Case {
    int column;
    const char* cell;
    uint8_t units;
    const char* message_start;
  };
  // Each value that does not fit would fill its field: 1000 prints as 1000.00 in seven places. The
  // 1900 is within reach of the typed digits only in appearance, since 1900 km is 1025.94 nmi in
  // the file.
  const Case cases[] = {
      {2, "12abc", kNmiDisplay, "Row 2, Start Range: \"12abc\" is not a number."},
      {1, "'", kNmiDisplay, "Row 2, Start Radial: \"'\" is not a number."},
      {5, "1000", kNmiDisplay,
       "Row 2, End Range: \"1000\" does not fit the flight file, which "
       "holds -99.99 to 999.99 nmi."},
      {5, "1900", kKmDisplay, "Row 2, End Range: \"1900\" does not fit"},
      {6, "-10000", kNmiDisplay, "Row 2, End Alt.: \"-10000\" does not fit"},
      {7, "1000", kNmiDisplay, "Row 2, Step Size: \"1000\" does not fit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    VorSegmentRow bad = kOrbit;
    bad[0] = "radial";
    bad[static_cast<std::size_t>(c.column)] = c.cell;
    // The valid row comes first, so the message must name row 2, and the unchanged file shows that
    // row 1 was not written alone.
    const VorFlightWrite written = Write({kOrbit, bad}, c.units);
    EXPECT_FALSE(written.written);
    // Searching backwards from position 0 can match only at the start, so this compares the
    // beginning of the message and leaves its advice open.
    EXPECT_EQ(written.failure.rfind(c.message_start, 0), 0u) << written.failure;
    EXPECT_EQ(Flight(), before);
  }
  // A degree entry keeps its apostrophe and reads as the number in front of it.
  VorSegmentRow degrees = kOrbit;
  degrees[1] = "45.5'";
  ASSERT_TRUE(Write({degrees}).written);
  EXPECT_EQ(FlightLines()[1].substr(0, 10), "  1   45.5");
}

TEST_F(VorSegmentRowsTest, RoundTripsByteForByteInEveryDisplayAndLocale) {
  // The ranges are chosen to convert unevenly. As kilometres, 3.333 is stored as 1.80 nmi and
  // returns as 3.334, which is stored as 1.80 again.
  const std::vector<VorSegmentRow> rows{
      {"radial", "45", "18.52", "1500", "45", "2.5", "4500", "0.5"},
      {"orbital", "0", "7.25", "3000", "360", "7.25", "3000", "0.1"},
      {"fix", "30", "5", "2000", "390", "5", "2000", "10"},
      {"RNAV", "10", "3.333", "1000", "20", "4", "1200", "0.125"},
  };
  for (const uint8_t units : {uint8_t{0}, uint8_t{1}, kNmiDisplay, kKmDisplay})
    for (const bool comma : {false, true}) {
      SCOPED_TRACE(std::to_string(units) + (comma ? " comma" : " point"));
      // Replaces the fixture's locale for this pass only and gives it back at the end of the
      // scope.
      ScopedNumericLocale locale(comma ? ScopedNumericLocale::Comma()
                                       : ScopedNumericLocale::Point());
      // Typed cells must use the separator of the current locale, so the points are exchanged for
      // commas.
      std::vector<VorSegmentRow> typed = rows;
      if (comma)
        for (VorSegmentRow& row : typed)
          for (std::string& cell : row)
            for (char& c : cell)
              if (c == '.')
                c = ',';
      ASSERT_TRUE(Write(typed, units).written);
      const std::string first = Flight();
      const VorFlightRead read = Read(units);
      ASSERT_EQ(read.failure, "");
      ASSERT_EQ(read.rows.size(), 4u);
      // The two files are compared, not the cells, because the first writing may round a typed
      // value. The rows return already grouped, so sorting them again changes nothing.
      ASSERT_TRUE(Write(read.rows, units).written);
      EXPECT_EQ(Flight(), first);
    }
}

TEST_F(VorSegmentRowsTest, ReportsABadFileAndKeepsIt) {
  struct Case {
    const char* text;
    std::size_t rows;
    const char* failure_part;
  };
  // The first file fails at its count and yields no row. The second keeps the good row before the
  // bad line. In the third the line splits well, but 7 is not a segment type.
  const Case cases[] = {
      {"x\r\n", 0, "line 1: \"x\" is not a segment count"},
      {" 2 \r\n  1   90.0  10.00  3000.0  180.0  10.00  3000.0   1.000\r\n  1 junk\r\n", 1,
       "line 3: \"  1 junk\" is not a segment line"},
      {" 1 \r\n  7   90.0  10.00  3000.0  180.0  10.00  3000.0   1.000\r\n", 0, "line 2:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string ignored;
    // WriteTextLines returns an error text, so an empty result means success.
    ASSERT_TRUE(WriteTextLines(Tmp(), SplitTextLines(c.text)).empty());
    const VorFlightRead read = Read();
    EXPECT_EQ(read.rows.size(), c.rows);
    EXPECT_NE(read.failure.find(Tmp().string()), std::string::npos) << read.failure;
    EXPECT_NE(read.failure.find(c.failure_part), std::string::npos) << read.failure;
    EXPECT_TRUE(fs::exists(Tmp()));
  }
}

TEST_F(VorSegmentRowsTest, FillsWhatAShortFileHoldsAndSaysSo) {
  // Works on a copy, so the file in testdata stays as it is.
  fs::copy_file("testdata/vorflight_short.tmp", Tmp());
  const VorFlightRead read = Read();
  ASSERT_EQ(read.rows.size(), 2u);
  EXPECT_EQ(read.rows[0][0], "orbital");
  EXPECT_EQ(read.rows[1], (VorSegmentRow{"radial", "45.0", "2.000", "1500.0", "45.0", "12.000",
                                         "4500.0", "0.500"}));
  // The failure comes together with two usable rows: the caller has to look at both fields.
  EXPECT_NE(read.failure.find("announces 3 segments but holds 2"), std::string::npos);
  EXPECT_TRUE(fs::exists(Tmp()));
}

TEST_F(VorSegmentRowsTest, AFixLineWithItsWordReadsAsAFixRow) {
  // The count line lacks the trailing blank the writer adds and is still accepted. The word after
  // the step does not disturb the split, and 5.00 nmi shows as 9.260 km while the step of 10 stays
  // in degrees.
  ASSERT_TRUE(WriteTextLines(Tmp(), {" 1", "  4   30.0   5.00  2000.0  390.0   5.00  2000.0  "
                                           "10.000    fix"})
                  .empty());
  const VorFlightRead read = Read(kKmDisplay);
  EXPECT_EQ(read.failure, "");
  EXPECT_EQ(read.rows, (std::vector<VorSegmentRow>{{"fix", "30.0", "9.260", "2000.0", "390.0",
                                                    "9.260", "2000.0", "10.0"}}));
}

TEST_F(VorSegmentRowsTest, CopyGoesBesideTheScenarioWhenItsNamesakeIsThere) {
  fs::create_directories(folder_ / "site");
  scenario_ = (folder_ / "site" / "north.dat").string();
  // The file must exist before Write, since its presence is what draws the copy away from scratch.
  ASSERT_TRUE(WriteTextLines(folder_ / "site" / "north.vft", {"old"}).empty());
  ASSERT_TRUE(Write({kOrbit}).written);
  EXPECT_EQ(ReadWholeFile(folder_ / "site" / "north.vft"), Flight());
  EXPECT_FALSE(fs::exists(folder_ / "scratch" / "north.vft"));
}

TEST_F(VorSegmentRowsTest, AFolderThatCannotBeWrittenIsReported) {
  // The copy is the first file written and also belongs in scratch, so the write fails there.
  fs::remove_all(folder_ / "scratch");
  const VorFlightWrite written = Write({kOrbit});
  EXPECT_FALSE(written.written);
  EXPECT_NE(written.failure.find("could not be written"), std::string::npos);
}

} // namespace
} // namespace tessaly
