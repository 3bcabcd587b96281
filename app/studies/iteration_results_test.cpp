#include "studies/iteration_results.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <locale.h>
#include <map>
#include <optional>

#include "common/locale_seam.h"
#include "common/number_text.h"
#include "common/text_lines.h"
#include "plots/tolerance_test_support.h"
#include "studies/iteration_list_file.h"
#include "studies/study_results_test_support.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::StudyFolder;

struct Piece {
  std::string text;
  ReportColour colour;
  bool header;
};

// Keeps the report twice: joined in `text`, for comparing whole reports, and as separate pieces,
// for asking about colour, header flag and order. Clear leaves `enabled` alone, so a test can see
// whether the pass switched the report on again at its end.
class RecordingReport : public IterationReportSink {
public:
  void Clear() override {
    text.clear();
    pieces.clear();
  }
  void SetEnabled(bool on) override { enabled = on; }
  void Append(const std::string& t, ReportColour colour, bool header) override {
    text += t;
    pieces.push_back({t, colour, header});
  }
  // The colour of the first piece that holds `part`.
  std::optional<ReportColour> ColourOf(const std::string& part, std::size_t from = 0) const {
    // Starting at `from` lets a test skip an earlier case that printed the same figures.
    for (std::size_t i = from; i < pieces.size(); ++i)
      if (pieces[i].text.find(part) != std::string::npos)
        return pieces[i].colour;
    // An empty optional compares unequal to every colour, so a missing text fails the expectation
    // instead of reading a piece that is not there.
    return std::nullopt;
  }
  // Returns the number of pieces when nothing matches. Tests compare with that value to show that
  // a case was not reported, and ColourOf started from it finds nothing.
  std::size_t IndexOf(const std::string& part) const {
    for (std::size_t i = 0; i < pieces.size(); ++i)
      if (pieces[i].text.find(part) != std::string::npos)
        return i;
    return pieces.size();
  }

  std::string text;
  std::vector<Piece> pieces;
  bool enabled = true;
};

std::string Expected(const std::string& name, const std::string& folder = "") {
  std::string bytes = ReadBytes(std::string(STUDIES_TESTDATA) + "/results/expected/" + name);
  // The search restarts at the front after each replacement, so the folder text must not contain
  // the six-character token itself or the loop would not end. With the default empty folder the
  // tokens are simply removed.
  for (std::size_t at; (at = bytes.find("@DATA@")) != std::string::npos;)
    bytes.replace(at, 6, folder);
  return bytes;
}

// Zone figures chosen by the first trace value of a case (1, 2, 3, 4); the worst points lie
// at the first four positions of the trace, in its X unit.
struct ZoneFigures {
  // Index 0 is zone 1 and index 4 is zone 5.
  float pct[5];
  uint8_t pass95;
};
// Cases 1 and 2 share their percentages and differ in the 95 % result alone, so a difference in
// colour between them can come from nothing else.
const std::map<int, ZoneFigures> kFigures = {
    {1, {{40, 40, 120, 20, 0}, 1}},
    {2, {{40, 40, 120, 20, 0}, 0}},
    {3, {{50, 50, 50, 10, 100}, 1}}, // exactly 100 % is not over the threshold
    {4, {{70, 70, 70, 10, 10}, 1}},  // zone 1 ties zone 2, zone 3 ties the maximum
};

bool FakeZones(const CaseTrace& trace, AnalysisResult& r, SharedState&, std::string&) {
  // Rounding lets a value read back from text pick its entry. A first value that rounds to
  // anything but 1 to 4 makes at() throw, so a test that scales the trace must bring its own
  // judges.
  const ZoneFigures& f = kFigures.at(static_cast<int>(std::lround(trace.sngTraceY[0])));
  r.sngZone1Pct = f.pct[0];
  r.sngZone2Pct = f.pct[1];
  r.sngZone3Pct = f.pct[2];
  r.sngZone4Pct = f.pct[3];
  r.sngZone5Pct = f.pct[4];
  // Deviations are a tenth of the percentage, which gives each zone a recognisable report text:
  // 120 % prints as 12.0(120.0), 20 % as 2.0(20.0). Zone 1 gets a percentage but no deviation or
  // position.
  r.sngZone2Dev = f.pct[1] / 10;
  r.sngZone3Dev = f.pct[2] / 10;
  r.sngZone4Dev = f.pct[3] / 10;
  r.sngZone5Dev = f.pct[4] / 10;
  // Reads four positions without a length check, so a plot judged by this function needs at least
  // four points.
  r.sngZone2Pos = trace.sngTraceX[0];
  r.sngZone3Pos = trace.sngTraceX[1];
  r.sngZone4Pos = trace.sngTraceX[2];
  r.sngZone5Pos = trace.sngTraceX[3];
  r.sngAlignment = -1.5f;
  return true;
}

// Looks up the same entry as FakeZones, from the same trace value, so both judgements of a case
// belong together.
bool FakeRule(const CaseTrace& trace, AnalysisResult& r, SharedState&, std::string&) {
  r.bytPass95 = kFigures.at(static_cast<int>(std::lround(trace.sngTraceY[0]))).pass95;
  return true;
}

// The user's locale as the environment names it, for one test.
class ScopedEnvironmentLocale {
public:
  explicit ScopedEnvironmentLocale(const char* name) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid afterwards.
    if (const char* old = std::getenv("LC_ALL"))
      previous_ = old;
    setenv("LC_ALL", name, 1);
  }
  // Puts the variable back as it was found, and removes it if it was not set at all, so later
  // tests in the process see the original environment.
  ~ScopedEnvironmentLocale() {
    if (previous_)
      setenv("LC_ALL", previous_->c_str(), 1);
    else
      unsetenv("LC_ALL");
  }
  // A copy would restore the variable a second time, possibly in the middle of another scope.
  ScopedEnvironmentLocale(const ScopedEnvironmentLocale&) = delete;
  ScopedEnvironmentLocale& operator=(const ScopedEnvironmentLocale&) = delete;

