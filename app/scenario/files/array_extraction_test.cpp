/*
 * Checks three paths: array blocks cut out of scenario lines into the form of an array file, array
 * files read back into the shared state, and a user flight file turned into the start and stop of
 * a flight. The extraction tests use lines in memory or from fixtures, while the readers get files
 * written into a ProgramFolder. Several tests also pin what the caller's state holds after a
 * failed read, since the readers write straight into it.
 */
#include "scenario/files/array_extraction.h"

#include <filesystem>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/run_time_error.h"
#include "common/text_lines.h"
#include "scenario/files/dat_writer_test_support.h"
#include "scenario/scenario_test_support.h"

namespace tessaly {
namespace {

using scenario_test::MatchesFixture;
using scenario_test::Testdata;
using testing::ProgramFolder;

std::vector<std::string> Lines(const std::string& fixture) {
  return ReadTextLines(Testdata(fixture)).value();
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  return bytes;
}

TEST(ArrayExtraction, CourseAndClearanceBlocksWithoutPositionsAndPatterns) {
  // 14 course and 6 clearance elements; the count lines lose the array name only.
  const ExtractedArray array = ExtractArrayBlocks(Lines("file_loc_arrays.dat"), "LDU");
  ASSERT_EQ(array.failure, "");
  EXPECT_EQ(array.name, "MK14_WIDE");
  EXPECT_TRUE(MatchesFixture(Joined(array.lines), "file_loc_arrays.ldu"));
  // The extension passed in goes into the CM line as given, so the same blocks can serve either
  // kind of array file.
  EXPECT_EQ(ExtractArrayBlocks(Lines("file_loc_arrays.dat"), "GDU").lines.front(),
            "CM  MK14_WIDE.GDU");
}

TEST(ArrayExtraction, ClearanceBlockAloneTakesTheNameAtTheEndOfItsCountLine) {
  // With no CO block the name has to come from the CL count line. The position line after it is
  // dropped and the element line is kept character for character.
  const std::vector<std::string> lines = {"CL  Clearance Array",
                                          "  1  f  mag  deg  35.0  4.0  Clr_Only",
                                          "  0  0  12  0  1", " 1 L  -0.25  0  0  1  0  0  0"};
  const ExtractedArray array = ExtractArrayBlocks(lines, "LDU");
  ASSERT_EQ(array.failure, "");
  // Clr_Only is put in capitals for the CM line and cut from the count line. The blanks before it
  // stay, and the line gains one leading blank: two before the 1 in the input, three in the
  // output.
  EXPECT_EQ(array.lines, (std::vector<std::string>{"CM  CLR_ONLY.LDU", "CL  Clearance Array",
                                                   "   1  f  mag  deg  35.0  4.0  ", lines[3]}));
}

TEST(ArrayExtraction, NothingToWriteIsAFailure) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    const char* failure;
  };
  // A block needs its header, count line, position line and as many element lines as the count
  // says. A count of 3 followed by only e1 and e2 therefore runs off the end. Where a count line
  // is at fault, the message quotes it unchanged, leading blank included.
  const Case kCases[] = {
      {"VOR file", Lines("vor_site_feet.dat"), "The scenario file holds no array block."},
      {"count line without a name",
       {"CO  Course Array", " 2  wavelengths  mag  deg", "pos", "e1", "e2"},
       "The CO count line names no array:  2  wavelengths  mag  deg"},
      {"count not whole",
       {"CO  Course Array", " 2.5  wavelengths  mag  deg  A", "pos", "e1", "e2"},
       "The CO count line has no element count:  2.5  wavelengths  mag  deg  A"},
      {"count above 255",
       {"CO  Course Array", " 256  f  mag  deg  A", "pos"},
       "The CO count line has no element count:  256  f  mag  deg  A"},
      {"file ends inside the elements",
       {"CO  Course Array", " 3  f  mag  deg  A", "pos", "e1", "e2"},
       "The file ends inside the CO block."},
      {"file ends at the header",
       {"SY", "CL  Clearance Array"},
       "The file ends inside the CL block."},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ExtractArrayBlocks(c.lines, "LDU").failure, c.failure);
  }
}

