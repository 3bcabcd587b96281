/*
 * Checks ComposeTacanScenario through its output alone: the whole text against stored fixtures, or
 * parts of the text or of the failure message. A test takes the inputs of StandardTacan, changes
 * the few fields it is about and hands them to Compose, which sets up a program folder and makes
 * the call. Tests that compare with a fixture fix the numeric locale first, because it decides how
 * numbers are read and written.
 */
#include "scenario/files/dat_writer_tacan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "scenario/files/dat_writer_test_support.h"
#include "scenario/scenario_test_support.h"

namespace tessaly {
namespace {

using scenario_test::MatchesFixture;
using testing::ProgramFolder;

// Holds the arguments of one call and the names of the files to put in place. element_fixture has
// to be CourseElementName plus ".tel", or the call will not find its element file.
struct TacanInputs {
  ScenarioRecord scenario;
  IterSettings iter;
  double feet_per_unit = 1;
  std::vector<ScatGridRow> rows;
  DatFileSteps it_case;
  std::string element_fixture = "tacan_dipole.tel";
  std::string flight_fixture = "tacan_flight.tmp";
};

TacanInputs StandardTacan() {
  TacanInputs in;
  in.scenario.NavaidType = kNavaidTacan;
  in.scenario.NavaidFrequencyMHz = 1025.5f;
  in.scenario.VorGroundType = 2;
  in.scenario.ArrayName = "tacan_array";
  in.scenario.CourseElementName = "tacan_dipole";
  in.scenario.CourseElementRotationDeg = 15;
  in.scenario.StationNorth = -1234.5;
  in.scenario.StationEast = 200;
  in.scenario.AntennaHeight = 20;
  in.scenario.GroundElevation = 350;
  in.scenario.RandomDuErrors = 1;
  in.rows = {{"X", "VP", "tacan_hangar", "", "100", "-50", "3", "30"},
             {"x", "VC", "tacan_mast", "", "", "", "", "-20"},
             {"X", "VW", "tacan_two_lines", "", "10", "20", "", ""}};
  return in;
}

struct Composed {
  ComposedFile file;
  int16_t pattern_points = 0;
};

Composed Compose(const TacanInputs& in) {
  ProgramFolder program;
  program.PutParaFile("tacan_array.tdu");
  program.PutParaFile(in.element_fixture);
  // An empty flight_fixture means that no flight file is put in the folder, which is how the case
  // without flight segments is made.
  if (!in.flight_fixture.empty())
    program.PutFlightFile(in.flight_fixture);
  Composed result;
  result.file =
      ComposeTacanScenario(in.scenario, in.iter, in.feet_per_unit, in.rows, in.it_case,
                           program.path(), testing::TestdataFolder(), result.pattern_points);
  return result;
}

struct FixtureCase {
  const char* fixture;
  // A function, not a stored value, so each case builds fresh inputs and no change carries over to
  // the next.
  TacanInputs (*inputs)();
  int16_t pattern_points;
};

const FixtureCase kFixtureCases[] = {
    // The station line carries north, east, antenna height and ground elevation; a negative
    // element count gives no table lines; "x" in lower case writes "  0"; the Z offset
    // stays on the group line.
    {"tacan_plain.dat", [] { return StandardTacan(); }, -3},
    // A positive count copies ceil(7 / 6) table lines with four decimals; metres scale the
    // station and the offsets; no flight file gives the count 0.
    {"tacan_table_metres.dat",
     [] {
       TacanInputs in = StandardTacan();
       in.scenario.CourseElementName = "tacan_omni";
       in.element_fixture = "tacan_omni.tel";
       in.flight_fixture.clear();
       // The station's east of 200 is written as 656.17 and the antenna height of 20 as 65.62.
       in.feet_per_unit = 3.28083989501;
       return in;
     },
     7},
    // Element-pair iteration: only the two copied lines and the station line; the station
    // takes the facility steps.
    {"tacan_element_pair.dat",
     [] {
       TacanInputs in = StandardTacan();
       in.iter.intItOptions = kItElementPairSteps;
       in.it_case.bytWritingIterative = 1;
       // East becomes 200 + 10 = 210 and north -1234.5 - 5 = -1239.5 on the station line. With the
       // rows cleared, the scatterer list is its heading alone.
       in.it_case.dblItFacX = 10;
       in.it_case.dblItFacY = -5;
       in.rows.clear();
       return in;
     },
     -3},
    // Stepping through scatterers: the one file as row 1, E before N on its group line, no
    // steps; outside stepping the steps apply to the rows marked for them.
    {"tacan_stepping.dat",
     [] {
       TacanInputs in = StandardTacan();
       in.iter.intItOptions = kItStepThroughScatterers;
       in.it_case.bytWritingIterative = 1;
       in.it_case.strScatterer = "tacan_hangar";
       in.it_case.bytUse = {0, 1};
       // These steps are set although the stepping branch leaves them out; if it applied them, the
       // offsets and the angle would differ from the fixture.
       in.it_case.dblItX = 40;
       in.it_case.dblItT = 10;
       return in;
     },
     -3},
    {"tacan_steps.dat",
     [] {
       TacanInputs in = StandardTacan();
       in.it_case.bytWritingIterative = 1;
       in.it_case.bytUse = {0, 1, 0, 1};
       in.it_case.dblItX = 40;
       in.it_case.dblItY = -15;
       in.it_case.dblItT = 10;
       // Unlike the X, Y and T steps, the height step is not tied to the marks in bytUse, so it
       // shows in the records of every row.
       in.it_case.dblItHeight = 2.5;
       return in;
     },
     -3},
};

TEST(ComposeTacanScenario, WritesTheFixtures) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  for (const FixtureCase& c : kFixtureCases) {
    SCOPED_TRACE(c.fixture);
    const Composed result = Compose(c.inputs());
    // An assertion here ends the whole test, so later cases do not run once one fails to compose;
    // a mismatch with a fixture lets the loop go on.
    ASSERT_TRUE(result.file.ok()) << result.file.failure;
    EXPECT_TRUE(MatchesFixture(result.file.bytes, c.fixture));
    EXPECT_EQ(result.pattern_points, c.pattern_points);
  }
}

TEST(ComposeTacanScenario, CommaLocaleWritesDecimalCommas) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  TacanInputs in = StandardTacan();
  // The offset is typed with a decimal comma, so reading the grid is covered as well as writing
  // the numbers.
  in.rows = {{"X", "VP", "vor_comma_fence", "", "100,5", "-50", "3", "30"}};
  const Composed result = Compose(in);
  ASSERT_TRUE(result.file.ok()) << result.file.failure;
  EXPECT_TRUE(MatchesFixture(result.file.bytes, "tacan_comma.dat"));
}

