/*
 * Holds the scenario writer to expected bytes, failure texts and side effects. The
 * ComposeScenarioFile tests work on the returned bytes or failure, while the WriteDatFile tests
 * look at the disk, the error flag and the messages shown after a save. Each test prepares a
 * program folder and a SharedState, spoils or adjusts them, and only then calls the writer through
 * a WriterBench. The writer also stores results in that same SharedState, so the tests build a new
 * one for each case or bench.
 */
#include "scenario/files/dat_writer.h"

#include <csignal>
#include <fstream>
#include <functional>
#include <vector>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "common/locale_seam.h"
#include "common/platform_hooks.h"
#include "scenario/files/dat_writer_test_support.h"

namespace tessaly {
namespace {

using testing::GlideSlopeScenario;
using testing::LocalizerScenario;
using testing::ProgramFolder;
using testing::ReadBytes;
using testing::ReadFixture;
using testing::WriterBench;

// Two separate option bits; together they make 12288, which still fits an int16_t.
constexpr int16_t kStepAmplitudesAndPhases = 4096 | 8192;

// The CAPT_EFF glide slope with its main lengths turned into metres: X -1000 ft becomes -304.8, Y
// 400 ft becomes 121.92 and the 10000 ft runway becomes 3048. The altitudes keep the numbers
// GlideSlopeScenario gave them.
SharedState CaptEffInMetres() {
  SharedState shared = GlideSlopeScenario("CAPT_EFF", 4);
  ScenarioRecord& s = shared.udtScenario;
  s.CourseArrayX = s.ClearanceArrayX = -304.8;
  s.CourseArrayY = s.ClearanceArrayY = 121.92;
  s.RunwayLength = 3048;
  s.CourseElementRotationDeg = 1.5;
  // Not converted with the lengths around it: this distance stays in feet whatever the distance
  // unit.
  s.IlsPointCDistance = 1000; // feet
  s.RunwayWidth = 45.72f;
  RunSettings& run = shared.udtRunSettings;
  // Unit code 1 is metres, stored by the writer as 3.28083989501 feet per unit.
  run.bytDistUnits = 1;
  run.dblFlightStart = 6096;
  run.dblFlightStop = 609.6;
  run.dblFlightLinearStep = 609.6;
  run.dblRangeAtIntercept = 9144;
  run.bytSpeedUnits = 1;
  run.sngVelocity = 60;
  return shared;
}

SharedState SteppedLocalizer() {
  SharedState shared = LocalizerScenario();
  shared.udtIterSettings.intItOptions = kStepAmplitudesAndPhases;
  return shared;
}

// Element code 2 selects GRN-27 from the catalogue, even though GlideSlopeScenario sets the course
// element name to GS37 for codes other than 3.
SharedState GroundedGlideSlope() {
  SharedState shared = GlideSlopeScenario("NULL_REF", 2);
  shared.udtScenario.GsAntennaRotationDeg = -2.5;
  shared.udtIterSettings.bytFieldCalc = 3;
  shared.udtIterSettings.bytGroundType = 1;
  return shared;
}

// One expected file and the inputs that must reproduce it. The scenario is a function, not a
// stored state, because the writer changes the state it is given and each run needs a new one.
struct FixtureCase {
  const char* fixture;
  const char* parameter_set;
  NumericLocale locale;
  std::function<SharedState()> scenario;
  const char* array;
  std::string element_pair; // stepped element of an iteration case
};

// One set of expected files, which the ILS library's tests also run.
const std::vector<FixtureCase>& FixtureCases() {
  // The comma rows repeat the two-frequency localizer and the metric glide slope with only the
  // locale and parameter set changed, so a mismatch in just one of a pair points to the decimal
  // separator.
  static const std::vector<FixtureCase> cases = {
      {"ils_localizer_two_frequency.dat", "ils_para", ScopedNumericLocale::Point(),
       LocalizerScenario, "LOC_CE", ""},
      {"ils_localizer_two_frequency_comma.dat", "ils_para_comma", ScopedNumericLocale::Comma(),
       LocalizerScenario, "LOC_CE", ""},
      {"ils_localizer_step.dat", "ils_para", ScopedNumericLocale::Point(), SteppedLocalizer,
       "LOC_CE", "-1R"},
      {"ils_glide_slope_grn27.dat", "ils_para", ScopedNumericLocale::Point(), GroundedGlideSlope,
       "NULL_REF", ""},
      {"ils_capt_eff_feet.dat", "ils_para", ScopedNumericLocale::Point(),
       [] { return GlideSlopeScenario("CAPT_EFF", 3); }, "CAPT_EFF", ""},
      {"ils_capt_eff_metres.dat", "ils_para", ScopedNumericLocale::Point(), CaptEffInMetres,
       "CAPT_EFF", ""},
      {"ils_capt_eff_metres_comma.dat", "ils_para_comma", ScopedNumericLocale::Comma(),
       CaptEffInMetres, "CAPT_EFF", ""},
  };
  return cases;
}

// Compares whole files byte for byte, so padding and line ends count as much as the numbers.
TEST(ComposeScenarioFile, MatchesTheExpectedFiles) {
  for (const FixtureCase& c : FixtureCases()) {
    SCOPED_TRACE(c.fixture);
    ScopedNumericLocale locale(c.locale);
    ProgramFolder folder(c.parameter_set);
    SharedState shared = c.scenario();
    WriterBench bench(shared, folder, c.array);
    // The bench starts with panel texts in point form, 2.20 and -18.00. Under a comma locale the
    // same values have to be typed as 2,20 and -18,00.
    if (c.locale.DecimalSeparator == ",")
      bench.panel = {"2,20", "-18,00", "/scat"};
    // The factors are set for every case, but only the step case has an element pair and the
    // matching option bits; the other files must come out without any effect of the factors.
    bench.input.steps.strElemPair = c.element_pair;
    bench.input.steps.dblItFacAmp = 6;
    bench.input.steps.dblItFacPhs = 5;
    const ComposedFile file = ComposeScenarioFile(bench.input);
    // ASSERT ends the whole test at the first failed composition, whereas a mismatch in the bytes
    // below lets the remaining cases run.
    ASSERT_TRUE(file.ok()) << file.failure;
    EXPECT_EQ(file.bytes, ReadFixture(c.fixture));
  }
}

// Composes only for what the writer leaves in the shared state; the bytes themselves are not
// compared.
TEST(ComposeScenarioFile, StoresTheLengthFactorAndThePatternCounts) {
  const struct {
    uint8_t units;
    // Feet per unit for codes 0, 1 and 2: feet, metres (1 / 0.3048) and nautical miles.
    double factor;
  } cases[] = {{0, 1}, {1, 3.28083989501}, {2, 6076}};
  ProgramFolder folder;
  for (const auto& c : cases) {
    SharedState shared = GlideSlopeScenario("CAPT_EFF", 4);
    shared.udtRunSettings.bytDistUnits = c.units;
    // The scenario's lengths, in feet, given in the unit of the case: a file in nautical
    // miles with them as they stand would not fit its fields and is refused.
    ScenarioRecord& s = shared.udtScenario;
    RunSettings& run = shared.udtRunSettings;
    // The pointers lead into this pass's own state, so the division changes it in place. For
    // nautical miles the flight start of 20000 ft becomes 20000 / 6076, about 3.29. The altitudes
    // and the runway width are not in the list and keep their numbers.
    for (double* length :
         {&run.dblFlightStart, &run.dblFlightStop, &run.dblFlightLinearStep,
          &run.dblRangeAtIntercept, &s.RunwayLength, &s.CourseArrayX, &s.CourseArrayY,
          &s.CourseArrayZ, &s.ClearanceArrayX, &s.ClearanceArrayY, &s.ClearanceArrayZ})
      *length /= c.factor;
    WriterBench bench(shared, folder, "CAPT_EFF");
    const ComposedFile file = ComposeScenarioFile(bench.input);
    ASSERT_TRUE(file.ok()) << file.failure;
    // An exact comparison of doubles: the writer has to store this very constant, not a value
    // rounded or worked out another way.
    EXPECT_EQ(shared.udtRunSettings.dblFeetPerUnit, c.factor);
    // The pattern count and the capture flag follow from element 4 (GS37) and the array CAPT_EFF,
    // so they are the same for all three units.
    EXPECT_EQ(shared.udtScenario.CoursePatternPoints, 37);
    EXPECT_EQ(shared.udtScenario.CaptureEffect, 1);
  }
}

// Composes twice from one bench and changes only the step settings in between, so the differences
// show which array name the writer used.
TEST(ComposeScenarioFile, TheCaseArrayReplacesThePanelsArray) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ProgramFolder folder;
  SharedState shared = GlideSlopeScenario("NULL_REF", 2);
  // The blanks around the name are deliberate: the file must hold it trimmed.
  WriterBench bench(shared, folder, "  NULL_REF ");
  const std::string panel_array = ComposeScenarioFile(bench.input).bytes;
  // The leading 2 is the number of element lines in the NULL_REF array file; CAPT_EFF has 3, so
  // the count shows that the other file was really read.
  EXPECT_NE(panel_array.find("    2    wavelengths    mag    deg    NULL_REF\r\n"),
            std::string::npos);
  // The system record has to follow the chosen array too: sc for NULL_REF here, ce for CAPT_EFF
  // below.
  EXPECT_NE(panel_array.find("    sc"), std::string::npos);