private:
  // Empty means that LC_ALL was not set, which is different from being set to an empty text.
  std::optional<std::string> previous_;
};

class IterationPass : public ::testing::Test {
protected:
  IterationPass() {
    state_ = testing::IlsScenario(0, 3);
    // The state and the options each hold a delimiter; tests that change one change the other with
    // it.
    state_.udtIterSettings.strSecondaryDelimiter = ",";
    options_.strDelim = ",";
    options_.blnSendResults = true;
    options_.blnSendOverThreshold = true;
    // The pass reads the running flag through this pointer, so a test can stop a pass under way by
    // clearing `running_`.
    options_.bytRunning = &running_;
    // Setting these two to null selects the real evaluation instead.
    options_.JudgeZones = FakeZones;
    options_.Judge95 = FakeRule;
  }

  // Copies a fixture set into the scratch folder, the lists naming the files where they
  // now lie; `comma` writes the plot files' numbers with a decimal comma.
  void CopySet(const std::string& set, bool comma = false) {
    // Fixtures are copied rather than used in place because lists need the real folder written
    // into them and tests overwrite single files.
    for (const auto& entry :
         fs::directory_iterator(std::string(STUDIES_TESTDATA) + "/results/" + set)) {
      std::string bytes = ReadBytes(entry.path().string());
      const std::string name = entry.path().filename().string();
      if (name.ends_with(".itl"))
        for (std::size_t at; (at = bytes.find("@DATA@")) != std::string::npos;)
          bytes.replace(at, 6, Folder());
      // Changes every point in the plot file, not just those inside numbers; lists and case files
      // keep theirs.
      if (comma && name.ends_with(".PTS"))
        for (char& c : bytes)
          if (c == '.')
            c = ',';
      WriteBytes(name, bytes);
    }
  }
  // The VOR fixture set, flown as its orbits at 8 degrees of azimuth per second.
  void UseVorStudy() {
    CopySet("vor");
    // A fresh state drops the ILS scenario set up by the constructor, including its delimiter,
    // which is why the delimiter is set again below.
    state_ = SharedState{};
    state_.udtScenario.NavaidType = 2;
    state_.udtRunSettings.dblFeetPerUnit = 1;
    state_.udtRunSettings.dblSpeedToFtPerSec = 1;
    // One degree of arc on a circle of radius 6076 is 2 * 6076 * pi / 360, about 106.05; eight of
    // them give about 848.4. The unit factors above are 1, so the speed goes in unscaled.
    state_.udtRunSettings.sngVelocity =
        8 * static_cast<float>(2 * 6076 * 3.14159265358979 / 360);
    state_.udtIterSettings.strSecondaryDelimiter = ",";
  }
  void WriteBytes(const std::string& name, const std::string& bytes) {
    // Binary mode keeps the \r\n line ends as given, which the byte-for-byte comparisons depend
    // on. The stream closes when the function returns, so the file is complete for the next
    // reader.
    std::ofstream out(folder_.Path(name), std::ios::binary);
    out << bytes;
  }
  // Asks for the path of an arbitrary file name and takes its parent, which yields the folder
  // without a trailing separator.
  std::string Folder() const { return fs::path(folder_.Path("x")).parent_path().string(); }

  // Sets just the list and table paths; every other setting keeps what the test or an earlier Run
  // left. The list's scenario and the report come back through the members.
  IterationPassOutcome Run(const std::string& list, const std::string& table = "study.cas") {
    state_.strItlFile = folder_.Path(list);
    options_.strTableFile = folder_.Path(table);
    return ProcessIterationResults(options_, state_, list_scenario_, report_);
  }
  // In an approach table row 0 is the title, row 1 the column heads, and cases start at row 2, so
  // four evaluated cases make six rows.
  std::vector<std::string> TableRows(const std::string& name = "study.cas") const {
    return SplitTextLines(ReadBytes(folder_.Path(name)));
  }

  StudyFolder folder_;
  SharedState state_;
  IterationPassOptions options_;
  uint8_t running_ = 1;
  std::string list_scenario_;
  RecordingReport report_;
};

TEST_F(IterationPass, LocalizerCategoryThreeMatchesTheFixtures) {
  CopySet("loc");
  const IterationPassOutcome outcome = Run("loc.itl");
  EXPECT_EQ(outcome.end, IterationPassEnd::Completed);
  EXPECT_TRUE(outcome.bytTableReady);
  // No threshold was set in the options, so this is the default the pass falls back on.
  EXPECT_EQ(outcome.strThreshold, "100");
  EXPECT_EQ(outcome.lngCasesEvaluated, 4);
  EXPECT_EQ(list_scenario_, Folder() + "/RUNWAY.dat");
  EXPECT_EQ(ReadBytes(folder_.Path("study.cas")), Expected("loc.cas"));
  EXPECT_EQ(ReadBytes(folder_.Path("study.ca2")), Expected("loc.ca2", Folder()));
  EXPECT_EQ(report_.text, Expected("loc.txt"));
  EXPECT_TRUE(report_.enabled);

  // Zone 3 at 120 %: green where the case passes the 95 % rule, red where it fails.
  EXPECT_EQ(report_.ColourOf("12.0(120.0)"), kReportPassing);
  // Cases 1 and 2 print the same zone 3 text, so the search has to begin at the second case's name
  // to reach its piece.
  EXPECT_EQ(report_.ColourOf("12.0(120.0)", report_.IndexOf("RUNWAY_2")), kReportFailing);
  // Exactly 100 % keeps the row colour, which alternates from black.
  EXPECT_EQ(report_.ColourOf("RUNWAY_1"), kReportBlack);
  EXPECT_EQ(report_.ColourOf("RUNWAY_2"), kReportAlternate);
  EXPECT_EQ(report_.ColourOf("10.0(100.0)"), kReportBlack);
  EXPECT_EQ(report_.ColourOf("USER"), kReportBlack);
  EXPECT_EQ(report_.ColourOf("Filename"), kReportHeader);
  EXPECT_TRUE(report_.pieces.front().header);
}