TEST(ArrayExtraction, ClearanceValuesOfALocalizerArrayFileGoToEveryTrace) {
  ProgramFolder folder;
  SharedState state;
  state.strAppPath = folder.path().string();
  const auto para = folder.path() / "para";
  ASSERT_EQ(WriteTextLines(para / "Good.ldu",
                           {"CM  GOOD.LDU", "CO", " 1 f mag deg", "CL", " 1 f mag deg 35.5 4.25"}),
            "");
  // The values 99 99 are well formed, so the widths stay at 0 only because the first line is not a
  // CM line.
  ASSERT_EQ(WriteTextLines(para / "NoCm.ldu", {"CO", " 1", "CL", " 1 f mag deg 99 99"}), "");
  ASSERT_EQ(WriteTextLines(para / "Bad.ldu", {"CM", "CL", " 1 f mag deg 36 x"}), "");

  ReadLocArrayInfo(state, "NoCm");
  ReadLocArrayInfo(state, "missing");
  ReadLocArrayInfo(state, "  ");
  EXPECT_EQ(state.udtPlotSettings.dblTraceClrWidth[1], 0);

  ReadLocArrayInfo(state, " Good ");
  for (int trace = 1; trace <= 4; ++trace) {
    EXPECT_EQ(state.udtPlotSettings.dblTraceClrWidth[trace], 35.5);
    EXPECT_EQ(state.udtPlotSettings.dblTraceClrCrsSep[trace], 4.25);
  }
  EXPECT_THROW(ReadLocArrayInfo(state, "Bad"), RunTimeError);
  // The 36 in Bad.ldu converts but the x after it does not, and trace 4 still holds the earlier
  // 35.5 after the exception.
  EXPECT_EQ(state.udtPlotSettings.dblTraceClrWidth[4], 35.5);
}

TEST(ArrayExtraction, GlideSlopeArrayFileIntoBothArrays) {
  // Metres spacing shown in metres; decibel amplitudes and degree phases for the currents.
  ProgramFolder folder;
  const auto path = folder.path() / "para" / "capt.gdu";
  // The last four items of an element line are the CSB amplitude and phase, then the SBO amplitude
  // and phase. The clearance values have a decimal comma, so the same file reads in one locale and
  // fails in the other.
  ASSERT_EQ(
      WriteTextLines(path, {"CM  CAPT.GDU", "CO", " 2  m  dB  deg",
                            " 1 L  0  0  4  0  0  -6.0206  90", " 2 L  0  0  12  0  180  0  0",
                            "CL", " 1 m dB deg 2,5 0,75", " 1 L  0  0  12  0  0  0  0"}),
      "");
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma locale" : "point locale");
    const ScopedNumericLocale locale(comma ? ScopedNumericLocale::Comma()
                                           : ScopedNumericLocale::Point());
    SharedState state;
    state.udtScenario.NavaidType = kNavaidGlideSlope;
    state.udtScenario.CourseElementName = "NOT LISTED";
    state.udtRunSettings.dblFeetPerUnit = 3.28083989501;
    const GsArrayFileRead read = ReadGSARrayFile(state, path.string());
    const ScenarioRecord& s = state.udtScenario;
    if (!comma) {
      // "2,5" is no number in a point locale.
      EXPECT_EQ(read.result, 2);
      EXPECT_EQ(read.failure, "'Type mismatch' in ReadGSARrayFile");
      // The course block stands before the failing clearance line, so its two elements are already
      // in the scenario when the read gives up.
      EXPECT_EQ(s.CourseElementCount, 2);
      continue;
    }
    ASSERT_EQ(read.result, 0) << read.failure;
    EXPECT_EQ(s.CourseElementName, "QV-8976");
    EXPECT_EQ(s.CourseArrayDefined, 1);
    EXPECT_NEAR(s.CourseElemZ[1], 12, 1e-9);
    // The heights 4 and 12 give 12 / 4 = 3.
    EXPECT_NEAR(s.AntennaHeightRatio, 3.0, 1e-12);
    EXPECT_EQ(s.CourseSboAmp[0], -6.0206);
    const AntennaArrayRecord& course = state.udtAntennaArray[0];
    EXPECT_EQ(course.ElementCount, 2);
    // An amplitude of -6.0206 dB is 10^(-6.0206 / 20) = 0.5, and its phase of 90 degrees puts it
    // all on the imaginary axis. For the second element, 0 dB at 180 degrees gives -1.
    EXPECT_NEAR(course.SboCurrent[0].Re, 0, 1e-9);
    EXPECT_NEAR(course.SboCurrent[0].Im, 0.5, 1e-5);
    EXPECT_NEAR(course.CsbCurrent[1].Re, -1, 1e-9);
    EXPECT_EQ(s.CaptureEffect, 1);
    EXPECT_EQ(s.ClearanceElementCount, 1);
    EXPECT_NEAR(s.ClearanceElemZ[0], 12, 1e-9);
    EXPECT_EQ(read.box38, "2,5");
    EXPECT_EQ(read.box41, "0,75");
    EXPECT_EQ(state.udtPlotSettings.dblTraceClrWidth[3], 2.5);
    EXPECT_EQ(state.udtPlotSettings.dblTraceClrCrsSep[4], 0.75);
  }
  SharedState state;
  const GsArrayFileRead missing = ReadGSARrayFile(state, (folder.path() / "no.gdu").string());
  EXPECT_EQ(missing.result, 1);
}