  // The case array arrives in double quotes, which must not reach the file.
  bench.input.steps.strItArray = "\"CAPT_EFF\"";
  bench.input.steps.bytItFacType = 7; // the catalogue number is not read
  const std::string case_array = ComposeScenarioFile(bench.input).bytes;
  EXPECT_NE(case_array.find("    3    wavelengths    mag    deg    CAPT_EFF\r\n"),
            std::string::npos);
  EXPECT_NE(case_array.find("    ce"), std::string::npos);
}

// Checks how the navaid type, array and frequencies shape the first record. Both localizer types
// are written as loc. A clearance frequency of 109.696 against 109.7 gives 8.0, equal frequencies
// give 0.0, and a glide slope has no second number at all.
TEST(ComposeScenarioFile, SystemRecordByKindAndFrequencies) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ProgramFolder folder;
  struct Case {
    uint8_t navaid;
    const char* array;
    float clearance_mhz;
    const char* lines;
  };
  const Case cases[] = {
      {kNavaidLocalizer, "LOC_CE", 109.696f,
       "SY  System Parameters\r\n    loc    ce    auto    ground\r\n       109.70      8.0\r\n"},
      {kNavaidOffsetLocalizer, "LOC_CE", 109.7f,
       "SY  System Parameters\r\n    loc    ce    auto    ground\r\n       109.70      0.0\r\n"},
      {kNavaidGlideSlope, "NULL_REF", 0,
       "SY  System Parameters\r\n     gs    sc    auto    ground\r\n       109.70\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.array);
    SharedState shared = LocalizerScenario();
    shared.udtScenario.NavaidType = c.navaid;
    shared.udtScenario.ClearanceFrequencyMHz = c.clearance_mhz;
    // LocalizerScenario sets no element code, but the glide-slope case needs one within the
    // catalogue's range.
    shared.udtScenario.CourseElementCode = 2;
    WriterBench bench(shared, folder, c.array);
    const ComposedFile file = ComposeScenarioFile(bench.input);
    ASSERT_TRUE(file.ok()) << file.failure;
    // The system record opens the file, so comparing a prefix as long as the expected text leaves
    // later records out of the test.
    EXPECT_EQ(file.bytes.substr(0, std::string(c.lines).size()), c.lines);
  }
}

TEST(ComposeScenarioFile, FailuresNameTheFileLineAndText) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  // One damaged parameter file, the array whose scenario makes the writer read it, and the
  // complete failure text.
  struct Case {
    const char* file;
    const char* content;
    const char* array;
    const char* failure;
  };
  const Case cases[] = {
      {"para/LPD.lel", "    -13    mag\r\n 0 15 30 x.5\r\n", "LOC_CE",
       "para/LPD.lel line 2: 'x.5' is not a number"},
      {"para/LPD.lel", "    -13    mag\r\n 0 15 30\r\n", "LOC_CE",
       "para/LPD.lel ends before its pattern angles"},
      {"para/NULL_REF.gdu", "CM x\r\nCO  x\r\n   300 wavelengths mag deg\r\n", "NULL_REF",
       "para/NULL_REF.gdu line 3: '300' is not a whole number from 0 to 255"},
      {"para/NULL_REF.gdu", "CM x\r\nCO  x\r\n   2 wavelengths mag deg\r\n 1 U 0 0 0 1 0 0 0\r\n",
       "NULL_REF", "para/NULL_REF.gdu ends before all its element lines"},
      {"para/GS19.GEL", "     25    mag\r\n1\r\n2\r\n3\r\n4\r\n5\r\n", "CAPT_EFF",
       "para/GS19.GEL line 1: a pattern for 0 to 180 degrees holds at most 4 lines of values, "
       "not 5"},
      {"para/GS19.GEL", "     19    mag\r\n1 2 3 4 5 6\r\n2 3 4 5 6 7\r\n3 4 5 6 7 8\r\n1 2\r\n",
       "CAPT_EFF", "para/GS19.GEL line 5: more than 19 values for 0 to 180 degrees"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.failure);
    ProgramFolder folder;
    std::filesystem::path path = folder.path() / c.file;
    // Overwrites the copy made by ProgramFolder. The stream is a temporary, closed at the end of
    // this statement, so the content is on disk before the writer reads it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << c.content;
    // Element 3 is GS19, so the glide-slope cases that damage GS19.GEL do have that file read.
    SharedState shared =
        std::string(c.array) == "LOC_CE" ? LocalizerScenario() : GlideSlopeScenario(c.array, 3);
    WriterBench bench(shared, folder, c.array);
    EXPECT_EQ(ComposeScenarioFile(bench.input).failure, c.failure);
  }
}