// The same fixtures under metres, with the plot in metres and the user's comma locale:
// distances in metres, every number with a point whichever delimiter the user chose.
TEST_F(IterationPass, MetresUnderACommaLocaleKeepPointDecimals) {
  // The locale is created just to learn whether the system has it, and freed at once; the pass
  // gets it through the environment variable instead.
  const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
  if (german == static_cast<locale_t>(0))
    GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  freelocale(german);
  ScopedEnvironmentLocale user_locale("de_DE.UTF-8");
  // Confirms that the environment change took effect; without it the test could pass under a point
  // locale and prove nothing.
  ASSERT_EQ(UserNumericLocale().DecimalSeparator, ",");
  CopySet("loc", true);
  state_.udtRunSettings.bytDistUnits = 1;
  state_.udtRunSettings.dblFeetPerUnit = 3.28083989501;
  state_.udtPlotSettings.bytXUnits = 1;
  for (const char* delimiter : {"/\\", ","}) {
    SCOPED_TRACE(delimiter);
    std::string list = ReadBytes(folder_.Path("loc.itl"));
    // The first delimiter is two characters long, so the search steps two places on after each
    // replacement. The comma round uses the list as it is.
    if (std::string(delimiter) != ",")
      for (std::size_t at = 0; (at = list.find(',', at)) != std::string::npos; at += 2)
        list.replace(at, 1, delimiter);
    WriteBytes("metres.itl", list);
    state_.udtIterSettings.strSecondaryDelimiter = delimiter;
    options_.strDelim = delimiter;
    ASSERT_EQ(Run("metres.itl").end, IterationPassEnd::Completed) << report_.text;
    std::string expected = Expected("loc_metres.cas");
    // The expected table is stored with commas as delimiters. Replacing all of them is right
    // because its numbers are written with points, so no comma belongs to a number.
    if (std::string(delimiter) != ",")
      for (std::size_t at = 0; (at = expected.find(',', at)) != std::string::npos; at += 2)
        expected.replace(at, 1, delimiter);
    EXPECT_EQ(ReadBytes(folder_.Path("study.cas")), expected);
  }
}

// The case files written under the comma locale hold decimal commas; the table copies their
// texts, and still reads back with 29 fields per approach row and a point in every number.
TEST_F(IterationPass, ScenarioTextsWithDecimalCommasReadBackWithPointsUnderACommaDelimiter) {
  const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", static_cast<locale_t>(0));
  if (german == static_cast<locale_t>(0))
    GTEST_SKIP() << "de_DE.UTF-8 is not installed";
  freelocale(german);
  ScopedEnvironmentLocale user_locale("de_DE.UTF-8");
  CopySet("loc", true);
  for (int n = 1; n <= 4; ++n) {
    const std::string name = "RUNWAY_" + std::to_string(n) + ".dat";
    std::string bytes = ReadBytes(folder_.Path(name));
    // A point is changed only between two digits, so 3.5 becomes 3,5 while a name such as
    // RUNWAY_1.PTS keeps its point. Starting at 1 and stopping one short of the end keeps both
    // neighbours inside the text.
    for (std::size_t at = 1; at + 1 < bytes.size(); ++at)
      if (bytes[at] == '.' && std::isdigit(static_cast<unsigned char>(bytes[at - 1])) &&
          std::isdigit(static_cast<unsigned char>(bytes[at + 1])))
        bytes[at] = ',';
    WriteBytes(name, bytes);
  }
  // Guards the test's premise: the case file really holds a decimal comma before the pass reads
  // it.
  ASSERT_NE(ReadBytes(folder_.Path("RUNWAY_1.dat")).find("3,5"), std::string::npos);
  ASSERT_EQ(Run("loc.itl").end, IterationPassEnd::Completed) << report_.text;
  const std::vector<std::string> rows = TableRows();
  ASSERT_EQ(rows.size(), 6u);
  for (std::size_t r = 2; r < rows.size(); ++r) {
    SCOPED_TRACE(rows[r]);
    // The delimiter is a comma too, so a decimal comma copied unchanged into the row would split a
    // number and raise the count above 29.
    const std::vector<std::string> fields = IterationListFields(rows[r], ",");
    ASSERT_EQ(fields.size(), 29u);
    for (const std::string& field : fields) {
      // Quoted fields are texts and empty ones hold no value, so neither has to read as a number.
      if (!field.empty() && field.front() != '"') {
        EXPECT_TRUE(ReadPointNumber(field).has_value()) << field;
      }
    }
  }
  EXPECT_EQ(IterationListFields(rows[2], ",")[23], "3.5");
}

