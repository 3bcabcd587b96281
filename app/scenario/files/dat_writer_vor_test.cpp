/*
 * Checks the composed VOR scenario as text, either against whole fixture files or by searching for
 * single fields and file names. Each test starts from StandardStation, changes only the inputs it
 * is about, and passes them to Compose, which supplies a program folder and takes the scatterer
 * files from the test data. Tests of number formats set the numeric locale for their own scope,
 * since both reading and writing follow it. Refusals are checked by the parts of the failure text
 * that name the cause.
 */
#include "scenario/files/dat_writer_vor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/locale_seam.h"
#include "common/text_fields.h"
#include "scenario/files/dat_writer_test_support.h"
#include "scenario/scenario_test_support.h"

namespace tessaly {
namespace {

using scenario_test::MatchesFixture;
using testing::ProgramFolder;

// Turns 10 metres into 32.8 feet at the one decimal of the site line.
constexpr double kFeetPerMetre = 3.28083989501;

// Gathers the arguments of ComposeVorScenario in one value, so that a case states only what
// differs from the standard station.
struct VorInputs {
  ScenarioRecord scenario;
  IterSettings iter;
  double feet_per_unit = 1;
  std::vector<uint8_t> chosen_segments;
  std::vector<ScatGridRow> rows;
  DatFileSteps it_case;
  std::string flight_fixture; // empty: no scratch flight file
};

// 113 MHz, Conventional, antenna 4, counterpoise 26 and 12, Average Ground, at the origin.
VorInputs StandardStation() {
  VorInputs in;
  in.scenario.NavaidType = kNavaidVor;
  in.scenario.NavaidFrequencyMHz = 113;
  in.scenario.ArrayCode = 1;
  in.scenario.AntennaHeight = 4;
  in.scenario.CounterpoiseRadius = 26;
  in.scenario.CounterpoiseHeight = 12;
  in.scenario.VorGroundType = 2;
  return in;
}

// The order is that of ScatGridRow, whose fourth cell these tests leave empty. Offsets and angle
// left out are empty cells and place the group as 0 does.
ScatGridRow Row(const std::string& use, const std::string& kind, const std::string& name,
                const std::string& north = "", const std::string& east = "",
                const std::string& z = "", const std::string& angle = "") {
  return {use, kind, name, "", north, east, z, angle};
}

// The scratch flight file is put in place before composing, because the composer looks for it
// under the program folder. With no fixture name there is none, and the count line reads 0.
ComposedFile Compose(const VorInputs& in) {
  ProgramFolder program;
  if (!in.flight_fixture.empty())
    program.PutFlightFile(in.flight_fixture);
  return ComposeVorScenario(in.scenario, in.iter, in.feet_per_unit, in.chosen_segments, in.rows,
                            in.it_case, program.path(), testing::TestdataFolder());
}

TEST(ComposeVorScenario, SiteLineOfTheStandardStationHas66Characters) {
  const ComposedFile file = Compose(StandardStation());
  ASSERT_TRUE(file.ok()) << file.failure;
  const std::string site = file.bytes.substr(0, file.bytes.find("\r\n"));
  // The widths add up as 6 for the frequency, 3 for the array code, six lengths of 9 and 3 for the
  // ground type: 66.
  EXPECT_EQ(site, "113.00  1     4.00     26.0     12.0      0.0      0.0      0.0  2");
  EXPECT_EQ(site.size(), 66u);
}

// A site value that fills its field would join the value before it: the save is refused,
// naming the value, rather than written as a file that reads back other values.
TEST(ComposeVorScenario, ASiteValueTooWideForItsFieldIsRefused) {
  struct Case {
    const char* what;
    void (*change)(ScenarioRecord&);
    const char* named;
  };
  // The first two values fill their fields exactly, 100 in 3 characters and 1000000.0 in 9, and so
  // leave no blank. The third needs 11 characters where the field has 9. The failure must show the
  // value as it would have been printed.
  const Case cases[] = {
      {"ground type of three digits", [](ScenarioRecord& s) { s.VorGroundType = 100; },
       "ground type 100"},
      {"station north of a million feet", [](ScenarioRecord& s) { s.StationNorth = 1e6; },
       "station north 1000000.0"},
      {"antenna height of a million feet", [](ScenarioRecord& s) { s.AntennaHeight = -1e6; },
       "antenna height -1000000.00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VorInputs in = StandardStation();
    c.change(in.scenario);
    const ComposedFile file = Compose(in);
    ASSERT_FALSE(file.ok());
    EXPECT_NE(file.failure.find(c.named), std::string::npos) << file.failure;
  }
  // Under the width the value keeps a blank before it.
  VorInputs in = StandardStation();
  // -99999.9 takes 8 of the 9 characters, the widest value that still leaves its blank.
  in.scenario.StationEast = -99999.9;
  const ComposedFile file = Compose(in);
  ASSERT_TRUE(file.ok()) << file.failure;
  // The search text starts with the north field and runs to the line end, so it pins the columns
  // on both sides of the wide value as well.
  EXPECT_NE(file.bytes.find("      0.0 -99999.9      0.0  2\r\n"), std::string::npos);
}

// The inputs come from a plain function pointer, which lambdas without captures convert to, so
// they are built when the case runs.
struct FixtureCase {
  const char* fixture;
  VorInputs (*inputs)();
};

const FixtureCase kFixtureCases[] = {
    // No flight file: the count line still follows the site line, as "   0".
    {"vor_site_feet.dat", [] { return StandardStation(); }},
    // Every length of the site line and every table offset is multiplied by the factor;
    // the scatterer file's values are feet already.
    {"vor_site_metres.dat",
     [] {
       VorInputs in = StandardStation();
       in.feet_per_unit = kFeetPerMetre;
       in.scenario.StationNorth = 10;
       in.scenario.StationEast = -20;
       in.scenario.GroundElevation = 100;
       // In feet the offsets are 100.1 north, -9.8 east and 3.3 up; the angle is not scaled.
       in.rows = {Row("X", "VP", "vor_fence", "30.5", "-3", "1", "0")};
       return in;
     }},
    // Segments 3 and 1 chosen in that list order are written in the flight file's order.
    {"vor_segments_chosen.dat",
     [] {
       VorInputs in = StandardStation();
       in.flight_fixture = "vor_flight_three.tmp";
       in.chosen_segments = {3, 1};
       return in;
     }},
    // A fix travels as an orbit marked "fix"; a line marked already gets no second mark.
    {"vor_segments_fix.dat",
     [] {
       VorInputs in = StandardStation();
       in.flight_fixture = "vor_flight_fix.tmp";
       in.chosen_segments = {1, 2};
       return in;
     }},
    // Row 1 marked: a plate at range 0 placed at N 100 lands at range 100, azimuth 0, under
    // the quoted header's description. Row 2 unmarked: a cylinder at azimuth 90 in a group
    // turned by 90 lands at azimuth 0 with its rotation 90 less. Row 3: a level wire.
    {"vor_groups.dat",
     [] {
       VorInputs in = StandardStation();
       // The first two rows differ in mark, kind and angle, so a value taken from the wrong row
       // would show. The third leaves its offsets and angle empty.
       in.rows = {Row("X", "VP", "vor_fence", "100", "0", "", "0"),
                  Row("", "VC", "vor_tank", "", "", "", "90"), Row("X", "VW", "vor_line")};
       return in;
     }},
    // An iteration case includes every group; the stepped row's angle of -10 becomes 350.0
    // and its offsets and heights take the steps.
    {"vor_iteration.dat",
     [] {
       VorInputs in = StandardStation();
       in.rows = {Row("", "VP", "vor_fence", "100", "20", "", "0"),
                  Row("", "VC", "vor_tank", "", "", "", "15")};
       in.it_case.bytWritingIterative = 1;
       // The row number is the index, so entry 0 is a filler and only row 1 takes the steps: N 100
       // + 7 = 107, E 20 + 5 = 25, angle 0 - 10 = 350. Row 2 keeps its angle of 15, but the height
       // step of 2 goes into its records too.
       in.it_case.bytUse = {0, 1, 0};
       in.it_case.dblItX = 5;
       in.it_case.dblItY = 7;
       in.it_case.dblItT = -10;
       in.it_case.dblItHeight = 2;
       return in;
     }},
    // Placement about the file's centre (reference code 10) with the group angle 90, and a
    // header that ends at its dot: an empty description, the file name kept.
    {"vor_reference_centre.dat",
     [] {
       VorInputs in = StandardStation();
       // 10 lies wholly within the reference bits, so each file's centre is worked out. The first
       // centre goes to E 300, N 200; the second row has no offsets, so its centre goes to the
       // station.
       in.iter.intScatRefBits = 10;
       in.rows = {Row("X", "VP", "vor_shed", "200", "300", "", "90"),
                  Row("X", "VP", "vor_bare", "", "", "", "")};
       return in;
     }},
};

TEST(ComposeVorScenario, WritesTheFixtures) {
  // The fixtures are written with decimal points, so the locale is fixed for the whole loop.
  ScopedNumericLocale point(ScopedNumericLocale::Point());
  for (const FixtureCase& c : kFixtureCases) {
    SCOPED_TRACE(c.fixture);
    const ComposedFile file = Compose(c.inputs());
    ASSERT_TRUE(file.ok()) << file.failure;
    EXPECT_TRUE(MatchesFixture(file.bytes, c.fixture));
  }
}

// The flight file, the scatterer files and the table cells all carry decimal commas here, and the
// output must carry them as well. Reading or writing in a fixed point format would break one side
// of this.
TEST(ComposeVorScenario, CommaLocaleReadsAndWritesDecimalCommas) {
  ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  VorInputs in = StandardStation();
  // A float holds 113.1 only approximately, so this also checks that the two-decimal field rounds
  // it to 113,10.
  in.scenario.NavaidFrequencyMHz = 113.1f;
  in.flight_fixture = "vor_comma_flight.tmp";
  in.chosen_segments = {1};
  in.rows = {Row("X", "VP", "vor_comma_fence", "100,5", "0", "", "0"),
             Row("", "VC", "vor_comma_tank", "", "", "", "90"),
             Row("X", "VW", "vor_comma_line", "", "", "2,5", "")};
  const ComposedFile file = Compose(in);
  ASSERT_TRUE(file.ok()) << file.failure;
  EXPECT_TRUE(MatchesFixture(file.bytes, "vor_groups_comma.dat"));
}

TEST(ComposeVorScenario, OnlyAnExactCapitalXIncludesAGroup) {
  struct Case {
    const char* use;
    uint8_t iterative;
    const char* flag;
  };
  // The same empty mark appears twice, with flag 0 in a plain save and 1 in an iteration case,
  // which separates the effect of the mark from that of the case.
  constexpr Case kCases[] = {
      {"X", 0, "  1"}, {"x", 0, "  0"}, {" X", 0, "  0"}, {"", 0, "  0"}, {"", 1, "  1"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string("use \"") + c.use + "\", iterative " + std::to_string(c.iterative));
    VorInputs in = StandardStation();
    in.rows = {Row(c.use, "VP", "vor_fence")};
    in.it_case.bytWritingIterative = c.iterative;
    const ComposedFile file = Compose(in);
    ASSERT_TRUE(file.ok()) << file.failure;
    // The search text is the end of the site line and the count line, 2 + 4 + 2 = 8 characters, so
    // adding 8 lands on the first group line. Its first six characters are the record count, 1 for
    // this file, and the flag.
    const std::size_t group = file.bytes.find("\r\n   0\r\n") + 8;
    EXPECT_EQ(file.bytes.substr(group, 6), std::string("  1") + c.flag);
  }
}

// The group lines' file names, in file order.
std::vector<std::string> GroupFiles(const std::string& bytes) {
  // Three blanks and a quote open the file name but also the description after it. Jumping to the
  // line end after each name skips the description, and the search resumes in the next line. This
  // relies on each group line ending in a line break.
  std::vector<std::string> files;
  for (std::size_t quote = bytes.find("   \""); quote != std::string::npos;
       quote = bytes.find("   \"", quote + 4)) {
    const std::size_t end = bytes.find('"', quote + 4);
    files.push_back(bytes.substr(quote + 4, end - quote - 4));
    quote = bytes.find("\r\n", end);
  }
  return files;
}

TEST(ComposeVorScenario, IterationCasesWriteTheirScatterers) {
  struct Case {
    const char* name;
    std::string scatterer;
    int16_t options;
    int16_t reference_bits;
    uint8_t scat_count;
    uint8_t group_size;
    std::vector<uint8_t> use;
    std::vector<std::string> files;
  };
  // The group case allows rows 1 to 2 + 2 - 1 = 3. Row 2 is not marked and is passed over, and row
  // 4 is marked but lies beyond the limit, so two files remain.
  const Case kCases[] = {
      {"one stepped file, with row 1's kind and placement",
       "vor_shed",
       kItStepThroughScatterers,
       0,
       3,
       0,
       {},
       {"vor_shed.psc"}},
      {"no scatterer count: no group", "vor_shed", kItStepThroughScatterers, 0, 0, 0, {}, {}},
      {"a group: the rows marked for it, up to count + size - 1",
       "vor_fence",
       kItStepThroughScatterers,
       kScatterersInGroups,
       2,
       2,
       {0, 1, 0, 1, 1},
       {"vor_fence.psc", "vor_shed.psc"}},
      {"a plain save walks every named row",
       "",
       kItStepThroughScatterers,
       0,
       0,
       0,
       {},
       {"vor_fence.psc", "vor_tank.csc", "vor_shed.psc", "vor_bare.psc"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    VorInputs in = StandardStation();
    // Four rows of known order and kind serve all cases. In the single-file case vor_shed gets its
    // .psc extension from the kind of row 1, not from its own row 3.
    in.rows = {Row("X", "VP", "vor_fence"), Row("X", "VC", "vor_tank"), Row("X", "VP", "vor_shed"),
               Row("X", "VP", "vor_bare")};
    in.iter.intItOptions = c.options;
    in.iter.intScatRefBits = c.reference_bits;
    in.iter.bytItScatCount = c.scat_count;
    in.iter.bytScatGroupSize = c.group_size;
    in.it_case.strScatterer = c.scatterer;
    // An empty scatterer name stands for a plain save, any other for an iteration case; group mode
    // needs both the name and this flag.
    in.it_case.bytWritingIterative = c.scatterer.empty() ? 0 : 1;
    in.it_case.bytUse = c.use;
    const ComposedFile file = Compose(in);
    ASSERT_TRUE(file.ok()) << file.failure;
    EXPECT_EQ(GroupFiles(file.bytes), c.files);
  }
}

TEST(ComposeVorScenario, ALongDescriptionIsCutToTheLibrarysLineLength) {
  VorInputs in = StandardStation();
  in.rows = {Row("X", "VP", "vor_long_description")};
  const ComposedFile file = Compose(in);
  ASSERT_TRUE(file.ok()) << file.failure;
  const std::size_t group = file.bytes.find("\r\n   0\r\n") + 8;
  const std::string line = file.bytes.substr(group, file.bytes.find("\r\n", group) - group);
  // The limit excludes the line end, and the line must fill it exactly: a shorter one would mean
  // that more of the description was cut than necessary.
  EXPECT_EQ(line.size(), 253u);
  // Two quoted texts make four quotes, so cutting the description must not cost its closing quote.
  EXPECT_EQ(CountOccurrences(line, "\"", true), 4);
  EXPECT_TRUE(line.ends_with("\"")) << line;
  EXPECT_NE(line.find("\"vor_long_description.psc\"   \"Runway lights"), std::string::npos);
}

TEST(ComposeVorScenario, AnEmptyNameEndsTheGroupsWithoutAFailure) {
  VorInputs in = StandardStation();
  // Row 3 names an existing file, so its absence from the output shows that the walk stopped at
  // row 2 and did not skip it.
  in.rows = {Row("X", "VP", "vor_fence"), Row("X", "VP", ""), Row("X", "VC", "vor_tank")};
  const ComposedFile file = Compose(in);
  ASSERT_TRUE(file.ok()) << file.failure;
  EXPECT_NE(file.bytes.find("vor_fence.psc"), std::string::npos);
  EXPECT_EQ(file.bytes.find("vor_tank.csc"), std::string::npos);
}

TEST(ComposeVorScenario, FailuresNameWhatFailed) {
  struct Case {
    const char* name;
    std::vector<ScatGridRow> rows;
    std::vector<std::string> failure_parts;
  };
  // The first case has a valid file before the missing one, which shows that groups already
  // composed do not make the result succeed.
  const Case kCases[] = {
      {"a named file missing after a written one",
       {Row("X", "VP", "vor_fence"), Row("X", "VP", "vor_missing"), Row("X", "VC", "vor_tank")},
       {"An error occured. Please check all scatterers", "vor_missing.psc"}},
      {"an offset that is not a number",
       {Row("X", "VP", "vor_fence", "12a")},
       {"Type mismatch", "\"12a\"", "row 1"}},
      {"a scatterer file whose last record has no value line",
       {Row("X", "VP", "vor_odd")},
       {"vor_odd.psc", "without its value line"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    VorInputs in = StandardStation();
    in.rows = c.rows;
    const ComposedFile file = Compose(in);
    ASSERT_FALSE(file.ok());
    for (const std::string& part : c.failure_parts)
      EXPECT_NE(file.failure.find(part), std::string::npos) << file.failure;
  }
}

TEST(ComposeVorScenario, MoreThanFiftyChosenSegmentsFail) {
  VorInputs in = StandardStation();
  in.flight_fixture = "vor_flight_three.tmp";
  // 51 copies of one number exceed the limit only because repeats are counted. The flight file is
  // needed, since without one no segment is found and the count would be 0.
  in.chosen_segments.assign(51, 1);
  const ComposedFile file = Compose(in);
  ASSERT_FALSE(file.ok());
  EXPECT_NE(file.failure.find("50"), std::string::npos) << file.failure;
}

} // namespace
} // namespace tessaly