// The readers split an array's position line at blanks: a number that fills its field would
// join the one before it, and one wider than the first field would be cut. The save is
// refused instead, naming the line, the field and the text.
TEST(ComposeScenarioFile, ArrayPositionsTooWideForTheirFieldsAreRefused) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  struct Case {
    const char* name;
    bool glide_slope;
    std::function<void(ScenarioRecord&)> spoil;
    std::string failure; // empty: written
  };
  // Builds the whole refusal, so a case states only the field, the number as written, the block
  // and the width.
  const auto refused = [](const char* what, const char* text, const char* block, int width) {
    return std::string("The ") + what + " " + text +
           " does not fit its field of the scenario file's " + block + " array position line (" +
           std::to_string(width) + " characters). Enter a smaller value, then save again.";
  };
  // The cases sit on both sides of each limit. A first field may be filled: 1000000.00 takes all
  // 10 characters and passes, 10000000.00 takes 11 and is refused. A later field must keep one
  // blank: -99999.50 has 9 characters and passes, -100000.00 has 10 and is refused. On a glide
  // slope the first field has 13 characters, and so has the clearance Z, which is why a million
  // feet passes there but not as course Z.
  const Case cases[] = {
      {"localizer X filling its first field", false,
       [](ScenarioRecord& s) { s.ClearanceArrayX = 1000000; }, ""},
      {"localizer X beyond its first field", false,
       [](ScenarioRecord& s) { s.CourseArrayX = 10000000; },
       refused("X (ft)", "10000000.00", "course", 10)},
      {"localizer clearance Y filling its field", false,
       [](ScenarioRecord& s) { s.ClearanceArrayY = -100000; },
       refused("Y (ft)", "-100000.00", "clearance", 10)},
      {"localizer Y just inside its field", false,
       [](ScenarioRecord& s) { s.ClearanceArrayY = -99999.5; }, ""},
      {"localizer rotation of a million degrees", false,
       [](ScenarioRecord& s) { s.CourseArrayRotationDeg = 1000000; },
       refused("rotation (degrees)", "1000000.00", "course", 10)},
      {"glide-slope X filling its 13 characters", true,
       [](ScenarioRecord& s) { s.ClearanceArrayX = 1000000000.5; }, ""},
      {"glide-slope X beyond its 13 characters", true,
       [](ScenarioRecord& s) { s.CourseArrayX = 10000000000.0; },
       refused("X (ft)", "10000000000.00", "course", 13)},
      {"glide-slope course Z of a million feet", true,
       [](ScenarioRecord& s) { s.CourseArrayZ = 1000000; },
       refused("Z (ft)", "1000000.00", "course", 10)},
      {"glide-slope clearance Z has 13 characters", true,
       [](ScenarioRecord& s) { s.ClearanceArrayZ = 1000000; }, ""},
      // The third decimal the glide-slope mask keeps makes the number fill its field.
      {"glide-slope clearance Y with its third decimal", true,
       [](ScenarioRecord& s) { s.ClearanceArrayY = 999999.125; },
       refused("Y (ft)", "999999.125", "clearance", 10)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ProgramFolder folder;
    SharedState shared = c.glide_slope ? GlideSlopeScenario("CAPT_EFF", 3) : LocalizerScenario();
    c.spoil(shared.udtScenario);
    WriterBench bench(shared, folder, c.glide_slope ? "CAPT_EFF" : "LOC_CE");
    // An accepted position has an empty failure, so one comparison covers both outcomes.
    EXPECT_EQ(ComposeScenarioFile(bench.input).failure, c.failure);
  }
}