// A run that warned that part of its field was not calculated left a note beside the case:
// the report names the case in the listing's words, and its row carries the mark.
TEST_F(IterationPass, ACaseNotComputedInFullIsNamedAndMarkedNeverZero) {
  CopySet("loc");
  const std::string warning = "WARNING! 100.0 % of reflective plate 1 is not facing the system.  "
                              "Part or all of the field is not calculated.";
  // The note is found by name: it carries the case's base name with the extension .ncw and lies in
  // the same folder as the plots.
  WriteBytes("RUNWAY_2.ncw", warning + "\r\n");
  const IterationPassOutcome outcome = Run("loc.itl");
  ASSERT_EQ(outcome.end, IterationPassEnd::Completed) << report_.text;
  ASSERT_EQ(outcome.not_computed.size(), 1u);
  EXPECT_EQ(outcome.not_computed[0].first, "RUNWAY_2");
  EXPECT_EQ(outcome.not_computed[0].second, std::vector<std::string>{warning});
  EXPECT_NE(report_.text.find("NOT COMPUTED IN FULL: " + warning), std::string::npos);
  EXPECT_EQ(report_.ColourOf("NOT COMPUTED"), kReportFailing);
  EXPECT_NE(NotComputedSummary(outcome).find("RUNWAY_2"), std::string::npos);
  const std::vector<std::string> rows = TableRows();
  ASSERT_EQ(rows.size(), 6u);
  // Row 3 is the second case, after two heading rows and the first case.
  const std::vector<std::string> fields = IterationListFields(rows[3], ",");
  ASSERT_EQ(fields.size(), 29u);
  EXPECT_EQ(fields[0], "200.00");
  // The zone 2 percentage, the worst zone and the 95 % result all become NC, while the position
  // before them and the scenario texts after them stay readable.
  EXPECT_EQ(fields[4], "NC");
  EXPECT_EQ(fields[14], "NC");
  EXPECT_EQ(fields[28], "NC");
  EXPECT_EQ(fields[19], "\"HANGAR\"");
  // The other cases are judged as before, and the case over the threshold is not this one.
  EXPECT_EQ(rows[2], SplitTextLines(Expected("loc.cas"))[2]);
  EXPECT_EQ(rows[4], SplitTextLines(Expected("loc.cas"))[4]);
}

// A blank line inside the list is passed over; a line of another kind before later cases
// ends the list, and the report says so.
TEST_F(IterationPass, ABlankLineSkipsNothingAndAForeignLineSaysWhereTheListEnded) {
  CopySet("loc");
  std::vector<std::string> lines = SplitTextLines(ReadBytes(folder_.Path("loc.itl")));
  // Six lines are the scenario line, the column line and four case lines, so the first case is at
  // index 2 and the gaps go in right behind it.
  ASSERT_EQ(lines.size(), 6u);
  lines.insert(lines.begin() + 3, "");
  lines.insert(lines.begin() + 4, "   ");
  std::string bytes;
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  WriteBytes("gaps.itl", bytes);
  IterationPassOutcome outcome = Run("gaps.itl");
  EXPECT_EQ(outcome.end, IterationPassEnd::Completed);
  EXPECT_EQ(outcome.lngCasesEvaluated, 4);
  // Zero means that no foreign line cut the list short.
  EXPECT_EQ(outcome.lngListEndedAtLine, 0);
  EXPECT_EQ(ReadBytes(folder_.Path("study.cas")), Expected("loc.cas"));

  lines[3] = "END";
  bytes.clear();
  for (const std::string& line : lines)
    bytes += line + "\r\n";
  WriteBytes("foreign.itl", bytes);
  outcome = Run("foreign.itl");
  EXPECT_EQ(outcome.lngCasesEvaluated, 1);
  EXPECT_EQ(outcome.lngListEndedAtLine, 4);
  EXPECT_NE(report_.text.find("Line 4 of the list is no case line"), std::string::npos);
}

TEST_F(IterationPass, ThresholdAndTheExcessListBesideADottedTable) {
  CopySet("loc");
  options_.strThreshold = "99.6";
  // The list of excesses takes the table name up to its first point: a.b.cas is accompanied by
  // a.ca2, not a.b.ca2.
  Run("loc.itl", "a.b.cas");
  const std::vector<std::string> excess = TableRows("a.ca2");
  ASSERT_GE(excess.size(), 3u);
  // The list shows the threshold as a whole number, yet the comparison uses 99.6 itself: a zone at
  // exactly 100 % counts as over it, which it would not against a rounded 100.
  EXPECT_EQ(excess[1], "100");
  // Zone 5 at 100 % is now beyond the threshold: the third case joins the list.
  EXPECT_EQ(excess.size(), 6u);
  EXPECT_EQ(report_.ColourOf("10.0(100.0)"), kReportPassing);
  EXPECT_TRUE(fs::exists(folder_.Path("a.b.cas")));
}

// "Mark Iteration Point, not actual scat. location": the row names the iteration step.
TEST_F(IterationPass, MarkIterationPointTakesTheListsSteps) {
  CopySet("loc");
  state_.udtIterSettings.lngViewBits = 4;
  Run("loc.itl");
  const std::vector<std::string> rows = TableRows();
  ASSERT_EQ(rows.size(), 6u);
  // Without this view bit the first row starts with the actual location, 100.50 and -20.00,
  // instead of the step 100.00 and 0.00.
  EXPECT_EQ(rows[2].substr(0, 14), "100.00,0.00,30");
  const std::vector<std::string> fields = IterationListFields(rows[4], ",");
  EXPECT_EQ(fields[0], "300.00");
  EXPECT_EQ(fields[16], "0.00");
  EXPECT_EQ(fields[17], "0.00");
}

