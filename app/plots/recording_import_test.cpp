/*
 * Runs the recording import end to end in a scratch program folder. The real process runner starts
 * a shell script as the converter, and the tests read the outcome from the model, the plot
 * settings, the collected messages and the files on disk. A test sets the scenario, writes a
 * recording and then calls Load, in that order, because the import takes both from the shared
 * state. The script's log shows which command lines ran, and a missing or unchanged log shows that
 * no run was made. Points are compared exactly, as floats.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "common/locale_seam.h"
#include "common/text_lines.h"
#include "platform/process_runner.h"
#include "plots/plot_test_files.h"
#include "plots/recording_fields.h"
#include "plots/recording_import.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// A program folder with the selection-script folder (in other letter case), the scratch
// folder and the stand-in converter, which logs every run it makes.
class InspectionImportTest : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(folder.Path() / "app" / "lfcu_sel");
    fs::create_directories(folder.Path() / "app" / "scratch");
    // The space in this name, like the one in the recording's name, makes the tests notice a
    // command line that is split at blanks.
    converter = folder.Path() / "app" / "lfcu converter.sh";
    fs::copy_file("testdata/recording_converter.sh", converter);
    fs::permissions(converter, fs::perms::owner_all);
    log = folder.Path() / "converter.log";
    // The script is a child process and inherits the environment, which is how it learns where to
    // log.
    setenv("INSPECTION_CONVERTER_LOG", log.c_str(), 1);
    state.strAppPath = (folder.Path() / "app").string();
    state.strConverterExe = converter.string();
    state.udtPlotSettings.bytOtherReload = 1;
    state.udtPlotSettings.dblXUnitFactor = 1;
  }
  void TearDown() override { unsetenv("INSPECTION_CONVERTER_LOG"); }

  // A recording answering the mode query with `mode` and the type query with `path_type`,
  // converted into `records`.
  std::string Recording(const std::string& mode, const Lines& records,
                        const std::string& path_type = "0") {
    // The literal is split after the second \x01 because a hex escape takes all hex digits that
    // follow: joined to the A it would read as the single byte 0x1A.
    std::string bytes = std::string("\x01\x01"
                                    "A ") +
                        mode + " " + path_type + "\r\n";
    for (const std::string& record : records)
      bytes += record + "\r\n";
    // Every call overwrites the same file, so recordings written one after another in a test also
    // share one cache path.
    state.udtPlotSettings.strOtherFile = folder.Write("flight 12.raw", bytes);
    return state.udtPlotSettings.strOtherFile;
  }

  void Scenario(uint8_t navaid, uint8_t run_type, uint8_t x_units, uint8_t vor_flight = 0) {
    state.udtScenario.NavaidType = navaid;
    state.udtRunSettings.bytRunType = run_type;
    state.udtPlotSettings.bytXUnits = x_units;
    state.udtPlotSettings.bytVorFlightType = vor_flight;
  }

  int16_t Load(uint8_t info_only = 0) { return import.LoadOtherTrace(state, model, info_only); }

  Lines Logged() { return ReadTextLines(log).value_or(Lines{}); }

  // The model counts its points from 1, so element 0 is skipped and X()[0] is the first plotted
  // point. With no points loaded the result is empty.
  std::vector<float> X() const {
    return {model.sngOtherXData.begin() + 1,
            model.sngOtherXData.begin() + 1 + model.lngOtherPlotPoints};
  }
  std::vector<float> Y() const {
    const auto& y = model.udtTraces[5].sngYData;
    return {y.begin() + 1, y.begin() + 1 + model.lngOtherPlotPoints};
  }

  testing::ScratchFolder folder;
  fs::path converter, log;
  SharedState state;
  PlotTraceModel model;
  std::vector<std::array<std::string, 3>> messages;
  int progress_shown = 0, progress_hidden = 0;
  // Declared last because its callbacks write to the counters and the message list above. The show
  // flag of a message is dropped, so no test can check it.
  InspectionImport import{InspectionImportSeams{
      platform::RunAndWait, [this] { ++progress_shown; }, [this] { ++progress_hidden; },
      [this](const std::array<std::string, 3>& lines, bool) { messages.push_back(lines); }}};
};

// Builds the records that a recording converts into, with one unit for all three columns. The HD
// row carries the number of points, so five points give "HD,1,5"; the tail follows the last point.
Lines Points(const std::string& unit, const Lines& points, const Lines& tail = {}) {
  Lines lines = {"HH,Version,IdatCount", "HD,1," + std::to_string(points.size()), "IH,A,B,C",
                 "IU," + unit + "," + unit + "," + unit};
  for (const std::string& point : points)
    lines.push_back("ID," + point);
  lines.insert(lines.end(), tail.begin(), tail.end());
  return lines;
}

// The two distances add up to 10000, which is the shift the threshold case expects and the sum
// that information mode stores.
const Lines kIls3Distances = {"FH,\"GSA -> LCA Distance\",\"Threshold -> GSA Distance\"",
                              "FU,FEET,FEET", "FD,1000,9000"};

TEST_F(InspectionImportTest, RecordingsThroughTheConverter) {
  struct Case {
    const char* name;
    uint8_t navaid, run_type, x_units, vor_flight, sort, ref_threshold;
    std::string mode, path_type;
    Lines records;
    std::vector<float> x, y;
  };
  // The distance falls from 30000 to 500 and then rises to 900, so the fifth point must be cut
  // off. Navaid 0 plots the first column negated (1 gives -1), navaid 1 the second (2 gives -2).
  const Lines ils3 =
      Points("FEET", {"1,2,30000", "2,3,20000", "3,4,10000", "4,5,500", "9,9,900"}, kIls3Distances);
  // The angles follow 360 - X: 350 gives 10 and 100 gives 260. With sorting on, 260 becomes 260 -
  // 360 = -100 and moves ahead of 10, taking its Y value along. The VOR case turns 200 into 20 and
  // keeps the sign of Y. The nautical miles match 6076 feet of 0.3048 m, so 2 gives about 3703.93
  // and not 3704.
  const Case cases[] = {
      {"ILS III jump ends the approach",
       0,
       1,
       0,
       0,
       0,
       0,
       "ILS3",
       "0",
       ils3,
       {30000, 20000, 10000, 500},
       {-1, -2, -3, -4}},
      {"ILS III referenced to threshold",
       0,
       1,
       0,
       0,
       0,
       1,
       "ILS3",
       "0",
       ils3,
       {40000, 30000, 20000, 10500},
       {-1, -2, -3, -4}},
      {"glide slope keeps threshold distances",
       1,
       1,
       0,
       0,
       0,
       1,
       "ILS3",
       "0",
       ils3,
       {30000, 20000, 10000, 500},
       {-2, -3, -4, -5}},
      {"ILS I 360 - X",
       0,
       3,
       3,
       0,
       0,
       0,
       "ILS1",
       "0",
       Points("DEG", {"350,1", "100,2"}),
       {10, 260},
       {-1, -2}},
      {"ILS I sorted after wrapping",
       0,
       3,
       3,
       0,
       1,
       0,
       "ILS1",
       "0",
       Points("DEG", {"350,1", "100,2"}),
       {-100, 10},
       {-2, -1}},
      {"VOR orbit folded", 2, 0, 3, 0, 0, 0, "VT", "3", Points("DEG", {"200,1.5"}), {20}, {1.5f}},
      {"nautical miles on a meters axis",
       0,
       1,
       1,
       0,
       0,
       0,
       "ILS3",
       "0",
       Points("Nautical Miles", {"1,0,2", "1,0,1"}),
       {3703.9296875f, 1851.96484375f},
       {-1, -1}},
  };
  for (const Case& c : cases) {
    Scenario(c.navaid, c.run_type, c.x_units, c.vor_flight);
    state.udtPlotSettings.bytOtherSort = c.sort;
    state.udtPlotSettings.bytOtherRefThreshold = c.ref_threshold;
    // The previous case left this flag at 0 and its cache beside the same file name, so it is set
    // again to have this case's records converted.
    state.udtPlotSettings.bytOtherReload = 1;
    Recording(c.mode, c.records, c.path_type);
    ASSERT_EQ(Load(), 1) << c.name;
    EXPECT_EQ(X(), c.x) << c.name;
    EXPECT_EQ(Y(), c.y) << c.name;
    EXPECT_EQ(state.udtPlotSettings.bytOtherReload, 0) << c.name;
  }
  EXPECT_TRUE(messages.empty());
}

// Three failures in a row, each stopping the import at a different stage. The message list is not
// emptied between them, so each new message is found at the next index.
TEST_F(InspectionImportTest, UnsuitableRunTypeAndUnreadableConversionsLeaveAMessage) {
  Scenario(0, 1, 0);
  Recording("ILS2", Points("FEET", {"1,2,3"}));
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(state.udtPlotSettings.lngOtherPoints, -1);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            (std::array<std::string, 3>{"This Orlix file is not the", "correct run type",
                                        "Orlix run type = ILS II"}));

  // The run type suits this time, but the unit row names an unknown unit. No cache may remain, or
  // a later import could take it for a finished conversion.
  const std::string recording = Recording("ILS3", Points("IU", {"1,2,3"}));
  EXPECT_EQ(Load(), 0);
  EXPECT_EQ(model.lngOtherPlotPoints, 0);
  EXPECT_FALSE(fs::exists(InspectionCachePath(recording)));
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1][0], "The Orlix distance unit \"IU\" is not known.");

  // The extra word in the mode answer makes the script end with exit code 3, which the message has
  // to repeat.
  Recording("ILS3 FAIL", Points("FEET", {"1,2,3"}));
  EXPECT_EQ(Load(), 0);
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[2][0], "The Orlix converter failed (exit code 3).");
}

TEST_F(InspectionImportTest, SecondImportReadsTheCacheAndTheCommandLinesAreExact) {
  Scenario(0, 1, 0);
  // 2.125, -4.5 and 2999.75 are exact in binary, so they can pass through the cache's text and
  // still compare equal.
  const std::string recording =
      Recording("ILS3", Points("FEET", {"1,2.125,3000", "2,-4.5,2999.75"}));
  const std::string app = state.strAppPath;
  ASSERT_EQ(Load(), 1);
  const Lines first_run = Logged();
  // Five entries for the mode query and four for the conversion, each run closed by "--". The
  // conversion's output name joins stem and extension without the dot: "flight 12.raw" gives
  // "flight 12raw.csv".
  EXPECT_EQ(first_run,
            (Lines{recording, app + "/scratch/test.csv", app + "/lfcu_sel/Inspectionmode.sel",
                   "/instonly", "--", recording, folder.Path() / "flight 12raw.csv",
                   app + "/lfcu_sel/ILS_III.sel", "--"}));
  const std::vector<float> x = X(), y = Y();
  EXPECT_TRUE(fs::exists(folder.Path() / "flight 12_raw.ORX"));

  for (const NumericLocale& locale : {ScopedNumericLocale::Point(), ScopedNumericLocale::Comma()}) {
    ScopedNumericLocale scoped(locale);
    // A fresh model makes sure that the points compared below come from this import and not from
    // the one before.
    model = PlotTraceModel{};
    EXPECT_EQ(Load(), 1);
    EXPECT_EQ(X(), x);
    EXPECT_EQ(Y(), y);
    EXPECT_EQ(Logged(), first_run) << "the cache road starts no converter";
  }

  // A changed X unit makes the points converted again rather than drawn in the old unit.
  state.udtPlotSettings.bytXUnits = 1;
  EXPECT_EQ(Load(), 1);
  // 3000 feet become 914.4 m. The cache still holds feet, so the log has to grow as well.
  EXPECT_EQ(X()[0], 3000 * 0.3048f);
  EXPECT_GT(Logged().size(), first_run.size());
}

TEST_F(InspectionImportTest, VorTypeQueryCommandLine) {
  Scenario(2, 0, 3, 1);
  const std::string recording = Recording("VT", Points("DEG", {"10,1"}), "2");
  ASSERT_EQ(Load(), 1);
  const std::string app = state.strAppPath;
  const Lines logged = Logged();
  // Five entries for the mode query, five for the type query and four for the conversion. The type
  // query therefore starts at index 5, and the conversion's script is its third entry, at index
  // 12.
  ASSERT_EQ(logged.size(), 14u);
  EXPECT_EQ(Lines(logged.begin() + 5, logged.begin() + 10),
            (Lines{recording, app + "/scratch/test.csv", app + "/lfcu_sel/GetType.sel", "/instonly",
                   "--"}));
  EXPECT_EQ(logged[12], app + "/lfcu_sel/VOR_Rad.sel");
}

// Tries an empty path, a file that is no recording and a converter that does not exist. Each gives
// 0 without a message, and since the script creates the log on its first run, a missing log proves
// that nothing was started.
TEST_F(InspectionImportTest, NothingStartsWithoutARecordingOrConverter) {
  Scenario(0, 1, 0);
  state.udtPlotSettings.strOtherFile.clear();
  EXPECT_EQ(Load(), 0);
  state.udtPlotSettings.strOtherFile = folder.Write("notes.raw", "plain text\r\n");
  EXPECT_EQ(Load(), 0);
  Recording("ILS3", Points("FEET", {"1,2,3"}));
  state.strConverterExe = (folder.Path() / "missing.sh").string();
  EXPECT_EQ(Load(), 0);
  EXPECT_FALSE(fs::exists(log));
  EXPECT_TRUE(messages.empty());
}

TEST_F(InspectionImportTest, InformationModeFillsTheSettingsAndDeletesItsOutput) {
  Scenario(1, 2, 0); // a glide-slope level run, which an ILS III recording does not suit
  const std::string recording =
      Recording("ILS3", Points("FEET", {"1,2,3000", "1,2,2000"}, kIls3Distances));
  // Information mode returns 0 even when it succeeds, so only the settings below show that the
  // recording was read.
  EXPECT_EQ(Load(1), 0);
  const PlotSettings& settings = state.udtPlotSettings;
  EXPECT_EQ(settings.bytOtherRunType, 3);
  EXPECT_EQ(settings.lngOtherPoints, 2);
  EXPECT_EQ(settings.sngOtherGsToLoc, 1000);
  EXPECT_EQ(settings.sngOtherThToGs, 9000);
  EXPECT_EQ(settings.sngOtherThToLoc, 10000);
  EXPECT_FALSE(fs::exists(ConversionOutputPath(recording)));
  EXPECT_FALSE(fs::exists(InspectionCachePath(recording)));
  EXPECT_TRUE(messages.empty());
  EXPECT_EQ(progress_shown, 0);
}

} // namespace
} // namespace tessaly