TEST(ComposeScenarioFile, MissingFilesAndCatalogueNumbers) {
  ScopedNumericLocale locale(ScopedNumericLocale::Point());
  ProgramFolder folder;
  SharedState localizer = LocalizerScenario();
  // The course element stays LPD, which exists, so the failure proves that the clearance element
  // is looked up by its own name.
  localizer.udtScenario.ClearanceElementName = "NOPE";
  WriterBench missing_element(localizer, folder, "LOC_CE");
  EXPECT_EQ(ComposeScenarioFile(missing_element.input).failure,
            "para/NOPE.lel cannot be opened: the file is missing or unreadable");

  // 51 is the first number past the end of the range.
  SharedState glide_slope = GlideSlopeScenario("NULL_REF", 51);
  WriterBench bad_code(glide_slope, folder, "NULL_REF");
  EXPECT_EQ(ComposeScenarioFile(bad_code.input).failure,
            "the glide-slope element number 51 is outside the catalogue's 1 to 50");

  SharedState unknown = LocalizerScenario();
  unknown.udtScenario.NavaidType = 7;
  WriterBench no_form(unknown, folder, "LOC_CE");
  EXPECT_EQ(ComposeScenarioFile(no_form.input).failure, "the navaid type 7 has no scenario form");
}

// Counts this process's open descriptors through Linux's /proc. The iterator's own descriptor is
// among them on every call, so a result is only meaningful when compared with another.
int OpenFileCount() {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/fd"))
    ++count;
  return count;
}

