/*
 * Checks the request text that WritePostParmsFile makes from a SharedState, by whole-file
 * comparison with fixtures or by cutting columns out of single lines. A test fills state_ first,
 * because Write then opens, writes, closes and reads back the file in one go. A complete request
 * has 18 lines: six of header, then three for each of four traces, so trace n starts at index 6 +
 * 3(n - 1). Messages of the array numerics arrive in errors_, while boxes_ holds the other message
 * boxes; the two are checked apart.
 */
#include "scenario/postprocess/post_request.h"

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/run_time_error.h"
#include "common/text_lines.h"
#include "scenario/files/sim_params.h"
#include "scenario/files/sim_params_test_support.h"
#include "scenario/postprocess/localizer_test_traces.h"
#include "scenario/postprocess/sbo_adjustment_test_support.h"

namespace tessaly {
namespace {

using scenario_test::LocalizerTraces;
using scenario_test::ScenarioTest;
using Lines = std::vector<std::string>;

// Third line of a trace when the scenario has no capture effect. The first field is 10 characters
// wide and the six after it are 11, each with a leading blank. The fourth field therefore starts
// at column 32, and substr(33, 10) gives it without that blank.
constexpr const char* kFixedClearanceLine =
    "      0.00      0.000        0.0       0.00       0.00          1          1";

// A capture-effect glide slope on an approach: CDI of both arrays, then the course SBO.
void GlideSlopeTraces(SharedState& s) {
  PlotSettings& p = s.udtPlotSettings;
  s.udtScenario.RunwayLength = 10000;
  s.udtScenario.CaptureEffect = 1;
  s.udtScenario.ClearanceFrequencyMHz = 333.196f;
  s.udtScenario.GlidePathAngleDeg = 3;
  s.udtIterSettings.bytGroundType = 0;
  s.udtRunSettings.bytRunType = 1;
  p.bytTraceCount = 2;
  p.bytTraceOn[1] = 1;
  p.bytTraceSignal[1] = 2;
  p.bytTraceComponent[1] = 2;
  p.bytTraceFilter[1] = 1;
  p.dblTraceClrWidth[1] = 0.7;
  // ce_ratio reads a value not above 0 as a level in dB, so -20 stands for 10^(-20/20) = 0.1. The
  // 0.5 of trace 2 is above 0 and would be read as a ratio directly.
  p.dblTraceClrCrsSep[1] = -20;
  p.dblTraceCaptureAng[1] = 8;
  p.bytTraceOn[2] = 1;
  p.bytTraceOutput[2] = 4;
  p.bytTraceComponent[2] = 2;
  p.dblTraceCrsWidth[2] = 0.7;
  p.dblTraceClrCrsSep[2] = 0.5;
}

class PostRequestTest : public ScenarioTest {
protected:
  // Reads the scenario fixture as the run does, then writes the request; gives its bytes.
  std::string RequestFor(const std::string& fixture, const std::function<void(SharedState&)>& set) {
    // A made-up folder instead of the real fixture path, so that nothing taken from this name can
    // differ between machines.
    state_.strCurrentDatFile = "/scenarios/" + fixture;
    state_.udtIterSettings.bytGroundType = 0;
    // The file is read before set runs, so a test's own values win over whatever the scenario
    // brings in.
    rd_sim_params(state_, testing::FixturePath(fixture).string());
    set(state_);
    return Write();
  }
  std::string Write() {
    PostRequestFile file;
    EXPECT_TRUE(file.Open(folder_ / "ilspost.tmp"));
    WritePostParmsFile(state_, file);
    // The writer closes the file itself; the text read back below is complete only because of
    // that.
    EXPECT_FALSE(file.IsOpen());
    // Array failures do not show up here, since they go to errors_. The streamed front() is
    // evaluated only when the expectation fails, so it is not called on an empty list.
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
    return ReadWholeFile(folder_ / "ilspost.tmp").value_or("");
  }
  Lines WrittenLines() { return SplitTextLines(ReadWholeFile(folder_ / "ilspost.tmp").value()); }
};

// The same fixtures are the requests that the post-processor's tests run on the field files
// of these scenarios.
TEST_F(PostRequestTest, WritesTheSharedRequestFixturesByteForByte) {
  struct Case {
    const char* scenario;
    const char* request;
    bool comma;
    std::function<void(SharedState&)> set;
  };
  const Case cases[] = {
      {"post_loc_two_element.dat", "post_loc_two_element_request.tmp", false, LocalizerTraces},
      {"post_gs_capture_effect.dat", "post_gs_capture_effect_request.tmp", false, GlideSlopeTraces},
      {"post_loc_two_element_comma.dat", "post_loc_two_element_comma_request.tmp", true,
       LocalizerTraces},
      {"post_gs_capture_effect_comma.dat", "post_gs_capture_effect_comma_request.tmp", true,
       GlideSlopeTraces},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.request);
    // The reset removes what the previous case read, and the unit factors with it. Both go back to
    // 1 before the read, so lengths in feet pass through unscaled.
    state_ = {};
    state_.udtScenario.LengthUnitFactor = 1;
    state_.udtRunSettings.dblFeetPerUnit = 1;
    // Lives until the end of the iteration, so the scenario is read and the request written under
    // the same decimal separator.
    ScopedNumericLocale locale(c.comma ? ScopedNumericLocale::Comma()
                                       : ScopedNumericLocale::Point());
    EXPECT_EQ(RequestFor(c.scenario, c.set), scenario_test::FixtureText(c.request));
    EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 0);
  }
}