// A list without its scenario line: the first line names the columns, and the scenario
// of an earlier list stays.
TEST_F(IterationPass, AListWithoutItsScenarioLine) {
  CopySet("loc");
  std::string list = ReadBytes(folder_.Path("loc.itl"));
  // Drops everything through the first line end, so the column line becomes the first line.
  WriteBytes("bare.itl", list.substr(list.find("\r\n") + 2));
  list_scenario_ = "earlier.dat";
  EXPECT_EQ(Run("bare.itl").lngCasesEvaluated, 4);
  EXPECT_EQ(list_scenario_, "earlier.dat");
}

// A list of its header lines alone evaluates nothing and writes no table of headers only.
TEST_F(IterationPass, AListWithoutACaseWritesNoTable) {
  CopySet("loc");
  const std::string list = ReadBytes(folder_.Path("loc.itl"));
  // Finds the end of the second line; the two extra characters kept below are its line end.
  const std::size_t second_end = list.find("\r\n", list.find("\r\n") + 2);
  WriteBytes("empty.itl", list.substr(0, second_end + 2));
  const IterationPassOutcome outcome = Run("empty.itl");
  EXPECT_EQ(outcome.end, IterationPassEnd::Completed);
  EXPECT_EQ(outcome.lngCaseLines, 0);
  EXPECT_FALSE(outcome.bytTableReady);
  EXPECT_FALSE(fs::exists(folder_.Path("study.cas")));
}

TEST_F(IterationPass, AThresholdThatIsNoNumberWritesNothing) {
  CopySet("loc");
  // The threshold is checked before any output is written, so a bad one leaves no table behind.
  options_.strThreshold = "lots";
  const IterationPassOutcome outcome = Run("loc.itl");
  EXPECT_EQ(outcome.end, IterationPassEnd::Failed);
  EXPECT_EQ(outcome.strFailure, "Threshold \"lots\" is not a number");
  EXPECT_FALSE(fs::exists(folder_.Path("study.cas")));
}

TEST_F(IterationPass, MissingPlotFileStopsThePassAndKeepsTheEarlierTable) {
  CopySet("loc");
  // Both output files exist beforehand, so the test can tell an untouched file from one that was
  // emptied or replaced before the failure.
  WriteBytes("study.cas", "earlier table\r\n");
  WriteBytes("study.ca2", "earlier list\r\n");
  const IterationPassOutcome outcome = Run("gap.itl");
  EXPECT_EQ(outcome.end, IterationPassEnd::Failed);
  EXPECT_FALSE(outcome.bytTableReady);
  EXPECT_EQ(outcome.strFailure,
            "RUNWAY_9.dat: plot file " + Folder() + "/RUNWAY_9.PTS not found; evaluation stopped");
  EXPECT_EQ(ReadBytes(folder_.Path("study.cas")), "earlier table\r\n");
  EXPECT_EQ(ReadBytes(folder_.Path("study.ca2")), "earlier list\r\n");
  // The report must be switched on again on the failing path too, not just after a completed pass.
  EXPECT_TRUE(report_.enabled);
  ASSERT_FALSE(report_.pieces.empty());
  EXPECT_EQ(report_.pieces.back().colour, kReportFailing);
  EXPECT_EQ(report_.pieces.back().text, "\r\n" + outcome.strFailure + "\r\n");
  EXPECT_EQ(report_.IndexOf("RUNWAY_3"), report_.pieces.size()); // never reached
}

TEST_F(IterationPass, StopKeepsTheRowsEvaluatedAndAStopBeforeAnyCaseKeepsTheOldTable) {
  CopySet("loc");
  WriteBytes("study.cas", "earlier table\r\n");
  // A null pointer counts as not running, so the pass stops before its first case.
  options_.bytRunning = nullptr; // the Plot command's pass: no Begin run going on
  EXPECT_EQ(Run("loc.itl").end, IterationPassEnd::Stopped);
  EXPECT_EQ(ReadBytes(folder_.Path("study.cas")), "earlier table\r\n");

  options_.bytRunning = &running_;
  // The flag drops while case 1 is being worked on. That case still gets its row, giving two
  // headings and one row, but the table is not announced as ready.
  options_.LetEventsRun = [this] { running_ = 0; }; // Stop pressed during case 1
  const IterationPassOutcome outcome = Run("loc.itl");
  EXPECT_EQ(outcome.end, IterationPassEnd::Stopped);
  EXPECT_FALSE(outcome.bytTableReady);
  const std::vector<std::string> rows = TableRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2].substr(0, 14), "100.50,-20.00,");
}

// The zone titles name the unit their distances are in, the plot's X unit: kilometres under
// a metre display unit were titled "/m", nautical miles under feet "/f".
TEST_F(IterationPass, ZoneTitlesNameTheUnitOfTheirDistances) {
  CopySet("loc");
  state_.udtScenario.NavaidType = 1;
  // The display unit stays the same in both rounds, so a title that changes can only follow the
  // plot's X unit.
  state_.udtRunSettings.bytDistUnits = 1;
  for (const auto& [x_units, title] : {std::pair<uint8_t, const char*>{2, "/nm]"}, {4, "/km]"}}) {
    SCOPED_TRACE(title);
    // Assigning a new sink discards the first round's pieces, so index 1 is this round's column
    // title.
    report_ = {};
    state_.udtPlotSettings.bytXUnits = x_units;
    Run("loc.itl");
    ASSERT_GT(report_.pieces.size(), 1u);
    EXPECT_EQ(report_.pieces[1].text.substr(0, 19), std::string("Ang(u) Z2[uA(%)") + title);
  }
}