TEST(ArrayExtraction, GlideSlopeArrayTypeNames) {
  struct Case {
    int type;
    const char* name;
  };
  constexpr Case kCases[] = {
      {1, "Null_Ref"}, {2, "SB_Ref"}, {3, "Capt_Eff"}, {0, "Error"}, {4, "Error"}};
  for (const Case& c : kCases)
    EXPECT_EQ(GetGSArray(c.type), c.name) << c.type;
}

TEST(ArrayExtraction, UserFlightRangeByReferenceVariable) {
  struct Case {
    const char* header;
    std::vector<std::string> points;
    uint8_t coord_sys, ref_var;
    double start, stop;
  };
  // The second header number holds the coordinate system in its tens and the reference variable in
  // its units: 21 gives 2 and 1. Start and stop belong to the first and last point, not to the
  // smallest and largest value, so 30000 to 0 keeps its falling order. With 20 the value is the
  // distance from the origin: 3 4 gives 5.
  const Case kCases[] = {
      // Along-course distance of an approach: from far out towards the threshold.
      {"3 0", {"30000 0 500", "15000 0 250", "0 0 50"}, 0, 0, 30000, 0},
      {"2 1", {"0 -200 10", "0 300 10"}, 0, 1, -200, 300},
      {"2 20", {"3 4 0", "6 8 0"}, 2, 0, 5, 10},
      // Azimuth in degrees: 0 at the origin, atan2(y, x) elsewhere.
      {"3 21", {"0 0 0", "10 10 0", "0 10 0"}, 2, 1, 0, 90},
  };
  ProgramFolder folder;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.header);
    std::vector<std::string> lines = {c.header};
    lines.insert(lines.end(), c.points.begin(), c.points.end());
    const auto path = folder.path() / "user.flt";
    ASSERT_EQ(WriteTextLines(path, lines), "");
    RunSettings run;
    GetUserFlightRange(run, path.string());
    EXPECT_EQ(run.bytFlightCoordSys, c.coord_sys);
    EXPECT_EQ(run.bytFlightRefVar, c.ref_var);
    EXPECT_NEAR(run.dblFlightStart, c.start, 1e-4);
    EXPECT_NEAR(run.dblFlightStop, c.stop, 1e-4);
  }
  RunSettings untouched;
  untouched.dblFlightStart = 7;
  GetUserFlightRange(untouched, (folder.path() / "none.flt").string());
  EXPECT_EQ(untouched.dblFlightStart, 7);
}

} // namespace
} // namespace tessaly
