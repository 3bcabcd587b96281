/*
 * Checks the range arithmetic, the case names and whole expansions against counts, list fields and
 * stored list files. The fixture sets up a plain localizer study, a test changes input_ or
 * settings_ and calls Expand, then looks at the cases and the list lines. Expand writes into
 * settings_, so a second call in the same test starts from what the first one left. Tests that
 * loop over a table of set-ups and need a fresh start call SetUp themselves.
 */
#include "studies/iteration_set.h"

#include <cmath>
#include <filesystem>
#include <functional>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "studies/iteration_list_file.h"

namespace tessaly {
namespace {

// An unreadable file yields a marker text, so the comparison fails with a visible reason instead
// of matching an empty list.
std::string Fixture(const char* name) {
  return ReadWholeFile(std::filesystem::path(STUDIES_TESTDATA) / name).value_or("<missing>");
}

// A localizer study named RUNWAY09 with nothing iterated, every list column, feet.
class IterationSetTest : public ::testing::Test {
public:
  // Replaces both structures completely, which lets the loops below call it again to drop what an
  // earlier round set.
  void SetUp() override {
    input_ = IterationSetInput{};
    settings_ = IterSettings{};
    loc_arrays_[1] = "LOC14";
    // The second name differs from that of array code 1, so a test can tell an iterated type from
    // the study's own array.
    loc_arrays_[2] = "LOC8";
    gs_arrays_[1] = "GS2";
    input_.navaid_type = kNavaidLocalizer;
    input_.array_code = 1;
    input_.run_type = 1;
    input_.feet_per_unit = 1;
    input_.strPath = "/data/RUNWAY09.dat";
    input_.current_dat_file = "/data/RUNWAY09.dat";
    input_.case_folder = "/data/";
    // The input holds plain pointers to these catalogues, so they live in the fixture beside it.
    input_.loc_arrays = &loc_arrays_;
    input_.gs_arrays = &gs_arrays_;
    settings_.intItOptions = 1 | 2 | 4 | 8;
    settings_.strSecondaryDelimiter = ",";
  }

  // Sets the mask bit of the quantity and its three boxes together. It adds to the mask, so
  // several ranges can be combined in one test.
  void ScatterRange(int which, const char* start, const char* stop, const char* increment) {
    settings_.bytItParamMask |= static_cast<uint8_t>(16 << which);
    input_.boxes[static_cast<std::size_t>(which * 3)] = start;
    input_.boxes[static_cast<std::size_t>(which * 3 + 1)] = stop;
    input_.boxes[static_cast<std::size_t>(which * 3 + 2)] = increment;
  }

  // The rows share the same offsets and angle, so tests tell them apart by use mark and name.
  void Rows(std::initializer_list<std::pair<const char*, const char*>> rows) {
    for (const auto& [use, name] : rows)
      input_.table.push_back({use, "IP", name, "", "1", "2", "3", "10"});
  }

  IterationSet Expand() { return ExpandIterationSet(input_, settings_); }

  std::string Field(const IterationSet& set, std::size_t line, std::size_t n) {
    return IterationListText(IterationListFields(set.list_lines.at(line), ","), n);
  }