TEST_F(IterationPass, GlideSlopeShowsZonesTwoAndThreeInRedWithoutThe95PercentRule) {
  CopySet("loc");
  state_.udtScenario.NavaidType = 1;
  Run("loc.itl");
  // Case 1 passes FakeRule and would be green for a localizer. Here the rule is not applied: the
  // excess is red and the last field of each row is 0.
  EXPECT_EQ(report_.ColourOf("12.0(120.0)"), kReportFailing);
  EXPECT_EQ(report_.pieces[1].text,
            "Ang(u) Z2[uA(%)/f]              Z3[uA(%)/f]              \r\n");
  const std::vector<std::string> rows = TableRows();
  EXPECT_EQ(rows[0], "Cat3,Glideslope,");
  for (std::size_t i = 2; i < rows.size(); ++i)
    EXPECT_EQ(IterationListFields(rows[i], ",").back(), "0") << rows[i];
  EXPECT_EQ(report_.text.find("2.0(20.0)"), std::string::npos); // zone 4 not shown
}

TEST_F(IterationPass, ReportLineEndsByCategoryAndTolerances) {
  CopySet("loc");
  struct Case {
    uint8_t navaid, category, options;
    // Whether zones 4 and 5 are expected in the report lines. Cases 1 and 2 supply the texts
    // searched for: zone 4 at 20 % and zone 5 at 0 %.
    bool zone4, zone5;
  };
  const Case cases[] = {
      {0, 3, 0, true, true},   {0, 2, 0, true, false},  {0, 2, 128, false, false},
      {0, 1, 0, false, false}, {4, 3, 0, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.navaid) + "/" + std::to_string(c.category) + "/" +
                 std::to_string(c.options));
    state_.udtScenario.NavaidType = c.navaid;
    state_.udtRunSettings.bytAnalysisCat = c.category;
    state_.udtIterSettings.bytAnalysisOptions = c.options;
    Run("loc.itl");
    EXPECT_EQ(report_.text.find("2.0(20.0)") != std::string::npos, c.zone4);
    EXPECT_EQ(report_.text.find("0.0(0.0)") != std::string::npos, c.zone5);
  }
  // An offset localizer's headers name zones 2 to 5 while its lines show zones 2 and 3.
  EXPECT_NE(report_.pieces[1].text.find("Z5[uA(%)/f]"), std::string::npos);
}

TEST_F(IterationPass, IcaoTolerancesNeverNameZoneFourTheMaximum) {
  CopySet("loc");
  state_.udtIterSettings.bytAnalysisOptions = 128;
  options_.JudgeZones = [](const CaseTrace& t, AnalysisResult& r, SharedState& s,
                           std::string& why) {
    // The usual figures go in first and zone 4 is then raised to 500 %, far above the others, so
    // it would be named the worst if it were considered at all.
    FakeZones(t, r, s, why);
    r.sngZone4Pct = 500;
    return true;
  };
  Run("loc.itl");
  const std::vector<std::string> rows = TableRows();
  for (std::size_t i = 2; i < rows.size(); ++i) {
    EXPECT_NE(IterationListFields(rows[i], ",")[14], "4") << rows[i];
  }
}

TEST_F(IterationPass, AngleInDegrees) {
  CopySet("loc");
  options_.blnAngleInDegrees = true;
  struct Case {
    uint8_t navaid;
    double width, path_angle;
    float alignment;
    const char* shown;
  };
  // With a path angle of 3.0 in both rounds, the glide slope shows 3.07, the path angle plus the
  // converted alignment, while the localizer shows 0.10, the converted alignment alone.
  const Case cases[] = {{1, 0.7, 3.0, 15, "3.07   "}, {0, 5.0, 3.0, 6, "0.10   "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    state_.udtScenario.NavaidType = c.navaid;
    state_.udtPlotSettings.dblTraceCrsWidth[1] = c.width;
    state_.udtScenario.GlidePathAngleDeg = c.path_angle;
    options_.JudgeZones = [&c](const CaseTrace& t, AnalysisResult& r, SharedState& s,
                               std::string& why) {
      FakeZones(t, r, s, why);
      r.sngAlignment = c.alignment;
      return true;
    };
    Run("loc.itl");
    EXPECT_NE(report_.pieces[1].text.find("Ang(d)"), std::string::npos);
    // The angle is the piece directly after the one with the case name.
    EXPECT_EQ(report_.pieces[report_.IndexOf("RUNWAY_1") + 1].text, c.shown);
    // The table keeps the alignment in uA.
    EXPECT_EQ(IterationListFields(TableRows()[2], ",")[15], c.alignment == 15 ? "15.00" : "6.00");
  }
}

TEST_F(IterationPass, WidthOverrideScalesTheTraceOfLocalizersAndGlideSlopes) {
  CopySet("loc");
  options_.blnModifyWidth = true;
  state_.udtPlotSettings.dblTraceCrsWidth[1] = 3.5;
  // FakeRule cannot serve here: scaling by 3.5 / 3.0 turns the fourth case's 4 into about 4.67,
  // which rounds to 5 and has no entry in kFigures.
  options_.Judge95 = [](const CaseTrace&, AnalysisResult&, SharedState&, std::string&) {
    return true;
  };
  struct Case {
    uint8_t navaid;
    const char* width;
    double factor;
  };
  // The factor is the plot's course width divided by the override, 3.5 / 3.0. It stays 1 for
  // navaid 4, and for an override that is empty or zero.
  const Case cases[] = {
      {0, "3.00", 3.5 / 3.0}, {1, "3.00", 3.5 / 3.0}, {4, "3.00", 1}, {0, "", 1}, {0, "0", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.navaid) + " '" + c.width + "'");
    state_.udtScenario.NavaidType = c.navaid;
    options_.strWidth = c.width;
    std::vector<float> first_values;
    options_.JudgeZones = [&first_values](const CaseTrace& t, AnalysisResult&, SharedState&,
                                          std::string&) {
      first_values.push_back(t.sngTraceY[0]);
      return true;
    };
    Run("loc.itl");
    ASSERT_EQ(first_values.size(), 4u);
    // The second case's trace starts at 2, so a factor of 3.5 / 3.0 gives about 2.33.
    EXPECT_FLOAT_EQ(first_values[1], static_cast<float>(2 * c.factor));
  }
}