using WriteDatFileTest = testing::SaveTest;

// A successful save puts the same bytes on disk that ComposeScenarioFile is held to, shows no
// message and leaves the error flag at 0.
TEST_F(WriteDatFileTest, ReplacesTheOldFileWhenComplete) {
  ProgramFolder folder;
  const std::filesystem::path target = testing::WriteOldScenario(folder);
  SharedState shared = LocalizerScenario();
  WriterBench bench(shared, folder, "LOC_CE");
  EXPECT_TRUE(WriteDatFile(target, bench.input));
  EXPECT_EQ(ReadBytes(target), ReadFixture("ils_localizer_two_frequency.dat"));
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(shared.udtIterSettings.bytErrorFlag, 0);
}

TEST_F(WriteDatFileTest, AFailureKeepsTheOldFileAndSetsTheErrorFlag) {
  // The spoil function runs once the folder and the old file exist. A row without a reason expects
  // the message alone.
  struct Case {
    const char* name;
    std::function<void(const ProgramFolder&, const std::filesystem::path&)> spoil;
    const char* message;
    MessageBoxIcon icon;
    const char* reason = ""; // the system's reason after the message, naming the file
  };
  const Case cases[] = {
      {"read-only scenario file",
       [](const ProgramFolder&, const std::filesystem::path& target) {
         // Without further options this call replaces the whole mode, so all write bits go.
         std::filesystem::permissions(target, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::group_read);
       },
       "Path/File Access Error! The file may be Read-Only", MessageBoxIcon::Critical,
       "the file is read-only"},
      {"missing array file",
       [](const ProgramFolder& folder, const std::filesystem::path&) {
         std::filesystem::remove(folder.path() / "para" / "LOC_CE.ldu");
       },
       "'para/LOC_CE.ldu cannot be opened: the file is missing or unreadable' in WriteDatFile",
       MessageBoxIcon::None},
      {"missing element file",
       [](const ProgramFolder& folder, const std::filesystem::path&) {
         std::filesystem::remove(folder.path() / "para" / "LPD.lel");
       },
       "'para/LPD.lel cannot be opened: the file is missing or unreadable' in WriteDatFile",
       MessageBoxIcon::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The recorder belongs to the fixture and lives through all cases; without this the count of
    // one box below would fail from the second case on.
    boxes.shown.clear();
    ProgramFolder folder;
    const std::filesystem::path target = testing::WriteOldScenario(folder);
    c.spoil(folder, target);
    SharedState shared = LocalizerScenario();
    WriterBench bench(shared, folder, "LOC_CE");
    // Taken right before the save, so a descriptor that a failing path leaves open shows up as a
    // difference.
    const int open_files = OpenFileCount();
    EXPECT_FALSE(WriteDatFile(target, bench.input));
    EXPECT_EQ(OpenFileCount(), open_files);
    EXPECT_EQ(ReadBytes(target), testing::kOldScenario);
    EXPECT_EQ(shared.udtIterSettings.bytErrorFlag, 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, c.reason[0] == '\0'
                                       ? std::string(c.message)
                                       : std::string(c.message) + "\ncannot replace \"" +
                                             target.string() + "\": " + c.reason);
    EXPECT_EQ(boxes.shown[0].icon, c.icon);
    // A temporary file left behind by the failed save would raise the count to 3.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              2)
        << "nothing but para and the old file";
  }
}

// CAPT_EFF is a glide-slope array, so a localizer scenario looks for CAPT_EFF.ldu, which the
// folder lacks. The user is told twice by separate routes: the notice callback, then one message
// box.
TEST_F(WriteDatFileTest, AnArrayOfTheOtherKindIsReportedThenFails) {
  ProgramFolder folder;
  SharedState shared = LocalizerScenario();
  WriterBench bench(shared, folder, "CAPT_EFF");
  std::vector<std::string> notices;
  // Captures the list by reference, so it must outlive the save.
  bench.input.show_capture_effect_message = [&](const std::string& text) {
    notices.push_back(text);
  };
  EXPECT_FALSE(WriteDatFile(folder.path() / "site.dat", bench.input));
  EXPECT_EQ(notices, std::vector<std::string>{"Error:   LDU or LEL File Missing"});
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text,
            "'para/CAPT_EFF.ldu cannot be opened: the file is missing or unreadable' in "
            "WriteDatFile");
  // There was no old file here, and the failed save must not create one.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "site.dat"));
}

