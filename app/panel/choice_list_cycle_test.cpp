/*
 * Tests the Space key step on plain records, without a panel window. Scenario builds a record set
 * with known catalogue sizes and trace 2 current, a test sets the code a field starts from,
 * CycleNavaidChoice steps it, and the result is read back from the same records. One table covers
 * the plain step and the wrap. The tests after it cover what a step carries along: the clearance
 * element and frequency, the speed factor and the reload request.
 */
#include "panel/choice_list_cycle.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/run_time_error.h"

namespace tessaly {
namespace {

// The array counts 5, 2 and 1 differ from each other, and so do the element counts 4, 3 and 2, so
// a wrap taken from another kind's catalogue fails. Trace 2 is current so that a step written to
// trace 1 by mistake shows up.
SharedState Scenario(uint8_t navaid_type) {
  SharedState s;
  s.udtScenario.NavaidType = navaid_type;
  s.udtPlotSettings.bytCurTrace = 2;
  s.bytLocArrayCount = 5;
  s.bytGsArrayCount = 2;
  s.bytTacanArrayCount = 1;
  s.bytLocElementCount = 4;
  s.bytGsElementCount = 3;
  s.bytTacanElementCount = 2;
  return s;
}

// Array, element and flight type codes count from 1 and wrap to 1, while codes such as the navaid
// kind, the filter or the ground wrap to 0.
TEST(CycleNavaidChoiceTest, StepsAndWrapsEveryField) {
  struct Case {
    const char* what;
    uint8_t navaid_type;
    int field;
    // Returns a reference, so one accessor both sets the starting code and reads the result.
    std::function<uint8_t&(SharedState&)> code;
    uint8_t from;
    uint8_t to;
    // Expected state of bit 0 of bytScaleUpdate after the step; the other bits are not compared.
    bool scale_flag;
  };
  auto navaid = [](SharedState& s) -> uint8_t& { return s.udtScenario.NavaidType; };
  auto array = [](SharedState& s) -> uint8_t& { return s.udtScenario.ArrayCode; };
  auto element = [](SharedState& s) -> uint8_t& { return s.udtScenario.CourseElementCode; };
  auto run_type = [](SharedState& s) -> uint8_t& { return s.udtRunSettings.bytRunType; };
  auto side = [](SharedState& s) -> uint8_t& { return s.udtRunSettings.bytCourseSide; };
  auto calc = [](SharedState& s) -> uint8_t& { return s.udtIterSettings.bytFieldCalc; };
  auto ground = [](SharedState& s) -> uint8_t& { return s.udtIterSettings.bytGroundType; };
  auto output = [](SharedState& s) -> uint8_t& { return s.udtPlotSettings.bytTraceOutput[2]; };
  auto filter = [](SharedState& s) -> uint8_t& { return s.udtPlotSettings.bytTraceFilter[2]; };
  auto component = [](SharedState& s) -> uint8_t& {
    return s.udtPlotSettings.bytTraceComponent[2];
  };
  auto signal = [](SharedState& s) -> uint8_t& { return s.udtPlotSettings.bytTraceSignal[2]; };
  // Fields 46 to 49 belong to traces 1 to 4 whichever trace is current: field 49 changes
  // bytTraceOutput[4] although Scenario makes trace 2 current.
  auto vor_output = [](int n) {
    return [n](SharedState& s) -> uint8_t& { return s.udtPlotSettings.bytTraceOutput[n]; };
  };
  // Some steps are not plus one. Field 13 alternates between 1 and 3 for a localizer, and a start
  // at 0 joins in at 1; for a glide slope, 1 goes to 3. A TACAN catalogue of one array wraps onto
  // itself, and a VOR has no element catalogue, so its element code stays at 1.
  const Case kCases[] = {
      {"navaid 0 to 1", 0, 0, navaid, 0, 1, false},
      {"navaid 3 wraps", 3, 0, navaid, 3, 0, false},
      {"offset localizer wraps", 4, 0, navaid, 4, 0, false},
      {"localizer array", 0, 2, array, 4, 5, false},
      {"localizer array wraps", 0, 2, array, 5, 1, false},
      {"offset localizer array wraps", 4, 2, array, 5, 1, false},
      {"glide-slope array wraps", 1, 2, array, 2, 1, false},
      {"VOR array wraps at 3", 2, 2, array, 3, 1, false},
      {"TACAN array of one", 3, 2, array, 1, 1, false},
      {"localizer element wraps", 0, 3, element, 4, 1, false},
      {"glide-slope element", 1, 3, element, 2, 3, false},
      {"TACAN element wraps", 3, 3, element, 2, 1, false},
      {"VOR element stays", 2, 3, element, 1, 1, false},
      {"flight type wraps", 0, 9, run_type, 4, 1, true},
      {"approach side wraps", 0, 10, side, 1, 0, true},
      {"glide slope always near field", 1, 13, calc, 1, 3, false},
      {"localizer near field to automatic", 0, 13, calc, 3, 1, false},
      {"automatic 0 to 1", 0, 13, calc, 0, 1, false},
      {"ILS ground wraps", 0, 14, ground, 1, 0, false},
      {"VOR ground steps past 1", 2, 14, ground, 1, 2, false},
      {"TACAN ground wraps after the last type", 3, 14, ground, 6, 0, false},
      {"trace parameter wraps", 0, 30, output, 4, 0, true},
      {"filter wraps", 0, 32, filter, 1, 0, false},
      {"fields wrap", 0, 33, component, 2, 0, false},
      {"use course/clearance to both", 0, 34, signal, 1, 2, false},
      {"output 2 of trace 1 wraps", 2, 46, vor_output(1), 3, 0, true},
      {"output of trace 4", 2, 49, vor_output(4), 1, 2, true},
  };
  for (const Case& c : kCases) {
    SharedState s = Scenario(c.navaid_type);
    // Written after Scenario has set the kind, so for field 0 this replaces the kind given there.
    c.code(s) = c.from;
    CycleNavaidChoice(s, c.field, "Localizer", "108.10");
    EXPECT_EQ(c.code(s), c.to) << c.what;
    EXPECT_EQ(s.udtRunSettings.bytScaleUpdate & 1, c.scale_flag ? 1 : 0) << c.what;
  }
}

// With output 3 the signal has two choices and 1 wraps to 0; with output 2 it has three and 1 goes
// on to 2. The drop-down list of field 34 draws the same line at 3, so the key and the list must
// change together.
TEST(CycleNavaidChoiceTest, SignalStrengthParameterHasNoBoth) {
  SharedState s = Scenario(0);
  s.udtPlotSettings.bytTraceOutput[2] = 3;
  s.udtPlotSettings.bytTraceSignal[2] = 1;
  CycleNavaidChoice(s, 34, "Localizer", "");
  EXPECT_EQ(s.udtPlotSettings.bytTraceSignal[2], 0);
  s.udtPlotSettings.bytTraceOutput[2] = 2;
  s.udtPlotSettings.bytTraceSignal[2] = 1;
  CycleNavaidChoice(s, 34, "Localizer", "");
  EXPECT_EQ(s.udtPlotSettings.bytTraceSignal[2], 2);
}

TEST(CycleNavaidChoiceTest, NavaidStepAsksForTheOtherTraceReload) {
  SharedState s = Scenario(1);
  CycleNavaidChoice(s, 0, "Glideslope", "");
  EXPECT_EQ(s.udtPlotSettings.bytOtherReload, 1);
}

// The clearance element starts at 4, away from the course element 2, to show that it is pulled
// along: the array step sets it to 2, and the element step then takes it to 3. The array step also
// puts the clearance frequency 0.004 MHz below the navaid frequency, so 110.3 gives 110.296.
TEST(CycleNavaidChoiceTest, ArrayAndElementStepsCarryTheClearanceElement) {
  SharedState s = Scenario(0);
  s.udtScenario.CourseElementCode = 2;
  s.udtScenario.ClearanceElementCode = 4;
  s.udtScenario.NavaidFrequencyMHz = 110.3f;
  CycleNavaidChoice(s, 2, "Localizer", "");
  EXPECT_EQ(s.udtScenario.ClearanceElementCode, 2);
  EXPECT_FLOAT_EQ(s.udtScenario.ClearanceFrequencyMHz, 110.296f);
  CycleNavaidChoice(s, 3, "Localizer", "");
  EXPECT_EQ(s.udtScenario.ClearanceElementCode, 3);
}

TEST(CycleNavaidChoiceTest, FrequencyFollowsThePlanOfTheKind) {
  struct Case {
    uint8_t navaid_type;
    const char* text;
    float next_mhz;
  };
  constexpr Case kCases[] = {
      {0, " 109.70 ", 109.75f}, {4, "111.95", 108.10f}, {1, "334.85", 335.0f},
      {2, "117.95", 118.0f},    {3, "1215", 960.0f},
  };
  for (const Case& c : kCases) {
    SharedState s = Scenario(c.navaid_type);
    CycleNavaidChoice(s, 1, "Localizer", c.text);
    EXPECT_FLOAT_EQ(s.udtScenario.NavaidFrequencyMHz, c.next_mhz) << c.text;
    EXPECT_FLOAT_EQ(s.udtScenario.ClearanceFrequencyMHz, c.next_mhz - 0.004f) << c.text;
    EXPECT_EQ(s.udtRunSettings.bytScaleUpdate & 1, 1);
  }
}

// The calls share one record set, so a value left alone is the one from before. Beside a looked-up
// station a number is stored as it stands and not stepped: 110.30 gives 110.3. The same "n/a" that
// is ignored there raises the error once the navaid text has no opening parenthesis.
TEST(CycleNavaidChoiceTest, LookedUpStationWithoutNumberKeepsItsFrequency) {
  SharedState s = Scenario(0);
  s.udtScenario.NavaidFrequencyMHz = 109.1f;
  CycleNavaidChoice(s, 1, "(IABC)", "");
  EXPECT_FLOAT_EQ(s.udtScenario.NavaidFrequencyMHz, 109.1f);
  CycleNavaidChoice(s, 1, "(IABC)", "n/a");
  EXPECT_FLOAT_EQ(s.udtScenario.NavaidFrequencyMHz, 109.1f);
  CycleNavaidChoice(s, 1, "(IABC)", "110.30");
  EXPECT_FLOAT_EQ(s.udtScenario.NavaidFrequencyMHz, 110.3f);
  EXPECT_THROW(CycleNavaidChoice(s, 1, "Localizer", "n/a"), RunTimeError);
}

TEST(CycleNavaidChoiceTest, VelocityUnitsAlternateWithTheirFactors) {
  struct Case {
    uint8_t dist_units;
    uint8_t from;
    uint8_t to;
    double factor;
  };
  constexpr Case kCases[] = {
      {0, 0, 2, 1.68780986},  {0, 2, 0, 1},
      {0, 1, 3, 0.911344415}, {0, 3, 1, 3.280839895013123},
      {1, 1, 3, 0.277777778}, {1, 2, 0, 1 / 3.280839895013123},
      {2, 0, 2, 1},           {2, 3, 1, 1 / 0.514444444},
  };
  for (const Case& c : kCases) {
    SharedState s = Scenario(0);
    s.udtRunSettings.bytDistUnits = c.dist_units;
    s.udtRunSettings.bytSpeedUnits = c.from;
    CycleNavaidChoice(s, 12, "Localizer", "");
    EXPECT_EQ(s.udtRunSettings.bytPrevSpeedUnits, c.from);
    EXPECT_EQ(s.udtRunSettings.bytSpeedUnits, c.to);
    EXPECT_DOUBLE_EQ(s.udtRunSettings.dblSpeedToFtPerSec, c.factor)
        << int(c.dist_units) << " " << int(c.from);
  }
  // Distance unit 4 has no factor, so the value from before the step, here 7, has to survive.
  SharedState km = Scenario(0);
  km.udtRunSettings.bytDistUnits = 4;
  km.udtRunSettings.dblSpeedToFtPerSec = 7;
  CycleNavaidChoice(km, 12, "Localizer", "");
  EXPECT_EQ(km.udtRunSettings.dblSpeedToFtPerSec, 7);
}

// The frequency text is a valid number, so a field mistaken for field 1 would set the scale bit
// instead of raising an error, and the check of bytScaleUpdate would catch it.
TEST(CycleNavaidChoiceTest, DistanceUnitAndUnknownFieldsChangeNothing) {
  for (int field : {11, 15, 31, -1, 50}) {
    SharedState s = Scenario(0);
    CycleNavaidChoice(s, field, "Localizer", "108.10");
    EXPECT_EQ(s.udtRunSettings.bytDistUnits, 0) << field;
    EXPECT_EQ(s.udtRunSettings.bytScaleUpdate, 0) << field;
    EXPECT_EQ(s.udtPlotSettings.bytTraceSignal[2], 0) << field;
  }
}

} // namespace
} // namespace tessaly