TEST_F(IterationPass, EveryCaseStartsFromAZeroedRecord) {
  CopySet("loc");
  int calls = 0;
  options_.JudgeZones = [&calls](const CaseTrace& t, AnalysisResult& r, SharedState& s,
                                 std::string& why) {
    // The first case fills the record with figures and later ones leave it alone, so anything
    // carried over between cases would show up in the second row.
    if (calls++ == 0)
      return FakeZones(t, r, s, why);
    return true; // judges nothing: every field must read 0
  };
  options_.Judge95 = [](const CaseTrace&, AnalysisResult&, SharedState&, std::string&) {
    return true;
  };
  Run("loc.itl");
  const std::vector<std::string> rows = TableRows();
  ASSERT_EQ(rows.size(), 6u);
  // With all zones at zero the worst zone still reads 2. The fields from 12.5 up to the empty
  // quoted text describe the case itself and do not depend on the judges.
  EXPECT_EQ(rows[3], "200.00,0.00,0.0,0.00,0.0,0.0,0.00,0.0,0.0,0.00,0.0,0.0,0.00,0.0,2,0.00,"
                     "12.5,-0.00,\"LOC14\",\"HANGAR\",100,50,20,3.5,\"\",0.00,0.00,0.0000,0");
}

TEST_F(IterationPass, ACaseTheEvaluationCannotJudgeGetsARedLineAndNoRow) {
  CopySet("loc");
  options_.JudgeZones = [](const CaseTrace& t, AnalysisResult& r, SharedState& s,
                           std::string& why) {
    // Rejects the second case alone; the pass goes on with the rest, so the table has two headings
    // and three rows.
    if (std::lround(t.sngTraceY[0]) == 2) {
      why = "too few points";
      return false;
    }
    return FakeZones(t, r, s, why);
  };
  EXPECT_EQ(Run("loc.itl").end, IterationPassEnd::Completed);
  EXPECT_EQ(report_.ColourOf("too few points"), kReportFailing);
  const std::vector<std::string> rows = TableRows();
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[3].substr(0, 22), "0.00,0.00,30000.0,5.00"); // the third case
}

TEST_F(IterationPass, TheRealZoneEvaluationJudgesAStraightCourse) {
  CopySet("loc");
  options_.JudgeZones = nullptr;
  options_.Judge95 = nullptr;
  // A title line and a unit line come before the points, the layout the plot reader expects.
  std::vector<std::string> lines = {"straight course", "(feet) (uA)"};
  // A constant 0.5 leaves no deviation from the mean course, so the alignment must equal 0.5 and
  // the zone percentages must be zero.
  for (int x = 60000; x >= -8000; x -= 100)
    lines.push_back(" " + std::to_string(x) + " 0.5");
  folder_.Write("RUNWAY_1.PTS", lines);
  // Cuts the list just before the quoted path of the second case, leaving the headings and the
  // first case, whose plot was replaced above.
  WriteBytes(
      "one.itl",
      ReadBytes(folder_.Path("loc.itl"))
          .substr(0, ReadBytes(folder_.Path("loc.itl")).find("\"" + Folder() + "/RUNWAY_2")));
  EXPECT_EQ(Run("one.itl").end, IterationPassEnd::Completed) << report_.text;
  const std::vector<std::string> rows = TableRows();
  ASSERT_EQ(rows.size(), 3u) << report_.text;
  const std::vector<std::string> fields = IterationListFields(rows[2], ",");
  EXPECT_EQ(fields[15], "0.50"); // the alignment
  EXPECT_EQ(fields[4], "0.0");   // zone 2 percent
  EXPECT_EQ(fields[28], "1");    // passes the 95 % rule
}

TEST_F(IterationPass, RunTypesOutsideTheFourKinds) {
  CopySet("loc");
  std::string list = ReadBytes(folder_.Path("loc.itl"));
  // Changes the first match alone, so the other three cases keep their run type. Both texts are
  // six characters long with their quotes.
  list.replace(list.find("\"ILS3\""), 6, "\"ILS7\"");
  WriteBytes("seven.itl", list);
  Run("seven.itl");
  EXPECT_NE(report_.text.find("ILS7      (run type not evaluated)\r\n"), std::string::npos)
      << report_.text;
  EXPECT_EQ(TableRows().size(), 5u); // titles of an approach table, three rows

  // An unknown digit costs just that case its row, but a run type without a digit ends the whole
  // pass.
  list.replace(list.find("\"ILS7\""), 6, "\"ILSX\"");
  WriteBytes("letter.itl", list);
  const IterationPassOutcome outcome = Run("letter.itl");
  EXPECT_EQ(outcome.end, IterationPassEnd::Failed);
  EXPECT_EQ(outcome.strFailure,
            "RUNWAY_1.dat: run type \"ILSX\" has no kind digit; evaluation stopped");
}

