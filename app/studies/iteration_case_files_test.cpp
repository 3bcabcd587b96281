/*
 * Checks the reading of case files and the matching of list lines. The file tests write small plot
 * or scenario files through StudyFolder, call a reader on the path and compare the scaled trace,
 * the placement texts or the failure reason. The condition tests need no files: they pass fields
 * and whole list lines as literals, under different display units and, in one test, a comma
 * locale. Where a struct or trace is filled in advance or used twice, the test also shows which
 * values a call replaces and which it leaves.
 */
#include "studies/iteration_case_files.h"

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "studies/study_results_test_support.h"

namespace tessaly {
namespace {

using testing::StudyFolder;

TEST(ReadOutputFile, PositionsGoThroughFeetIntoThePlotUnit) {
  StudyFolder folder;
  struct Case {
    const char* unit_line;
    uint8_t bytXUnits;
    float x; // of the file's position 1
  };
  // The first row's position is 1, so the expected X is the conversion factor itself: 6076 from
  // nautical miles to feet, and 1 when the file and the axis share a unit.
  const Case cases[] = {
      {"(nmi)  (uA)", 0, 6076},
      {"(feet) (uA)", 0, 1},
      {"(Metres) (uA)", 0, static_cast<float>(1 / 0.3048)},
      {"(feet) (uA)", 1, static_cast<float>(1 / 3.280839895013123)},
      {"(nmi)  (uA)", 2, 1},
      {"(feet) (uA)", 4, static_cast<float>(1 / 3280.839895013123)},
      {"(degrees) (uA)", 0, 0}, // an angular file has no positions to scale
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.unit_line);
    // Each pass writes the same file name anew. The "title" line has no "(" and so is not taken
    // for the unit line.
    const std::string path = folder.Write("case.PTS", {"title", c.unit_line, " 1  -5", " 2 6"});
    double width = 1;
    CaseTrace trace;
    std::string reason;
    ASSERT_TRUE(ReadOutputFile(path, width, c.bytXUnits, trace, reason)) << reason;
    ASSERT_EQ(trace.lngTraceCount, 2);
    EXPECT_FLOAT_EQ(trace.sngTraceX[0], c.x);
    // Y stays -5 in each case, the angular one included, because the unit factor applies to X
    // alone.
    EXPECT_FLOAT_EQ(trace.sngTraceY[0], -5);
  }
}

TEST(ReadOutputFile, RowsUpToABracketLineAndTheWidthFactor) {
  StudyFolder folder;
  // The empty row is skipped and the indented bracket line ends the trace, so the rows at 100 and
  // 90 count and the one at 80 does not.
  const std::string path = folder.Write(
      "case.PTS", {"title", "(feet) (uA)", " 100 3", "", " 90 6", "  [Trace 2]", " 80 9"});
  // This factor turns the values 3 and 6 into 3.5 and 7.
  double width = 3.5 / 3.0;
  CaseTrace trace;
  std::string reason;
  ASSERT_TRUE(ReadOutputFile(path, width, 0, trace, reason));
  ASSERT_EQ(trace.lngTraceCount, 2);
  EXPECT_FLOAT_EQ(trace.sngTraceY[0], 3.5f);
  EXPECT_FLOAT_EQ(trace.sngTraceY[1], 7);
  // A named variable is needed because the function writes the replacement 1 back into it. The
  // same trace object is passed again, and its first value going from 3.5 to 3 shows that the old
  // rows were dropped.
  double zero = 0;
  ASSERT_TRUE(ReadOutputFile(path, zero, 0, trace, reason));
  EXPECT_EQ(zero, 1);
  EXPECT_FLOAT_EQ(trace.sngTraceY[0], 3);
}

TEST(ReadOutputFile, NumbersInTheUsersForm) {
  // The comma locale has to be in force while the file is read, since plot numbers follow the
  // user's form. The unit line comes first here, so a title is not required.
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  StudyFolder folder;
  const std::string path = folder.Write("case.PTS", {"(feet) (uA)", " 100,5 -3,25"});
  double width = 1;
  CaseTrace trace;
  std::string reason;
  ASSERT_TRUE(ReadOutputFile(path, width, 0, trace, reason)) << reason;
  EXPECT_FLOAT_EQ(trace.sngTraceX[0], 100.5f);
  EXPECT_FLOAT_EQ(trace.sngTraceY[0], -3.25f);
}

TEST(ReadOutputFile, FailuresSayWhy) {
  StudyFolder folder;
  double width = 1;
  CaseTrace trace;
  std::string reason;
  // Path names a file in the folder that was not written, so the read itself fails.
  EXPECT_FALSE(ReadOutputFile(folder.Path("none.PTS"), width, 0, trace, reason));
  EXPECT_NE(reason.find("not found"), std::string::npos);
  EXPECT_FALSE(ReadOutputFile(folder.Write("a.PTS", {"no unit", " 1 2"}), width, 0, trace, reason));
  EXPECT_NE(reason.find("no unit line"), std::string::npos);
  // The row " 1 2" reads well and the "x" in the next one fails the file. "(feet)" alone is enough
  // for a unit line.
  EXPECT_FALSE(
      ReadOutputFile(folder.Write("b.PTS", {"(feet)", " 1 2", " 1 x"}), width, 0, trace, reason));
  EXPECT_NE(reason.find("no number"), std::string::npos);
}

TEST(ReadCaseScenarioValues, IlsArrayAndFirstIncludedScatterer) {
  StudyFolder folder;
  // The array name is item 5 of the line after "CO", and the line below that gives X, Y, height
  // and rotation. SHED carries flag 0 and is passed over, HANGAR carries flag 1 and is taken, and
  // LATER is not reached.
  folder.Write("RUNWAY_1.dat",
               {"SY  something", "CO  course array", "14 ft deg dB LOC14", "100 50 20 3.5",
                "CM  SHED.SCT", "CM  0 5 6 -0.00 7", "CM  HANGAR.big.SCT",
                "CM  1 100.5 -20 -15.00 12", "CM  LATER.SCT", "CM  1 1 1 1 1"});
  CaseScenarioValues values;
  // Set beforehand to show that a name found in the file replaces it.
  values.array_name = "from list";
  // The path given ends in "PTS"; the reader swaps those three characters for "dat" to find the
  // file written above.
  ReadCaseScenarioValues(folder.Path("RUNWAY_1.PTS"), false, values);
  EXPECT_EQ(values.array_name, "LOC14");
  EXPECT_EQ(values.array_x, "100");
  EXPECT_EQ(values.array_y, "50");
  EXPECT_EQ(values.array_height, "20");
  EXPECT_EQ(values.array_rotation, "3.5");
  EXPECT_EQ(values.position1, "100.5");
  EXPECT_EQ(values.position2, "-20");
  EXPECT_EQ(values.rotation, "-15.00");
  EXPECT_EQ(values.height_change, "12");
  EXPECT_EQ(values.scatterer_name, "HANGAR");
}

TEST(ReadCaseScenarioValues, MissingFileOrPairGivesError) {
  StudyFolder folder;
  CaseScenarioValues missing;
  // With no file to read, the name already there has to survive.
  missing.array_name = "from list";
  ReadCaseScenarioValues(folder.Path("NONE_1.PTS"), false, missing);
  EXPECT_EQ(missing.position1, "error");
  EXPECT_EQ(missing.position2, "error");
  EXPECT_EQ(missing.array_name, "from list");

  // The one pair is complete but its flag is 0, so it counts as no placement and its file name is
  // not taken either.
  folder.Write("ALONE_1.dat", {"CM  SHED.SCT", "CM  0 5 6 0 7"});
  CaseScenarioValues alone;
  ReadCaseScenarioValues(folder.Path("ALONE_1.PTS"), false, alone);
  EXPECT_EQ(alone.position1, "error");
  EXPECT_EQ(alone.scatterer_name, "");
}

TEST(ReadCaseScenarioValues, VorOffsetsOfLineFour) {
  StudyFolder folder;
  // The offsets are items 3 and 4 of the last line. Its final 0 is not read, as height and
  // rotation are set to "0" by the reader.
  folder.Write("STUDY_2.dat", {"VOR", "x", "1 0 1 1000 360 0 1000 1", "G 1 100.00 -25.00 0"});
  CaseScenarioValues values;
  ReadCaseScenarioValues(folder.Path("STUDY_2.PTS"), true, values);
  EXPECT_EQ(values.position1, "100.00");
  EXPECT_EQ(values.position2, "-25.00");
  EXPECT_EQ(values.height_change, "0");
  EXPECT_EQ(values.rotation, "0");
}

TEST(ConditionEntryOfField, FormedAsTheConditionListsShowThem) {
  struct Case {
    int list;
    const char* field;
    double feet_per_unit;
    const char* entry;
  };
  // Lists 0, 5 and 6 show at least two decimals and list 12 at least four, which is why 0.1
  // becomes "0.1000" and 0.12345 keeps its fifth digit. Lists 7, 8 and 10 keep the field's text
  // unless it is empty or zero.
  const Case cases[] = {
      {5, "100.00", 3.28083989501, "30.48"}, // scatterer X in metres
      {0, "6076.00", 6076, "1.00"},          // facility X in nautical miles
      {6, "-7.5", 1, "-7.50"},
      {12, "0.12345", 1, "0.12345"},
      {12, "0.1", 1, "0.1000"},
      {3, "LOC14", 1, "LOC14"},
      {9, "", 1, ""},
      {7, "", 1, "0.00"},
      {8, "0", 1, "0.00"},
      {10, "-1.5", 1, "-1.5"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(ConditionEntryOfField(c.list, c.field, c.feet_per_unit), c.entry);
  }
}

// Older lists (as many fields as names) wrote their numbers in the user's form; the
// entries the lists show carry the user's separator.
TEST(ConditionEntryOfField, ListNumbersInTheUsersForm) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  EXPECT_EQ(ConditionEntryOfField(5, "10,50", 1, true), "10,50");
  // The point form is tried before the user's form, so a field with a point is still ten and a
  // half; the comma in the entry comes from formatting.
  EXPECT_EQ(ConditionEntryOfField(5, "10.50", 1, true), "10,50");
  EXPECT_EQ(ConditionEntryOfField(5, "10.50", 1, false), "10,50");
  EXPECT_EQ(ConditionEntryOfField(7, "0,00", 1, true), "0.00");
  // The delimiter is the two-character one, since a comma here is the decimal separator. "10,50"
  // stands in field 8, which condition 5 looks at.
  const std::string line = "\"/d/R_1.dat\"/\\\"ILS3\"/\\0,00/\\0,00/\\0,00/\\\"A\"/\\\"S\"/\\"
                           "10,50/\\0,00/\\0,00/\\0,00/\\\"\"/\\0,00/\\0,00/\\0,0000";
  ConditionValues x;
  x.fill("(Any)");
  x[5] = "10,50";
  EXPECT_EQ(CaseMatchesConditions(line, x, false, "/\\", 1, true), 1);
}

TEST(CaseMatchesConditions, EveryConditionMustHold) {
  const std::string line = "\"/d/RUNWAY_1.dat\",\"ILS3\",0.00,0.00,0.00,\"LOC14\",\"HANGAR\","
                           "100.00,0.00,0.00,0.00,\"\",0.00,0.00,0.0000,";
  ConditionValues any;
  any.fill("(Any)");
  EXPECT_EQ(CaseMatchesConditions(line, any, false, ",", 1), 1);
  ConditionValues x = any;
  x[5] = "100.00";
  EXPECT_EQ(CaseMatchesConditions(line, x, false, ",", 1), 1);
  // 100 feet divided by 3.28083989501 is 30.48 metres.
  x[5] = "30.48"; // the entry the list shows under metres
  EXPECT_EQ(CaseMatchesConditions(line, x, false, ",", 3.28083989501), 1);
  // The entry for feet must fail under metres, because the field is now shown as "30.48".
  x[5] = "100.00";
  EXPECT_EQ(CaseMatchesConditions(line, x, false, ",", 3.28083989501), 0);
  ConditionValues name = any;
  name[4] = "HANGAR";
  EXPECT_EQ(CaseMatchesConditions(line, name, false, ",", 1), 1);
  name[4] = "SHED";
  EXPECT_EQ(CaseMatchesConditions(line, name, false, ",", 1), 0);

  const std::string vor =
      "\"/d/STUDY_2.dat\",\"Orbital\",\"TOWER\",100.00,0.00,0.00,0.00,999999.00";
  ConditionValues vor_values = any;
  vor_values[1] = "TOWER";
  vor_values[2] = "100.00";
  // The metre unit is passed on purpose: VOR fields are compared as they stand, so "100.00" still
  // matches.
  EXPECT_EQ(CaseMatchesConditions(vor, vor_values, true, ",", 3.28083989501), 1);
  // Field 5 holds "0.00", so this one condition fails the line although the name and the first
  // offset still match.
  vor_values[3] = "5.00";
  EXPECT_EQ(CaseMatchesConditions(vor, vor_values, true, ",", 1), 0);
}

} // namespace
} // namespace tessaly
