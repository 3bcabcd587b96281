/*
 * Runs small scenario texts through rd_sim_params and checks the shared state it fills. The
 * fixture writes each text into the scratch folder, and the reader gets it back by path, so line
 * ends and file handling are exercised too. A failure does not reach the test as an exception: it
 * shows up as a text in boxes_. The table test starts each case from a fresh state, while the
 * failure test reads several times into one state. The last test covers get_data, which checks its
 * files before it reads the scenario.
 */
#include "scenario/files/sim_params.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_lines.h"
#include "scenario/files/dat_reader_lines.h"
#include "scenario/files/plot_params_block.h"
#include "scenario/files/sim_params_test_support.h"

namespace tessaly {
namespace {

using scenario_test::ScenarioTest;
using Lines = std::vector<std::string>;

// Two pi cut off after 14 decimals. The wave numbers are compared with EXPECT_EQ, and the fuller
// 6.283185307179586 is a different double.
constexpr double kFullCircle = 6.28318530717958;

// Metres per second over hertz gives metres, then feet, then radians per foot: 109.7 MHz is about
// 8.97 ft and 0.70 rad/ft. Keep the order of the operations, since the results are compared
// exactly.
double WaveNumberAt(double frequency_hz) {
  return kFullCircle / (299792458 / frequency_hz * 3.280839895013123);
}

// Holds "sc" and a single number on the frequency line; the two-frequency cases use "ce" and add
// the spacing as a second number. It has no EN line, so a text that needs one joins it on.
const Lines kSingleLocalizerSystem = {"SY  System Parameters", "    loc    sc    auto    ground",
                                      "       109.70"};
const Lines kFrontApproach = {"FP  Flight Profile", "    A    f    f    front",
                              "     10000.00    120.00    -40.00"};

// Keeps the parts in the order given, which matters because the reader goes through the blocks
// from top to bottom.
Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts)
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

class SimParamsTest : public ScenarioTest {
protected:
  // Overwrites case.dat on each call, so a test can read several texts one after another; state_
  // and boxes_ carry over unless the test resets them.
  void Read(const Lines& lines) { rd_sim_params(state_, WriteScenario("case.dat", lines)); }
};

TEST_F(SimParamsTest, ReadsTheCasesOfTheSavedFile) {
  struct Case {
    const char* name;
    Lines lines;
    std::function<void(SharedState&)> before;
    std::function<void(const SharedState&)> check;
  };
  // The carrier is stored in single precision, where 109.7 becomes about 109.699997. Widened
  // afterwards, it gives f_hz about 3 Hz below 109.7e6, and the expected wavelength must start
  // from that value to match exactly.
  const float single_109_7 = 109.7f;
  const double f_hz = static_cast<double>(single_109_7) * 1000000;
  const Case cases[] = {
      {"single frequency: the wavelength of the single-precision carrier",
       Join({kSingleLocalizerSystem, {"EN  End of Input"}}),
       {},
       [&](const SharedState& s) {
         EXPECT_EQ(s.udtScenario.NavaidType, kNavaidLocalizer);
         EXPECT_EQ(s.udtScenario.ModDepth, 0.2);
         EXPECT_EQ(s.udtScenario.NavaidFrequencyMHz, single_109_7);
         EXPECT_LT(f_hz, 109.7e6);
         const double lambda = 299792458 / f_hz * 3.280839895013123;
         EXPECT_EQ(s.udtScenario.WavelengthFt, lambda);
         EXPECT_EQ(s.udtScenario.WaveNumber[0], kFullCircle / lambda);
         EXPECT_EQ(s.udtScenario.WaveNumber[1], 0.5); // kept
       }},
      {"two frequencies 8 kHz apart: course at F + 4000 Hz, clearance at F - 4000 Hz",
       {"SY  System Parameters", "     gs    ce    auto    ground", "       109.70      8.0",
        "EN  End of Input"},
       {},
       [&](const SharedState& s) {
         EXPECT_EQ(s.udtScenario.NavaidType, kNavaidGlideSlope);
         EXPECT_EQ(s.udtScenario.ModDepth, 0.4);
         EXPECT_EQ(s.udtScenario.WaveNumber[0], WaveNumberAt(f_hz + 4000));
         EXPECT_EQ(s.udtScenario.WaveNumber[1], WaveNumberAt(f_hz - 4000));
         // The wavelength stays that of the carrier midway between the two frequencies; only the
         // wave numbers use the shifted ones.
         EXPECT_EQ(s.udtScenario.WavelengthFt, 299792458 / f_hz * 3.280839895013123);
       }},
      {"a back-course profile sets the course side and the user offsets",
       Join({kSingleLocalizerSystem,
             {"FP  Flight Profile", "    A    f    f    back", "     10000.00    120.00    -40.00"},
             {"EN  End of Input"}}),
       [](SharedState& s) { s.udtScenario.LengthUnitFactor = 0.5; },
       [](const SharedState& s) {
         EXPECT_EQ(s.udtRunSettings.bytCourseSide, 1);
         // The file's offsets are multiplied by LengthUnitFactor, here 0.5: 120 becomes 60 and -40
         // becomes -20.
         EXPECT_EQ(s.udtRunSettings.dblUserFlightXOffset, 60);
         EXPECT_EQ(s.udtRunSettings.dblUserFlightYOffset, -20);
       }},
      {"a front-course profile leaves the course side as it was",
       Join({kSingleLocalizerSystem, kFrontApproach, {"EN  End of Input"}}),
       [](SharedState& s) { s.udtRunSettings.bytCourseSide = 1; },
       [](const SharedState& s) { EXPECT_EQ(s.udtRunSettings.bytCourseSide, 1); }},
      {"a back-course user profile leaves the course side as it was",
       Join({kSingleLocalizerSystem,
             {"FP  Flight Profile", "    U    f    f    back", "     10000.00      0.00      0.00",
              "    /data/flight.flt"},
             {"EN  End of Input"}}),
       {},
       [](const SharedState& s) { EXPECT_EQ(s.udtRunSettings.bytCourseSide, 0); }},
      {"a clearance block without a course block",
       Join({{"SY  System Parameters", "     gs    ce    auto    ground", "       333.20      8.0"},
             {"CL  Clearance Array", "     1           feet    mag    deg    X", "0 0 0 0",
              " 1 U 0 0 10 1 0 0 0", "      GRN-27      0.00"},
             {"EN  End of Input"}}),
       [](SharedState& s) { s.udtScenario.CourseArrayDefined = 1; },
       [](const SharedState& s) {
         // The flag was 1 before the read, so 0 shows that the reader clears it when the file has
         // no course block.
         EXPECT_EQ(s.udtScenario.CourseArrayDefined, 0);
         EXPECT_EQ(s.udtScenario.ClearanceArrayDefined, 1);
         // The clearance array has its own slot, 1, even when slot 0 for the course array gets
         // nothing.
         EXPECT_EQ(s.udtAntennaArray[1].ElementCount, 1);
       }},
      {"EN followed at once by PS: the block is not read",
       Join({kSingleLocalizerSystem, {"EN  End of Input", "PS  Output Parameters", "x"}}),
       {},
       [](const SharedState& s) { EXPECT_EQ(s.udtIterSettings.bytPlotParamsRead, 0); }},
      {"SD then PS: the folder, then the plot block",
       Join({kSingleLocalizerSystem,
             {"EN  End of Input", "SD  /data/scat  ", "PS  Output Parameters", "x"}}),
       {},
       [](const SharedState& s) {
         // The blanks around the folder in the SD line are not part of the stored path.
         EXPECT_EQ(s.strScatDir, "/data/scat");
         EXPECT_EQ(s.udtIterSettings.bytPlotParamsRead, 1);
       }},
      {"SD alone: the para folder of the program",
       Join({kSingleLocalizerSystem, {"EN  End of Input", "SD"}}),
       {},
       [](const SharedState& s) { EXPECT_EQ(s.strScatDir, s.strAppPath + "/para"); }},
      {"record words in lower case are passed over",
       {"sy", "loc sc auto ground", "110.10", "co", "fp", "    B    f    f    back", "en",
        "SY  System Parameters", "     gs    sc    auto    ground", "       333.20"},
       {},
       [](const SharedState& s) {
         // The glide slope comes from the SY block behind the lower-case "en", so that line did
         // not end the read. The text has no upper-case EN either, and running out of lines
         // between blocks shows no message.
         EXPECT_EQ(s.udtScenario.NavaidType, kNavaidGlideSlope);
         EXPECT_EQ(s.udtScenario.CourseArrayDefined, 0);
         EXPECT_EQ(s.udtRunSettings.bytCourseSide, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share the fixture's state_, so each starts by wiping it. That also wipes the
    // folder and the length factor set by the fixture, which therefore have to be set again.
    state_ = {};
    state_.strAppPath = folder_.string();
    state_.udtScenario.LengthUnitFactor = 1;
    // A mark in the second wave number, which the single-frequency case expects to find untouched.
    state_.udtScenario.WaveNumber[1] = 0.5;
    // Cases with {} hold an empty function, and calling one would throw std::bad_function_call.
    if (c.before)
      c.before(state_);
    Read(c.lines);
    c.check(state_);
    // The message is built only when the check fails, so front() is not called on an empty vector.
    // boxes_ is not cleared between cases, so one box also fails the cases after it.
    EXPECT_TRUE(boxes_.empty()) << boxes_.front();
  }
}

// The type held before the call decides: for these three the reader leaves the file alone. The
// file describes a localizer on 109.70, so a read would change both the type and the frequency.
TEST_F(SimParamsTest, VorTacanAndOffsetLocalizerReadNothing) {
  const std::string path = WriteScenario("case.dat", Join({kSingleLocalizerSystem}));
  for (uint8_t kind : {kNavaidVor, kNavaidTacan, kNavaidOffsetLocalizer}) {
    SCOPED_TRACE(int(kind));
    state_.udtScenario.NavaidType = kind;
    rd_sim_params(state_, path);
    EXPECT_EQ(state_.udtScenario.NavaidType, kind);
    EXPECT_EQ(state_.udtScenario.NavaidFrequencyMHz, 0);
  }
}

TEST_F(SimParamsTest, FailuresAreShownAndEarlierValuesStay) {
  state_.udtScenario.GlidePathAngleDeg = 2.75;
  // The "x" stands where a number is expected. The system block and the word "back" come earlier
  // in the text, so their values are already stored when the conversion fails and they stay.
  Read(Join({kSingleLocalizerSystem, {"FP  Flight Profile", "    A    f    f    back", "1 x 2"}}));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "'Type mismatch' in rd_sim_params");
  EXPECT_EQ(state_.udtScenario.NavaidFrequencyMHz, 109.7f);
  EXPECT_EQ(state_.udtRunSettings.bytCourseSide, 1);
  EXPECT_EQ(state_.udtScenario.GlidePathAngleDeg, 2.75);

  boxes_.clear();
  // The block ends before its frequency line, so the reader asks for a line that is not there.
  Read({"SY  System Parameters", "    loc    sc    auto    ground"});
  EXPECT_EQ(boxes_, (std::vector<std::string>{"'Input past end of file' in rd_sim_params"}));

  boxes_.clear();
  // A path that names no file and an empty path both return without a message, unlike a file that
  // is damaged.
  rd_sim_params(state_, (folder_ / "missing.dat").string());
  rd_sim_params(state_, "");
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(SimParamsTest, ArrayAndPlotReadersGoOnFromTheSharedReadPosition) {
  PlotSettings saved;
  saved.strPlotTitle1 = "Hangar study";
  saved.bytTraceCount = 1;
  saved.sngY1AxisX = 500;
  // The block comes from the writer itself, so this also checks that reader and writer agree on
  // its form.
  const Lines plot_block = SplitScenarioLines(PlotParamsBlock(saved));
  state_.udtPlotSettings.sngY1AxisX = 250;
  // The profile comes after the array and plot blocks on purpose. Its "back" is found only if both
  // of those readers stop right behind their own last line; one line too many or too few would
  // lose the FP record.
  Read(Join({kSingleLocalizerSystem,
             {"CO  Course Array", " 1 feet mag deg    ONE", "   -11000.00  0.00  5.57  0.00    0",
              " 1 L  0 0 0 1 0 1 0", "     2      0.00    mag       LPD", "   1.0 0.5"},
             plot_block,
             {"FP  Flight Profile", "    A    f    f    back", "     10000.00      0.00      0.00"},
             {"EN  End of Input"}}));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(state_.udtPlotSettings.strPlotTitle1.Trimmed(), "Hangar study");
  EXPECT_EQ(state_.udtPlotSettings.sngY1AxisX, 250); // this reader keeps the axis' place
  EXPECT_EQ(state_.udtAntennaArray[0].PatternPoints, 2);
  // The second value of the array block's last line, so the array reader got through its whole
  // block.
  EXPECT_EQ(state_.udtAntennaArray[0].PatternGain[1], 0.5);
  EXPECT_EQ(state_.udtIterSettings.bytPlotParamsRead, 1);
  EXPECT_EQ(state_.udtRunSettings.bytCourseSide, 1);
}

TEST_F(SimParamsTest, GetDataNeedsTheScenarioAndItsFieldFile) {
  // The results follow the order of the checks: 1 without a scenario name, 2 when that file does
  // not exist, 3 when its field file is missing, 0 when the scenario was read.
  EXPECT_EQ(get_data(state_), 1);
  state_.strCurrentDatFile = (folder_ / "run.dat").string();
  EXPECT_EQ(get_data(state_), 2);
  WriteScenario("run.dat", Join({kSingleLocalizerSystem, {"EN  End of Input"}}));
  EXPECT_EQ(get_data(state_), 3);
  // The field file is looked for before the scenario is read, so result 3 leaves the state as it
  // was.
  EXPECT_EQ(state_.udtScenario.NavaidFrequencyMHz, 0);
  std::filesystem::create_directories(folder_ / "scratch");
  // The field file takes the scenario's name with .fld and lies in the program folder's scratch
  // folder. One byte of content is enough for get_data.
  std::ofstream(folder_ / "scratch" / "run.fld") << "x";
  EXPECT_EQ(get_data(state_), 0);
  EXPECT_EQ(state_.udtScenario.NavaidFrequencyMHz, 109.7f);
}

} // namespace
} // namespace tessaly