TEST_F(PostRequestTest, AMetricScenarioGivesTheSameRequestAsInFeet) {
  const std::string in_feet = RequestFor("post_loc_two_element.dat", LocalizerTraces);
  state_ = {};
  state_.udtRunSettings.bytDistUnits = 1;
  // The two factors work in opposite directions: LengthUnitFactor turns the file's feet into
  // metres on reading, and this one turns metres back into feet for the request. The course array
  // shows the first step: -11000 ft becomes -3352.8 m.
  state_.udtRunSettings.dblFeetPerUnit = 3.28083989501;
  state_.udtScenario.LengthUnitFactor = 1 / 3.280839895013123;
  EXPECT_EQ(RequestFor("post_loc_two_element.dat",
                       [](SharedState& s) {
                         LocalizerTraces(s);
                         // 3048 m is 10000 ft. It must follow LocalizerTraces to replace the
                         // length set there.
                         s.udtScenario.RunwayLength = 3048;
                       }),
            in_feet);
  EXPECT_NEAR(state_.udtScenario.CourseArrayX, -3352.8, 1e-9);
}

TEST_F(PostRequestTest, DefaultCourseWidths) {
  struct Case {
    uint8_t navaid;
    double course_x_ft;
    const char* line_b_start;
  };
  const Case cases[] = {
      {kNavaidLocalizer, -11000, "      3.64 "},  // 2 atan(350 / 11000)
      {kNavaidLocalizer, -3000, "      6.00 "},   // 13.3 lowered to 6
      {kNavaidLocalizer, -100000, "      3.00 "}, // 0.40 raised to 3
      {kNavaidOffsetLocalizer, -11000, "      3.64 "}, {kNavaidGlideSlope, -1000, "      0.70 "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.course_x_ft);
    state_ = {};
    if (c.navaid == kNavaidGlideSlope)
      scenario_test::NullReferenceGlideSlope(state_);
    else
      scenario_test::TwoElementLocalizer(state_, {0, 1}, {0, -1});
    // Set after the helper, so that the offset localizer runs on the same two-element array as the
    // plain one.
    state_.udtScenario.NavaidType = c.navaid;
    // The DDM is proportional to this depth. Left at 0, the DDM at the course edge would be 0 too,
    // SBOAdjustment would fail, and the request would end before the line with the width.
    state_.udtScenario.ModDepth = c.navaid == kNavaidGlideSlope ? 0.4 : 0.2;
    state_.udtScenario.CourseArrayX = c.course_x_ft;
    // No course width is given for the trace, so the request has to supply the default that the
    // case expects.
    state_.udtPlotSettings.bytTraceOn[1] = 1;
    Write();
    const Lines lines = WrittenLines();
    ASSERT_GE(lines.size(), 8u);
    EXPECT_EQ(lines[7].substr(0, 11), c.line_b_start);
  }
}