TEST_F(IterationPass, ConditionsSkipCasesButTheRowColourStillAlternates) {
  CopySet("loc");
  options_.blnConditionsOn = true;
  options_.conditions.fill("(Any)");
  // Condition 5 is compared with the case's position: 200.00 selects the second case alone.
  options_.conditions[5] = "200.00";
  Run("loc.itl");
  EXPECT_EQ(report_.IndexOf("RUNWAY_1"), report_.pieces.size());
  // The second case keeps the colour of its place in the list although the first one was skipped.
  EXPECT_EQ(report_.ColourOf("RUNWAY_2"), kReportAlternate);
  EXPECT_EQ(TableRows().size(), 3u);

  // No case matches now. Unlike a list without case lines, this still writes the title line, but
  // the column heads are missing from table and report because they wait for the first case
  // evaluated.
  options_.conditions[5] = "12345.00";
  Run("loc.itl");
  EXPECT_EQ(TableRows(), std::vector<std::string>{"Cat3,Localizer,"});
  EXPECT_EQ(TableRows("study.ca2").size(), 3u);
  EXPECT_EQ(report_.text, "Filename            Patt.     ");
}

TEST_F(IterationPass, AnOrbitFirstTableHasOrbitTitlesAndRowsOfEachKind) {
  CopySet("loc");
  std::vector<std::pair<double, double>> rows;
  // Steps of 0.5 are exact in binary, so the loop reaches -35 and yields 141 points on a straight
  // line that falls by 50 per degree.
  for (double x = 35; x >= -35; x -= 0.5)
    rows.emplace_back(x, -50 * x);
  folder_.Write("RUNWAY_1.PTS", testing::IlsPlotLines("(degrees)", rows, testing::PointNumber));
  std::string list = ReadBytes(folder_.Path("loc.itl"));
  list.replace(list.find("\"ILS3\""), 6, "\"ILS1\"");
  WriteBytes("orbit.itl", list);
  Run("orbit.itl");
  const std::vector<std::string> table = TableRows();
  ASSERT_EQ(table.size(), 6u);
  EXPECT_EQ(IterationListFields(table[1], ",").size(), 11u);
  // The figures follow from that line: at 10.5 degrees it stands at -525 and at -10 degrees at
  // 500, and the table gives both as magnitudes. The 50.00 is the slope, also without its sign.
  EXPECT_EQ(table[2], "100.5,-20,0.00,6.00,50.00,10.5,525.0,-10.0,500.0,12.5,-0.00,\"LOC14\","
                      "\"HANGAR\",100,50,20,3.5,\"P1\",-1.50,10.00,0.1235");
  // The first case decides the column heads; the approach cases after it still write their own 29
  // fields.
  EXPECT_EQ(IterationListFields(table[3], ",").size(), 29u);
  EXPECT_NE(report_.text.find("0.00 / 6.00 / 50.00"), std::string::npos) << report_.text;
  EXPECT_NE(report_.text.find("525@10.5 / 500@-10.0"), std::string::npos) << report_.text;
}

TEST_F(IterationPass, VorStudyMatchesTheFixtures) {
  UseVorStudy();
  state_.bytUseAlphaBeta = 1; // the third orbit is too short for it
  const IterationPassOutcome outcome = Run("STUDY.itl");
  EXPECT_EQ(outcome.end, IterationPassEnd::Completed);
  // The third orbit cannot be filtered, so it is not counted and leaves a red line in the report
  // instead of stopping the pass.
  EXPECT_EQ(outcome.lngCasesEvaluated, 2);
  EXPECT_EQ(ReadBytes(folder_.Path("study.cas")), Expected("vor.cas", Folder()));
  EXPECT_EQ(ReadBytes(folder_.Path("study.ca2")), Expected("vor.ca2"));
  EXPECT_EQ(report_.text, Expected("vor.txt"));
  EXPECT_EQ(report_.ColourOf("alpha-beta"), kReportFailing);
}

// A VOR case whose plate faced away from the VOR computed nothing of it: the run's note
// beside the case marks its row NC in place of the bearing figures, as for an ILS case.
TEST_F(IterationPass, AVorCaseNotComputedInFullCarriesTheMark) {
  UseVorStudy();
  state_.bytUseAlphaBeta = 1;
  const std::string warning =
      "WARNING! 100.0 % of reflective plate 1 is not facing the system on segment 1.  Part or "
      "all of the field is not calculated.  Plate 1 is TOWER.PSC; not computed at points 1-361 "
      "(azimuth 0.0 to 360.0 deg).";
  WriteBytes("STUDY_2.ncw", warning + "\r\n");
  const IterationPassOutcome outcome = Run("STUDY.itl");
  ASSERT_EQ(outcome.end, IterationPassEnd::Completed) << report_.text;
  ASSERT_EQ(outcome.not_computed.size(), 1u);
  EXPECT_EQ(outcome.not_computed[0].first, "STUDY_2");
  EXPECT_NE(report_.text.find("NOT COMPUTED IN FULL: " + warning), std::string::npos);
  const std::vector<std::string> rows = TableRows();
  const std::vector<std::string> expected = SplitTextLines(Expected("vor.cas", Folder()));
  // The incomplete case keeps its row, so the count matches the table in which all figures were
  // computed.
  ASSERT_EQ(rows.size(), expected.size());
  std::size_t marked = 0;
  for (const std::string& row : rows) {
    const std::vector<std::string> fields = IterationListFields(row, ",");
    // The length check passes over heading lines that are too short to have this field.
    if (fields.size() > 5 && fields[5] == "NC") {
      ++marked;
      EXPECT_EQ(fields[0], "200.00") << row;
      for (std::size_t n = 5; n < 13 && n < fields.size(); ++n)
        EXPECT_EQ(fields[n], "NC") << row;
    }
  }
  // Without this count the loop would pass even if no row carried the mark.
  EXPECT_EQ(marked, 1u);
}

} // namespace
} // namespace tessaly