  // Public, because the refusal table changes them from lambdas through a reference to the
  // fixture.
  NameCatalogue loc_arrays_, gs_arrays_;
  IterationSetInput input_;
  IterSettings settings_;
};

TEST(IterationRanges, PassesAreCountedNotAccumulated) {
  struct Case {
    const char* name;
    IterationRange range;
    bool single;
    int64_t passes;
    double last;
  };
  // The last row shows why the count needs a tolerance: in single precision 0.9 - 0.3 over 0.3 is
  // about 1.9999998, and a plain floor would lose the third pass. The row with a zero distance and
  // a step of 7 shows that equal ends give one pass whatever the step.
  const Case cases[] = {
      {"0 to 1 by 0.1, single", {0, 1, 0.1}, true, 11, 1.0},
      {"0 to 1 by 0.1, double", {0, 1, 0.1}, false, 11, 1.0},
      {"10 down to 0 by -5", {10, 0, -5}, true, 3, 0.0},
      {"start beyond the stop", {10, 0, 5}, true, 0, 0.0},
      {"equal start and stop", {3, 3, 7}, false, 1, 3.0},
      {"not iterated", {}, true, 1, kNotIterated},
      {"0.3 to 0.9 by 0.3", {0.3, 0.9, 0.3}, true, 3, static_cast<double>(0.9f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RangePassCount(c.range, c.single), c.passes);
    // A range without a pass has no last value to compare.
    if (c.passes > 0) {
      EXPECT_NEAR(RangeValue(c.range, c.passes - 1, c.single), c.last, 1e-6);
    }
  }
  // A zero step of a stored range points from start to stop.
  EXPECT_EQ(WithUsableStep({5, 2, 0}).step, -1);
  EXPECT_EQ(WithUsableStep({2, 5, 0}).step, 1);
  // The replaced step of 1 gives 2, 3, 4 and 5.
  EXPECT_EQ(RangePassCount(WithUsableStep({2, 5, 0}), false), 4);
}

TEST(IterationRanges, CaseNamesKeepTheirLength) {
  struct Case {
    const char* base;
    int32_t number;
    const char* ils;
    const char* vor;
  };
  // STUDY with 123 shows how the two rules differ: the ILS form keeps 7 - 3 = 4 characters, the
  // VOR form 5 - 3 - 1 = 1. With 1234567 neither rule leaves a character, so both keep the base
  // whole.
  const Case cases[] = {
      {"RUNWAY09", 1, "RUNWAY", "RUNWAY"},  {"RUNWAY09", 12, "RUNWA", "RUNWA"},
      {"STUDY", 1, "STUDY", "STUDY"},       {"STUDY", 123, "STUD", "S"},
      {"STUDY", 1234567, "STUDY", "STUDY"}, {"LONGSTUDYNAME", 5, "LONGST", "LONGSTUDYNA"},
      {"AB", 12345678, "AB", "AB"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.base) + " " + std::to_string(c.number));
    EXPECT_EQ(IlsCaseBaseName(c.base, c.number), c.ils);
    EXPECT_EQ(VorCaseBaseName(c.base, c.number), c.vor);
  }
}

TEST_F(IterationSetTest, NothingIteratedIsOneCaseAndTheFixtureList) {
  const IterationSet set = Expand();
  ASSERT_EQ(set.refusal, "");
  ASSERT_EQ(set.cases.size(), 1u);
  // The case name is cut to 8 characters, while the list below keeps the full study name.
  EXPECT_EQ(set.cases[0].path, "/data/RUNWAY_1.dat");
  EXPECT_EQ(set.list_path, "/data/RUNWAY09.itl");
  EXPECT_EQ(IterationListBytes(set.list_lines), Fixture("nothing_iterated.itl"));
  const DatFileSteps& steps = set.cases[0].steps;
  EXPECT_EQ(steps.bytWritingIterative, 1);
  // No facility type is iterated, so the name is the padded one of the study's array code.
  EXPECT_EQ(steps.strItArray, "\"LOC14               \"");
  EXPECT_EQ(steps.dblItX, 0);
  EXPECT_EQ(steps.dblItHeight, 0);
  // An empty value, not 999999, tells the writer that the maximum range isn't iterated.
  EXPECT_FALSE(set.cases[0].max_range.has_value());
}

TEST_F(IterationSetTest, CaseCountsFollowTheRanges) {
  struct Case {
    const char* name;
    int which; // 0 X, 1 Y, 2 Z, 3 angle
    const char *start, *stop, *increment;
    std::size_t cases;
    const char* last_change; // list field of that quantity in the last case
  };
  // The two descending rows differ in the sign of the increment and must agree, since the panel
  // takes the direction from start and stop. The angle row has nothing to cover and a zero step,
  // and still gives its one pass.
  const Case cases[] = {
      {"X 0 to 1 by 0.1", 0, "0", "1", "0.1", 11, "1.00"},
      {"Z 0 to 1 by 0.1", 2, "0", "1", "0.1", 11, "1.00"},
      {"X 10 to 0 by 5", 0, "10", "0", "5", 3, "0.00"},
      {"X 10 to 0 by -5", 0, "10", "0", "-5", 3, "0.00"},
      {"angle 0 to 0 by 0", 3, "0", "0", "0", 1, "0.00"},
      {"Y -2.5 to 2.5 by 2.5", 1, "-2.5", "2.5", "2.5", 3, "2.50"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    settings_.bytItParamMask = 0;
    input_.boxes = {};
    ScatterRange(c.which, c.start, c.stop, c.increment);
    const IterationSet set = Expand();
    ASSERT_EQ(set.refusal, "");
    EXPECT_EQ(set.cases.size(), c.cases);
    // With the four column bits set a case takes one line, after the two header lines.
    EXPECT_EQ(set.list_lines.size(), c.cases + 2);
    // X, Y, Z and angle are fields 8 to 11, so the quantity's number can be added to 8.
    EXPECT_EQ(Field(set, set.list_lines.size() - 1, 8 + static_cast<std::size_t>(c.which)),
              c.last_change);
  }
}

TEST_F(IterationSetTest, DescendingScattererStepsWriteTheFixtureWithTheSlashDelimiter) {
  // A delimiter of two characters, a slash and a backslash, has to survive the trimming and the
  // writing.
  settings_.strSecondaryDelimiter = "/\\";
  ScatterRange(0, "10", "0", "5");
  const IterationSet set = Expand();
  EXPECT_EQ(IterationListBytes(set.list_lines), Fixture("x_down_slash.itl"));
  ASSERT_EQ(set.cases.size(), 3u);
  // The passes are 10, 5 and 0, so the second one has the value 5.
  EXPECT_EQ(set.cases[1].steps.dblItX, 5.0f);
  // The quantities not iterated are stored as zeros once the set is formed.
  settings_.dblItFacXStart = settings_.dblItFacXStop = settings_.dblItFacXInc = 999999;
  // The facility X bit is clear, so the 999999 stored just above must not survive the call.
  Expand();
  EXPECT_EQ(settings_.dblItFacXInc, 0);
  EXPECT_EQ(settings_.dblItScatYStart, 0);
}

TEST_F(IterationSetTest, FacilityRangesAndTheirDegenerateSteps) {
  // Facility X from 10 to 0 by +5: no pass, the list holds its two header lines only.
  settings_.bytItParamMask = 1;
  settings_.dblItFacXStart = 10;
  settings_.dblItFacXStop = 0;
  settings_.dblItFacXInc = 5;
  // Stored ranges keep the sign of their step: (0 - 10) / 5 is -2, which gives no pass. That
  // counts as a formed set, so the refusal stays empty.
  IterationSet set = Expand();
  EXPECT_EQ(set.refusal, "");
  EXPECT_TRUE(set.cases.empty());
  EXPECT_EQ(set.list_lines.size(), 2u);

  // A zero increment would never reach the stop: one step of 1 toward it.
  settings_.dblItFacXStart = 0;
  settings_.dblItFacXStop = 2;
  settings_.dblItFacXInc = 0;
  set = Expand();
  // The step becomes 1 and gives the passes 0, 1 and 2.
  ASSERT_EQ(set.cases.size(), 3u);
  EXPECT_EQ(set.cases[2].steps.dblItFacX, 2.0f);

  // Metres: the list in feet, the writer in the display unit.
  input_.feet_per_unit = 3.28083989501;
  // The settings of the facility X range are still in place after the last call, because an
  // iterated range isn't zeroed.
  set = Expand();
  EXPECT_EQ(Field(set, 4, 3), "6.56");
  EXPECT_EQ(set.cases[2].steps.dblItFacX, 2.0f);

  // A maximum range with a zero step goes up by one too, and each case carries its range.
  SetUp();
  settings_.intScatRefBits = 32;
  settings_.dblItMaxRangeStart = 100;
  settings_.dblItMaxRangeStop = 101;
  settings_.dblItMaxRangeInc = 0;
  set = Expand();
  // The step of 0 becomes 1, so the passes are 100 and 101.
  ASSERT_EQ(set.cases.size(), 2u);
  EXPECT_EQ(set.cases[1].max_range, 101.0);
}

TEST_F(IterationSetTest, NotIteratedValuesAreNoChangeAndArrayNamesFollowTheTypes) {
  ScatterRange(0, "999999", "999999", "999999");
  // The range is switched on, yet 999999 in its three boxes must act like a range that is off.
  IterationSet set = Expand();
  ASSERT_EQ(set.cases.size(), 1u);
  EXPECT_EQ(Field(set, 2, 8), "0.00");
  EXPECT_EQ(set.cases[0].steps.dblItX, 0);
  // Iterated facility types: trimmed names, in catalogue order of the set-up.
  settings_.intItFacTypes[0] = 2;
  // The types are stored in reverse catalogue order, so the test can tell that the set follows the
  // set-up and not the catalogue.
  settings_.intItFacTypes[1] = 2;
  settings_.intItFacTypes[2] = 1;
  set = Expand();
  ASSERT_EQ(set.cases.size(), 2u);
  EXPECT_EQ(IterationListFields(set.list_lines[2], ",").at(5), "\"LOC8\"");
  EXPECT_EQ(IterationListFields(set.list_lines[3], ",").at(5), "\"LOC14\"");
  EXPECT_EQ(set.cases[0].steps.strItArray, "\"LOC8\"");
  // A glide slope takes its own catalogue.
  settings_.intItFacTypes[0] = 0;
  input_.navaid_type = kNavaidGlideSlope;
  // With no types iterated, array code 1 is looked up among the glide slope names and comes out
  // padded again.
  set = Expand();
  EXPECT_EQ(IterationListFields(set.list_lines[2], ",").at(5), "\"GS2                 \"");
}

TEST_F(IterationSetTest, DuElementsStepTheirAmplitudeInsideEachElement) {
  settings_.intItDUCount = 2;
  settings_.strItDUNames[1] = "1U";
  settings_.strItDUNames[2] = "P1 ";
  // This bit switches on the amplitude range; the phase range has its own bit, which stays clear.
  settings_.intItOptions |= 4096;
  settings_.dblItDUAmpStart = -1;
  settings_.dblItDUAmpStop = 1;
  settings_.dblItDUAmpInc = 1;
  // The phase range counts only with its own option.
  settings_.dblItDUPhaseStart = 0;
  settings_.dblItDUPhaseStop = 10;
  settings_.dblItDUPhaseInc = 5;
  const IterationSet set = Expand();
  // Two elements with the amplitudes -1, 0 and 1 give 6 cases.
  ASSERT_EQ(set.cases.size(), 6u);
  const char* const names[] = {"1U", "1U", "1U", "P1", "P1", "P1"};
  for (std::size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(set.cases[k].steps.strElemPair, names[k]);
    // The amplitude level lies inside the element level, so k % 3 runs through -1, 0, 1 for one
    // element before the next starts.
    EXPECT_EQ(set.cases[k].steps.dblItFacAmp, static_cast<double>(k % 3) - 1);
    // The stored phase range of 0 to 10 would give three passes; without its bit it is one pass of
    // no change.
    EXPECT_EQ(set.cases[k].steps.dblItFacPhs, 0);
    EXPECT_EQ(Field(set, k + 2, 12), names[k]);
  }
  EXPECT_EQ(Field(set, 2, 13), "-1.00");
  // A count beyond the table of names is held to it, not read past it.
  settings_.intItDUCount = 300;
  // The 300 is 100 elements times 3 amplitudes. Without the limit on the element count there would
  // be 900 cases.
  EXPECT_EQ(Expand().cases.size(), 300u);
}

TEST_F(IterationSetTest, ListGoesBesideTheScenarioUnderTheStudysName) {
  // Three different folders show which path decides what: strPath gives the name, current_dat_file
  // the folder of the list, and case_folder that of the cases.
  input_.strPath = "/elsewhere/STUDY.dat";
  input_.current_dat_file = "/data/base.dat";
  input_.case_folder = "/prog/scratch/";
  const IterationSet set = Expand();
  EXPECT_EQ(set.list_path, "/data/STUDY.itl");
  EXPECT_EQ(set.list_lines[0], "\"/data/base.dat\"");
  EXPECT_EQ(set.cases[0].path, "/prog/scratch/STUDY_1.dat");
}

TEST_F(IterationSetTest, SegmentsFollowTheOptionBits) {
  // Two passes, so the number of lines per case can be checked on the whole list as well as on the
  // first case.
  ScatterRange(0, "0", "1", "1");
  struct Case {
    const char* name;
    int16_t options;
    std::vector<std::string> first_case_lines;
  };
  // With no column bit the list turns into batch lines, two per case; otherwise a case is one line
  // whose fields depend on the bits.
  const Case cases[] = {
      {"no column: batch lines",
       0,
       {"ILSCALC /data/RUNWAY_1.dat /data/RUNWAY_1.out", "ILSPOST SCRATCH\\ILSPOST.TMP"}},
      {"bit 8 clear: a delimiter before the DU name",
       1 | 2 | 4,
       {"\"/data/RUNWAY_1.dat\",\"ILS3\",0.00,0.00,0.00,\"LOC14               \",\"\",\"\","
        "0.00,0.00,0.0000,"}},
      {"filename and scatterer changes",
       1 | 8,
       {"\"/data/RUNWAY_1.dat\",\"\",0.00,0.00,0.00,0.00,\"\",0.00,0.00,0.0000,"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    settings_.intItOptions = c.options;
    const IterationSet set = Expand();
    ASSERT_EQ(set.cases.size(), 2u);
    // Skips the two header lines and takes as many lines as one case should have.
    const std::vector<std::string> first(
        set.list_lines.begin() + 2,
        set.list_lines.begin() + 2 + static_cast<std::ptrdiff_t>(c.first_case_lines.size()));
    EXPECT_EQ(first, c.first_case_lines);
    EXPECT_EQ(set.list_lines.size(), 2 + 2 * c.first_case_lines.size());
  }
}

TEST_F(IterationSetTest, GroupsOfOneStepThroughTheMarkedRows) {
  settings_.intItOptions |= kItStepThroughScatterers;
  settings_.intScatRefBits = kScatterersInGroups;
  settings_.bytScatGroupSize = 3; // one per group whatever was stored
  // One mark is a capital and one a small letter; both count, and rows 2 and 4 become the two
  // passes.
  Rows({{"", "A"}, {"X", "B"}, {"", "C"}, {"x", "D"}, {"", "E"}});
  const IterationSet set = Expand();
  ASSERT_EQ(set.refusal, "");
  ASSERT_EQ(set.cases.size(), 2u);
  EXPECT_EQ(settings_.bytScatGroupSize, 1);
  EXPECT_EQ(settings_.bytItScatTotal, 2);
  EXPECT_EQ(settings_.bytItScatIndex, 5);
  // Element 0 of the marks belongs to no row, so the slice runs from 1 to 5 for the five rows.
  const std::vector<uint8_t> first(set.cases[0].steps.bytUse.begin() + 1,
                                   set.cases[0].steps.bytUse.begin() + 6);
  const std::vector<uint8_t> second(set.cases[1].steps.bytUse.begin() + 1,
                                    set.cases[1].steps.bytUse.begin() + 6);
  // The unmarked rows A, C and E stay in use in both cases; B and D take turns.
  EXPECT_EQ(first, (std::vector<uint8_t>{1, 1, 1, 0, 1}));
  EXPECT_EQ(second, (std::vector<uint8_t>{1, 0, 1, 1, 1}));
  // Each case names the first scatterer of its group.
  EXPECT_EQ(set.cases[0].steps.strScatterer, "B");
  EXPECT_EQ(set.cases[1].steps.strScatterer, "D");
  EXPECT_EQ(Field(set, 3, 7), "D");
  // The marked rows become the scatterer list, offsets in feet and the angle turned over.
  EXPECT_EQ(set.scat_list_rewrite,
            "\"B\",1.00,2.00,3.00,-10.00\r\n\"D\",1.00,2.00,3.00,-10.00\r\n");
}

TEST_F(IterationSetTest, RefusalsNameTheirCauseAndFormNothing) {
  struct Case {
    const char* name;
    std::function<void(IterationSetTest&)> arrange;
    const char* refusal;
  };
  // A row sets up one fault on top of the plain study and names the exact text the user gets. The
  // two rows with the same message reach it differently: an empty list can't supply the one
  // scatterer asked for at least, and two lines can't supply a stored count of 3.
  const Case cases[] = {
      {"groups over an empty table",
       [](IterationSetTest& t) {
         t.settings_.intItOptions |= kItStepThroughScatterers;
         t.settings_.intScatRefBits = kScatterersInGroups;
       },
       "Not enough scatterers for groups of 1!"},
      {"a panel box without a number",
       [](IterationSetTest& t) { t.ScatterRange(0, "abc", "1", "1"); },
       "Iteration start of Scatterer X is not a number"},
      {"stepping without a list file",
       [](IterationSetTest& t) { t.settings_.intItOptions |= kItStepThroughScatterers; },
       "Scatterer list not found"},
      {"stepping through an empty list",
       [](IterationSetTest& t) {
         t.settings_.intItOptions |= kItStepThroughScatterers;
         // An empty text is a list that exists, so the message is about its lines and not about a
         // missing file.
         t.input_.scat_list = "";
       },
       "Scatterer list has fewer lines than selected scatterers"},
      {"a stored count beyond the list",
       [](IterationSetTest& t) {
         t.settings_.intItOptions |= kItStepThroughScatterers;
         t.settings_.bytItScatCount = 3;
         t.input_.scat_list = "\"A\",0,0,0,0\r\n\"B\",0,0,0,0\r\n";
       },
       "Scatterer list has fewer lines than selected scatterers"},
      {"a list line without its offsets",
       [](IterationSetTest& t) {
         t.settings_.intItOptions |= kItStepThroughScatterers;
         t.settings_.bytItScatCount = 1;
         t.input_.scat_list = "\"A\",x,0,0,0\r\n";
       },
       "Scatterer list line 1 holds no number where an offset is expected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts from the plain study again, so the fault of one row can't refuse the next.
    SetUp();
    settings_.bytItParamMask = 0;
    input_.boxes = {};
    input_.scat_list.reset();
    input_.table.clear();
    c.arrange(*this);
    const IterationSet set = Expand();
    EXPECT_EQ(set.refusal, c.refusal);
    EXPECT_TRUE(set.cases.empty());
    // In these set-ups the refusal comes before the new scatterer list is formed.
    EXPECT_FALSE(set.scat_list_rewrite.has_value());
  }
}

TEST_F(IterationSetTest, SteppingRewindsTheListForEveryFacilityPosition) {
  settings_.intItOptions |= kItStepThroughScatterers;
  settings_.bytItScatCount = 3;
  // This bit iterates facility Y, whose level lies outside the scatterer level.
  settings_.bytItParamMask = 2;
  settings_.dblItFacYStart = 0;
  settings_.dblItFacYStop = 50;
  settings_.dblItFacYInc = 50;
  input_.scat_list = "\"A\",10.00,0.00,0.00,0.00\r\n\"B\",0,0,0,0\r\n\"C\",0,0,0,5\r\n";
  const IterationSet set = Expand();
  ASSERT_EQ(set.refusal, "");
  // Two facility positions times three scatterers; the names must start again at A when the
  // position moves to 50.
  ASSERT_EQ(set.cases.size(), 6u);
  const char* const names[] = {"A", "B", "C", "A", "B", "C"};
  for (std::size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(set.cases[k].steps.strScatterer, names[k]);
    EXPECT_EQ(Field(set, k + 2, 7), names[k]);
    EXPECT_EQ(set.cases[k].steps.dblItFacY, k < 3 ? 0.0f : 50.0f);
    // The file's names never enter an ILS case name.
    EXPECT_EQ(set.cases[k].path, "/data/RUNWAY_" + std::to_string(k + 1) + ".dat");
  }
  // The list's offsets move the stepped scatterer; its list line shows the range change.
  EXPECT_EQ(set.cases[0].steps.dblItX, 10.0f);
  // The offset of 10 from the list reaches the writer but not this field, which is filled before
  // the offsets are added.
  EXPECT_EQ(Field(set, 2, 8), "0.00");
  // The third scatterer brings an angle of 5 of its own, with no angle range set.
  EXPECT_EQ(set.cases[2].steps.dblItT, 5.0);
  EXPECT_EQ(settings_.bytItScatCount, 3);
}

TEST_F(IterationSetTest, GridRotationTurnsTheChangeAboutTheGridStart) {
  // Equal start and stop give exactly one pass with a change of 100.
  ScatterRange(0, "100", "100", "1");
  settings_.dblItScatXStart = 0;
  settings_.dblItScatYStart = 0;
  settings_.dblItGridAngle = 90;
  const IterationSet set = Expand();
  ASSERT_EQ(set.cases.size(), 1u);
  const DatFileSteps& steps = set.cases[0].steps;
  // Measured from +Y toward +X, X at 90 degrees turns on to 180: the change points to -Y.
  EXPECT_NEAR(steps.dblItX, 0, 1e-4);
  EXPECT_NEAR(steps.dblItY, -100, 1e-4);
  // No angle range is set, so the scatterer's angle is the grid angle alone.
  EXPECT_EQ(steps.dblItT, 90);
  // The list keeps the change as the ranges give it.
  EXPECT_EQ(Field(set, 2, 8), "100.00");
}

TEST_F(IterationSetTest, VorFormNamesItsCasesAndWritesItsFixture) {
  input_.navaid_type = kNavaidVor;
  input_.strPath = "/data/STUDY.dat";
  input_.current_dat_file = "/data/STUDY.dat";
  ScatterRange(1, "0", "100", "100"); // the E boxes
  IterationSet set = Expand();
  // The whole list is compared, so the VOR header and field order are covered along with the
  // values.
  EXPECT_EQ(IterationListBytes(set.list_lines), Fixture("vor_east.itl"));
  ASSERT_EQ(set.cases.size(), 2u);
  EXPECT_EQ(set.cases[1].steps.dblItX, 100.0f); // east goes first
  EXPECT_EQ(set.cases[1].steps.dblItY, 0.0f);
  // The VOR form leaves the array name out of the writer's arguments.
  EXPECT_EQ(set.cases[1].steps.strItArray, "");

  // Stepping adds the scatterer's name to the case file; no column bit writes no line.
  settings_.bytItParamMask = 0;
  settings_.intItOptions = kItStepThroughScatterers;
  input_.scat_list = "\"PLATE1\",0,0,0,0\r\n\"PLATE2\",0,0,0,0\r\n";
  // The stored count is still 0 here; the VOR form takes the number of scatterers from the two
  // lines of the list.
  set = Expand();
  ASSERT_EQ(set.cases.size(), 2u);
  EXPECT_EQ(set.cases[0].path, "/data/STUDY_1_PLATE1.dat");
  EXPECT_EQ(set.cases[1].path, "/data/STUDY_2_PLATE2.dat");
  // With no column bit set the VOR form adds nothing to the two header lines, although two cases
  // are formed.
  EXPECT_EQ(set.list_lines.size(), 2u);
  EXPECT_EQ(set.cases[1].steps.strScatterer, "PLATE2");
}

// The list file is data: a scatterer name in it never leads a case file out of the study's
// folder. The study is refused by the name and forms no case.
TEST_F(IterationSetTest, AVorScattererNameLeavingTheFolderIsRefusedByName) {
  input_.navaid_type = kNavaidVor;
  input_.strPath = "/data/STUDY.dat";
  input_.current_dat_file = "/data/STUDY.dat";
  settings_.bytItParamMask = 0;
  settings_.intItOptions = kItStepThroughScatterers;
  // Covers a step to the parent folder, a backslash and an absolute path.
  for (const std::string name : {"../../PLATE", "sub\\PLATE", "/tmp/PLATE"}) {
    // The offending name stands second, so the test also shows that a good first scatterer doesn't
    // lead to a partly formed set.
    input_.scat_list = "\"PLATE1\",0,0,0,0\r\n\"" + name + "\",0,0,0,0\r\n";
    const IterationSet set = Expand();
    EXPECT_TRUE(set.cases.empty()) << name;
    EXPECT_NE(set.refusal.find("\"" + name + "\""), std::string::npos) << set.refusal;
  }
}

TEST_F(IterationSetTest, CommaLocaleWritesPointsAndReadsItsOwnListBack) {
  // The comma form stays in force for this scope, which takes in both the reading of the boxes and
  // the writing of the list.
  const ScopedNumericLocale comma(ScopedNumericLocale::Comma());
  ScatterRange(0, "0,5", "1,5", "0,5"); // the panel's boxes in the user's own form
  // The comma delimiter is the harder round: a number written with a decimal comma would break
  // into two fields.
  for (const char* delimiter : {"/\\", ","}) {
    SCOPED_TRACE(delimiter);
    settings_.strSecondaryDelimiter = delimiter;
    const IterationSet set = Expand();
    ASSERT_EQ(set.cases.size(), 3u);
    const std::vector<std::string> fields = IterationListFields(set.list_lines[3], delimiter);
    // The number of fields shows that no number was split at the delimiter.
    ASSERT_EQ(fields.size(), 16u);
    EXPECT_EQ(fields[7], "1.00");
    // This call counts fields from 1, so its field 8 is the same X change as fields[7] above.
    EXPECT_EQ(IterationListNumber(fields, 8, true), 1.0);
    EXPECT_EQ(IterationListNumber(fields, 15, false), 0.0);
  }
}

} // namespace
} // namespace tessaly