TEST_F(PostRequestTest, CaptureEffectLocalizerWithARatioOfExactlyOne) {
  scenario_test::TwoElementLocalizer(state_, {0, 1}, {0, -1});
  // With equal arrays, wave numbers and rotations the two carriers have the same magnitude, so
  // ce_ratio returns the wanted ratio itself: c * 1 / c = 1.
  state_.udtAntennaArray[1] = state_.udtAntennaArray[0];
  state_.udtScenario.WaveNumber[1] = state_.udtScenario.WaveNumber[0];
  state_.udtScenario.CaptureEffect = 1;
  state_.udtScenario.NavaidFrequencyMHz = 109.7f;
  state_.udtScenario.ClearanceFrequencyMHz = 109.696f;
  state_.udtScenario.ModDepth = 0.2;
  state_.udtScenario.CourseArrayX = -11000;
  state_.udtScenario.ClearanceArrayX = -11000;
  state_.udtScenario.CourseArrayRotationDeg = 0.5;
  state_.udtScenario.ClearanceArrayRotationDeg = 0.5;
  PlotSettings& p = state_.udtPlotSettings;
  p.bytTraceOn[1] = 1;
  p.bytTraceSignal[1] = 2;
  p.dblTraceClrWidth[1] = 5;
  // Above 0, so it is a ratio of 1 and not a level of 1 dB.
  p.dblTraceClrCrsSep[1] = 1;
  p.dblTraceCaptureAng[1] = 10;
  // A marker value: had the line of trace 3 used its own separation, 7 would appear there instead
  // of 1.00.
  p.dblTraceClrCrsSep[3] = 7;
  Write();
  const Lines lines = WrittenLines();
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[3], " 0              8");
  EXPECT_EQ(lines[8].substr(0, 43), "      5.00      0.000        0.0       1.00");
  EXPECT_EQ(lines[8].substr(lines[8].size() - 10), "         1");
  // Trace 3 is off: trace 1's separation and capture angle, trace 1's arrays.
  EXPECT_EQ(lines[14].substr(33, 21), "      1.00      10.00");
  EXPECT_EQ(lines[14].substr(lines[14].size() - 10), "         1");
  // The last reference angle used stays in the path-angle field.
  EXPECT_EQ(state_.udtScenario.GlidePathAngleDeg, 0.5);
}

TEST_F(PostRequestTest, HeaderCodesAndTheLinesOfATraceThatIsOff) {
  scenario_test::TwoElementLocalizer(state_, {0, 1}, {0, -1});
  state_.udtScenario.ModDepth = 0.2;
  state_.udtScenario.CourseArrayX = -11000;
  state_.udtScenario.RunwayLength = 2;
  RunSettings& run = state_.udtRunSettings;
  run.bytDistUnits = 4;
  run.dblUserFlightXOffset = 0.5;
  run.bytCourseSide = 1;
  run.bytFlightCoordSys = 1;
  run.bytFlightRefVar = 2;
  PlotSettings& p = state_.udtPlotSettings;
  p.bytTraceOn[1] = 1;
  p.dblTraceCrsWidth[1] = 4.5;
  // Trace 2 stays off and gets no width of its own. Its second line below shows trace 1's width,
  // 4.50, beside its own balance and phase.
  p.dblTraceCrsModBal[2] = 0.125;
  p.dblTraceCrsSBOPhase[2] = -30;
  p.bytTraceOutput[2] = 2;
  Write();
  const Lines lines = WrittenLines();
  ASSERT_EQ(lines.size(), 18u);
  EXPECT_EQ(lines[0], "/");
  // Distance unit 4 counts 3280.84 ft, a kilometre: the runway length 2 becomes 6561.68 and the
  // flight offset 0.5 becomes 1640.42.
  EXPECT_EQ(lines[4], "   6561.68     1640.42        0.00");
  EXPECT_EQ(lines[5], " 1 12  3");
  EXPECT_EQ(lines[6], " 1  0  0  0  0  0  0");
  // An off trace still writes its codes: 0 for off, then its output code 2.
  EXPECT_EQ(lines[9], " 0  2  0  0  0  0  0");
  EXPECT_EQ(lines[10].substr(0, 33), "      4.50      0.125      -30.0 ");
  EXPECT_EQ(lines[11], kFixedClearanceLine);
  EXPECT_EQ(lines[17], kFixedClearanceLine);
}

TEST_F(PostRequestTest, AFailedFactorStopsTheRequestWithTheErrorFlag) {
  // Both elements carry the same in-phase SBO of 1 and only 0.1 in opposition, so the DDM is far
  // from zero around the centreline and the Newton search runs out of its five updates.
  scenario_test::TwoElementLocalizer(state_, {1, 0.1}, {1, -0.1});
  state_.udtScenario.ModDepth = 0.2;
  state_.udtScenario.CourseArrayX = -11000;
  state_.udtPlotSettings.bytTraceOn[1] = 1;
  Write();
  EXPECT_EQ(WrittenLines().size(), 7u); // header and line A of trace 1
  EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 1);
  EXPECT_EQ(errors_, (std::vector<std::string>{"Error path Ang not found"}));
}