// The value line of record `record` (0-based) of the first scatterer entry.
std::string WireValueLine(const std::string& bytes, std::size_t record) {
  const std::vector<std::string> lines = SplitTextLines(bytes);
  std::size_t list = 0;
  while (lines[list] != "SC  Scatterer List")
    ++list;
  // After the heading come the group line and then two lines per record, type before values.
  // Record 0 therefore has its values at list + 3 and record 1 at list + 5.
  return lines.at(list + 3 + 2 * record);
}

TEST(ComposeTacanScenario, EveryWireOfAFileLandsWhereItLandsAlone) {
  TacanInputs both = StandardTacan();
  both.rows = {{"X", "VW", "tacan_two_lines", "", "500", "-300", "", "0"}};
  TacanInputs alone = both;
  // Only the file name differs, so both calls use the same offsets and settings. The second record
  // of the pair is then compared with the sole record of the other file.
  alone.rows[0].Name = "tacan_second_line";
  const Composed two = Compose(both);
  const Composed one = Compose(alone);
  ASSERT_TRUE(two.file.ok()) << two.file.failure;
  ASSERT_TRUE(one.file.ok()) << one.file.failure;
  EXPECT_EQ(WireValueLine(two.file.bytes, 1), WireValueLine(one.file.bytes, 0));
}

TEST(ComposeTacanScenario, FailuresNameWhatFailed) {
  struct Case {
    const char* name;
    void (*change)(TacanInputs&);
    std::vector<std::string> failure_parts;
  };
  // The messages are searched for parts, not compared whole. Compose still puts the usual array
  // and element files in place, so a changed name points to a file that is not there.
  const Case kCases[] = {
      {"a named scatterer file missing",
       [](TacanInputs& in) { in.rows[1].Name = "tacan_missing"; },
       {"An error occured. Please check all scatterers", "tacan_missing.csc"}},
      {"a missing array file",
       [](TacanInputs& in) { in.scenario.ArrayName = "no_such_array"; },
       {"no_such_array.tdu"}},
      {"a missing element file",
       [](TacanInputs& in) { in.scenario.CourseElementName = "no_such_element"; },
       {"no_such_element.tel"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    TacanInputs in = StandardTacan();
    c.change(in);
    const Composed result = Compose(in);
    ASSERT_FALSE(result.file.ok());
    for (const std::string& part : c.failure_parts)
      EXPECT_NE(result.file.failure.find(part), std::string::npos) << result.file.failure;
  }
}

TEST(ComposeTacanScenario, APlainSaveKeepsNorthBeforeEastWhateverTheIterationSettings) {
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  TacanInputs in = StandardTacan();
  // bytWritingIterative keeps its default here, so the option alone must not switch the order; the
  // plain fixture serves again for that reason.
  in.iter.intItOptions = kItStepThroughScatterers;
  const Composed result = Compose(in);
  ASSERT_TRUE(result.file.ok()) << result.file.failure;
  EXPECT_TRUE(MatchesFixture(result.file.bytes, "tacan_plain.dat"));
}

TEST(ComposeTacanScenario, AnEmptyNameEndsTheListWithoutAFailure) {
  TacanInputs in = StandardTacan();
  // A name of blanks is trimmed to empty and ends the list at row 2. Row 3 still has a valid name,
  // so its absence shows that the loop stopped and did not just skip a row.
  in.rows[1].Name = std::string(2, ' ');
  const Composed result = Compose(in);
  ASSERT_TRUE(result.file.ok()) << result.file.failure;
  EXPECT_NE(result.file.bytes.find("tacan_hangar.psc"), std::string::npos);
  EXPECT_EQ(result.file.bytes.find("tacan_two_lines.wsc"), std::string::npos);
}

} // namespace
} // namespace tessaly