// A write the system stops half-way (a full disk; here a file-size limit) keeps the old
// file, and the message gives the system's reason rather than blaming a read-only file.
TEST_F(WriteDatFileTest, AFailedWriteNamesTheSystemsReason) {
  ProgramFolder folder;
  const std::filesystem::path target = testing::WriteOldScenario(folder);
  SharedState shared = LocalizerScenario();
  WriterBench bench(shared, folder, "LOC_CE");
  struct rlimit old_limit {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old_limit), 0);
  // By default SIGXFSZ ends the process. When it is ignored, the write fails with EFBIG instead,
  // whose text is the "File too large" expected below.
  const auto old_handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old_limit;
  // Only the soft limit is lowered; the hard limit stays, so the old value can be restored without
  // privileges. The composed file must be longer than 512 bytes for the test to work.
  small.rlim_cur = 512;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // The result is kept and checked only after the limit and handler are restored, so no failed
  // check can leave them in force for later tests.
  const bool written = WriteDatFile(target, bench.input);
  ::setrlimit(RLIMIT_FSIZE, &old_limit);
  std::signal(SIGXFSZ, old_handler);
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadBytes(target), testing::kOldScenario);
  EXPECT_EQ(shared.udtIterSettings.bytErrorFlag, 1);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Path/File Access Error!\ncannot write \"" +
                                                    target.string() + "\": File too large"});
}

// A VOR or TACAN scenario is the file and its plot parameters: a read-only plot-parameter
// file refuses the save before either is written.
TEST_F(WriteDatFileTest, AReadOnlyPlotParameterFileKeepsBothFiles) {
  ProgramFolder folder;
  const std::filesystem::path target = testing::WriteOldScenario(folder);
  // The plot-parameter file has the scenario file's name with the extension ppp, in the same
  // folder.
  const std::filesystem::path side_file = folder.path() / "site.ppp";
  std::ofstream(side_file, std::ios::binary) << "old plot\r\n";
  std::filesystem::permissions(side_file, std::filesystem::perms::owner_read);
  SharedState shared = LocalizerScenario();
  shared.udtScenario.NavaidType = kNavaidVor;
  WriterBench bench(shared, folder, "");
  EXPECT_FALSE(WriteDatFile(target, bench.input));
  EXPECT_EQ(ReadBytes(target), testing::kOldScenario);
  EXPECT_EQ(ReadBytes(side_file), "old plot\r\n");
  // The message has to name the plot-parameter file, since the scenario file itself is writable.
  EXPECT_EQ(boxes.Texts(),
            std::vector<std::string>{"Path/File Access Error! The file may be Read-Only\ncannot "
                                     "replace \"" +
                                     side_file.string() + "\": the file is read-only"});
}

} // namespace
} // namespace tessaly