// A request that cannot be written leaves the error flag and says which file and why; one
// the user marked read-only is left as it was.
TEST_F(PostRequestTest, ARequestThatCannotBeWrittenLeavesTheErrorFlag) {
  const std::filesystem::path missing = folder_ / "no such folder" / "ilspost.tmp";
  const std::filesystem::path read_only = folder_ / "ilspost.tmp";
  std::ofstream(read_only, std::ios::binary) << "old request\r\n";
  std::filesystem::permissions(read_only, std::filesystem::perms::owner_read);
  struct Case {
    std::filesystem::path path;
    std::string failure;
  };
  const Case cases[] = {
      {missing, "cannot write \"" + missing.string() + "\": No such file or directory"},
      {read_only, "cannot replace \"" + read_only.string() + "\": the file is read-only"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    // The cases share the fixture. Without clearing, the second would find the first one's message
    // in the list and its flag already set.
    boxes_.clear();
    state_.udtIterSettings.bytErrorFlag = 0;
    scenario_test::TwoElementLocalizer(state_, {0, 1}, {0, -1});
    state_.udtScenario.ModDepth = 0.2;
    PostRequestFile file;
    // Open only reports the failure by its result; the flag and the message are checked after
    // WritePostParmsFile has been given the unopened file.
    EXPECT_FALSE(file.Open(c.path));
    WritePostParmsFile(state_, file);
    EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 1);
    EXPECT_EQ(boxes_, std::vector<std::string>{
                          "The post-processing request could not be written: " + c.failure});
  }
  EXPECT_EQ(ReadWholeFile(read_only), "old request\r\n");
  std::filesystem::permissions(read_only, std::filesystem::perms::owner_all);
}

// The clearance-to-course level of a trace is given in dB; the request carries its ratio,
// but the record keeps the level, so that a scenario saved after a run is saved unchanged
// and the next run does not take the ratio for a level of its own.
TEST_F(PostRequestTest, TheRecordKeepsTheLevelInDecibelsAcrossRequests) {
  scenario_test::TwoElementLocalizer(state_, {0, 1}, {0, -1});
  state_.udtAntennaArray[1] = state_.udtAntennaArray[0];
  state_.udtScenario.WaveNumber[1] = state_.udtScenario.WaveNumber[0];
  state_.udtScenario.CaptureEffect = 1;
  state_.udtScenario.ModDepth = 0.2;
  state_.udtScenario.CourseArrayX = -11000;
  state_.udtScenario.ClearanceArrayX = -11000;
  PlotSettings& p = state_.udtPlotSettings;
  p.bytTraceOn[1] = 1;
  p.bytTraceSignal[1] = 2;
  p.dblTraceClrWidth[1] = 5;
  p.dblTraceClrCrsSep[1] = -20;
  p.dblTraceCaptureAng[1] = 10;
  p.dblTraceClrCrsSep[3] = 7; // trace 3 is off and is written with trace 1's values
  const std::string first = Write();
  // Checked on the record itself, because ce_ratio takes a value above 0 as a ratio: a stored 0.1
  // would come through as 0.10 again, and the request text alone could not show the change.
  EXPECT_EQ(p.dblTraceClrCrsSep[1], -20);
  EXPECT_EQ(p.dblTraceClrCrsSep[3], 7);
  EXPECT_EQ(WrittenLines()[8].substr(33, 10), "      0.10");
  EXPECT_EQ(Write(), first);
}

// Some window trapped an error and left its number standing: the request is written whole.
TEST_F(PostRequestTest, AStaleProgramErrorDoesNotStopTheRequest) {
  scenario_test::TwoElementLocalizer(state_, {0, 1}, {0, -1});
  state_.udtScenario.ModDepth = 0.2;
  state_.udtScenario.CourseArrayX = -11000;
  state_.udtPlotSettings.bytTraceOn[1] = 1;
  // SboToCsb tests the carrier for zero instead of asking this program-wide state, so the number
  // left here must not count as a failed division.
  ProgramError().Number = kErrOverflow;
  Write();
  EXPECT_EQ(WrittenLines().size(), 18u);
  EXPECT_EQ(state_.udtIterSettings.bytErrorFlag, 0);
  EXPECT_TRUE(errors_.empty());
}

} // namespace
} // namespace tessaly
