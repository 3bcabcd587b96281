/*
 * Exercises ParameterPanel::GetValues on a real panel: the tests fill boxes by field number, run
 * the reading, then check the shared records, the texts written back and the offset label. Most
 * readings must pass without a message; the failing ones queue an answer for the message box and
 * check its text. The records and boxes live on between the cases of one table, so a case has to
 * set whatever an earlier one could have changed.
 */
#include <optional>
#include <string>
#include <vector>

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

#include "common/locale_seam.h"
#include "common/text_basics.h"
#include "panel/panel_frame.h"
#include "panel/panel_values_test_support.h"

namespace tessaly {
namespace {

using panel_test::PanelValuesTest;

class GetValuesTest : public PanelValuesTest {
protected:
  // An empty iteration box is a type mismatch, which would fail each ReadQuietly. With 1 in all
  // twelve, start equals stop and the increments come out as 1.
  GetValuesTest() {
    // Every iteration box holds a number unless a test empties one.
    for (int field : {16, 17, 18, 19, 20, 21, 22, 23, 24, 43, 44, 45})
      SetText(field, "1");
  }
  void Read() { panel_->GetValues(last_); }
  // The reading must fail with one message naming the error and the procedure.
  void ReadExpectingFailure(const std::string& description) {
    // The answer has to be queued first, because the message box opens inside Read.
    responder_->Then({"MsgBox", "", {}, "OK"});
    Read();
    // This must be an ASSERT, since the next check takes the first message. It ends the helper,
    // not the test that called it.
    ASSERT_EQ(responder_->Shown().size(), 1u);
    EXPECT_EQ(responder_->Shown()[0].texts.at("qt_msgbox_label"),
              "'" + description + "' in GetValues");
  }
  void ReadQuietly() {
    Read();
    EXPECT_TRUE(responder_->Shown().empty());
  }
  QLabel* Lda() { return main_->findChild<QLabel*>("lblLDA"); }
  int last_ = 0;
};

TEST_F(GetValuesTest, NavaidKindComesFromTheFirstLetter) {
  struct Case {
    const char* text;
    uint8_t before;
    uint8_t expected;
  };
  // The two cases that start from 3 tell an empty box from an unknown word: the first resets the
  // kind to localizer, the second keeps it. The others cover lower case and leading blanks.
  for (const Case& c : std::vector<Case>{{"", 3, kNavaidLocalizer},
                                         {"glide slope", 0, kNavaidGlideSlope},
                                         {"  Vor", 0, kNavaidVor},
                                         {"TACAN", 0, kNavaidTacan},
                                         {"(none)", 3, kNavaidTacan},
                                         {"Loc", 1, kNavaidLocalizer}}) {
    SCOPED_TRACE(c.text);
    shared().udtScenario.NavaidType = c.before;
    SetText(0, c.text);
    ReadQuietly();
    EXPECT_EQ(shared().udtScenario.NavaidType, c.expected);
  }
}

TEST_F(GetValuesTest, UnitFactorFollowsTheDistanceUnit) {
  struct Case {
    uint8_t units;
    double expected;
  };
  for (const Case& c :
       std::vector<Case>{{0, 1}, {1, 3.28083989501}, {2, 6076}, {4, 3280.83989501}, {3, 1234}}) {
    SCOPED_TRACE(int(c.units));
    shared().udtRunSettings.bytDistUnits = c.units;
    // 1234 is put back before each case, so that the unknown unit 3 can show that the factor is
    // left as it was.
    shared().udtRunSettings.dblFeetPerUnit = 1234;
    SetText(8, "5000");
    ReadQuietly();
    EXPECT_EQ(shared().udtRunSettings.dblFeetPerUnit, c.expected);
  }
}

TEST_F(GetValuesTest, OffsetLocalizerShowsOfsOrLda) {
  struct Case {
    const char* offset;
    const char* rotation;
    uint8_t kind;
    bool shown;
    const char* caption;
  };
  // The offset decides whether there is a label and the rotation decides its text: exactly 3
  // degrees is still "OFS", and a large rotation without an offset shows nothing.
  for (const Case& c : std::vector<Case>{{"50", "3", kNavaidOffsetLocalizer, true, "OFS"},
                                         {"50", "-3.5", kNavaidOffsetLocalizer, true, "LDA"},
                                         {"0", "-3.5", kNavaidLocalizer, false, nullptr},
                                         {"", "10", kNavaidLocalizer, false, nullptr}}) {
    SCOPED_TRACE(std::string(c.offset) + "/" + c.rotation);
    // Typing the kind again undoes the offset localizer that the previous case left in the record.
    SetText(0, "Localizer");
    SetText(5, c.offset);
    SetText(7, c.rotation);
    ReadQuietly();
    EXPECT_EQ(shared().udtScenario.NavaidType, c.kind);
    // isHidden tells the label's own state. isVisible would also be false while the main window
    // itself is not shown.
    EXPECT_EQ(!Lda()->isHidden(), c.shown);
    if (c.caption != nullptr) {
      EXPECT_EQ(Lda()->text().toStdString(), c.caption);
    }
  }
}

TEST_F(GetValuesTest, RunwayLengthIsBoundedInTheDisplayUnit) {
  struct Case {
    uint8_t units;
    const char* typed;
    double stored;
    const char* shown;
  };
  // 25000 ft and 7620 m are the same limit and are accepted; 7621 m falls back to 10000 ft, which
  // is 3048.0 m. The last two cases store the default but leave the box as typed.
  for (const Case& c : std::vector<Case>{{0, "30000", 10000, "10000.0"},
                                         {0, "25000", 25000, "25000"},
                                         {0, "0", 10000, "10000.0"},
                                         {1, "7620", 7620, "7620"},
                                         {1, "7621", 10000 / 3.28083989501, "3048.0"},
                                         {0, "", 10000, ""},
                                         {0, "long", 10000, "long"}}) {
    SCOPED_TRACE(std::string(c.typed) + " in unit " + std::to_string(c.units));
    shared().udtRunSettings.bytDistUnits = c.units;
    SetText(0, "L");
    SetText(8, c.typed);
    // With a setback of 1000 and a length of 10000 the array X must be -11000, so the setback has
    // to be applied to the corrected length, not the typed one.
    SetText(4, "1000");
    ReadQuietly();
    EXPECT_DOUBLE_EQ(shared().udtScenario.RunwayLength, c.stored);
    EXPECT_EQ(Text(8), c.shown);
    // The localizer setback counts from the stop end.
    EXPECT_DOUBLE_EQ(shared().udtScenario.CourseArrayX, -1000 - c.stored);
  }
}

TEST_F(GetValuesTest, NumbersFollowTheLocalesSeparator) {
  struct Case {
    bool comma;
    const char* typed;
    float frequency;
  };
  // A number with the wrong separator is not a number: the frequency becomes 0 and no message
  // appears.
  for (const Case& c : std::vector<Case>{{false, "108.5", 108.5F},
                                         {false, "108,5", 0},
                                         {true, "108,5", 108.5F},
                                         {true, "108.5", 0},
                                         {false, "", 0}}) {
    SCOPED_TRACE(std::string(c.typed) + (c.comma ? " comma" : " point"));
    locale_.reset();
    locale_.emplace(c.comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
    SetText(0, "VOR");
    SetText(1, c.typed);
    // The position is typed in the current locale each time, so it must read as 1.5 even in the
    // cases where the frequency fails.
    SetText(3, c.comma ? "1,5" : "1.5");
    ReadQuietly();
    EXPECT_EQ(shared().udtScenario.NavaidFrequencyMHz, c.frequency);
    EXPECT_EQ(shared().udtScenario.StationNorth, 1.5);
  }
}

// The panel shows the records rounded; reading a box the user left alone gave the record
// the rounded value (1.697736 m became 1.70 m) for the save and the run.
TEST_F(GetValuesTest, BoxesLeftAloneKeepTheHeldValuesWhole) {
  for (const bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma" : "point");
    locale_.reset();
    locale_.emplace(comma ? ScopedNumericLocale::Comma() : ScopedNumericLocale::Point());
    // The text must contain a point, since the position found is used unchecked; whole numbers
    // such as "3100" are passed without this helper.
    const auto shown = [comma](std::string text) {
      if (comma)
        text.replace(text.find('.'), 1, ",");
      return text;
    };
    // All held values are set again in each pass, because the end of the first pass has typed over
    // some of them.
    shared().udtRunSettings.bytDistUnits = 1;
    ScenarioRecord& scenario = shared().udtScenario;
    scenario.NavaidFrequencyMHz = 109.7f;
    scenario.RunwayLength = 3000.123456;
    scenario.CourseArrayX = -3304.567891; // setback 304.444435
    scenario.CourseArrayY = 0;
    scenario.CourseArrayZ = 1.697736;
    scenario.CourseArrayRotationDeg = 0.123456;
    SetText(0, "Localizer");
    SetText(1, shown("109.70").c_str());
    SetText(4, shown("304.44").c_str());
    SetText(5, shown("0.00").c_str());
    SetText(6, shown("1.70").c_str());
    SetText(7, shown("0.12").c_str());
    SetText(8, shown("3000.12").c_str());
    ReadQuietly();
    EXPECT_EQ(scenario.NavaidFrequencyMHz, 109.7f);
    EXPECT_EQ(scenario.RunwayLength, 3000.123456);
    // X is turned into a setback and back again, which can cost the last digit, so it is compared
    // with a tolerance. The values handed back as they were are compared exactly.
    EXPECT_DOUBLE_EQ(scenario.CourseArrayX, -3304.567891);
    EXPECT_EQ(scenario.CourseArrayZ, 1.697736);
    EXPECT_EQ(scenario.CourseArrayRotationDeg, 0.123456);

    // What the user typed over is taken as typed; the setback left alone keeps its digits.
    SetText(6, shown("1.75").c_str());
    SetText(8, "3100");
    ReadQuietly();
    EXPECT_EQ(scenario.CourseArrayZ, 1.75);
    EXPECT_EQ(scenario.RunwayLength, 3100);
    // The setback box still shows 304.44, but the held setback is worked out from the old length
    // before the new one is stored: 3304.567891 - 3000.123456 = 304.444435.
    EXPECT_DOUBLE_EQ(scenario.CourseArrayX, -3100 - 304.444435);
  }
}

TEST_F(GetValuesTest, GlideSlopeCopiesThePlacementToTheClearanceArray) {
  // Both seeds differ from what a fresh reading would store: the 7 must survive the empty rotation
  // box, while the ground type 1 must be set to 0.
  shared().udtScenario.ClearanceArrayRotationDeg = 7;
  shared().udtIterSettings.bytGroundType = 1;
  SetText(0, "G");
  SetText(2, "CAPT_EFF");
  SetText(4, "1000");
  SetText(5, "400");
  SetText(6, "-2");
  SetText(7, "");
  ReadQuietly();
  const ScenarioRecord& scenario = shared().udtScenario;
  EXPECT_EQ(scenario.NavaidType, kNavaidGlideSlope); // an offset never makes a glide slope LDA
  // For a glide slope X is the setback negated; the runway length plays no part.
  EXPECT_EQ(scenario.CourseArrayX, -1000);
  EXPECT_EQ(scenario.ClearanceArrayX, -1000);
  EXPECT_EQ(scenario.ClearanceArrayY, 400);
  EXPECT_EQ(scenario.ClearanceArrayZ, -2);
  EXPECT_EQ(scenario.CourseArrayRotationDeg, 0);
  EXPECT_EQ(scenario.ClearanceArrayRotationDeg, 7);
  EXPECT_EQ(scenario.ModDepth, 0.4);
  EXPECT_EQ(shared().udtIterSettings.bytGroundType, 0);
  EXPECT_EQ(scenario.ArrayName, "CAPT_EFF");
  EXPECT_NE(scenario.ArrayCode, 0);

  // A readable rotation reaches the clearance array too, replacing the 7.
  SetText(7, "2.5");
  ReadQuietly();
  EXPECT_EQ(shared().udtScenario.ClearanceArrayRotationDeg, 2.5);
}

TEST_F(GetValuesTest, IterationIncrementRunsFromStartToStop) {
  struct Case {
    const char* start;
    const char* stop;
    const char* increment;
    double expected;
  };
  // The cases turn the step downwards, ignore a typed minus, and replace a step of 0 by 1, whether
  // it comes from equal limits or from the box.
  for (const Case& c : std::vector<Case>{
           {"10", "0", "2", -2}, {"0", "10", "-2", 2}, {"5", "5", "2", 1}, {"0", "10", "0", 1}}) {
    SCOPED_TRACE(std::string(c.start) + ".." + c.stop + " by " + c.increment);
    SetText(43, c.start);
    SetText(44, c.stop);
    SetText(45, c.increment);
    ReadQuietly();
    EXPECT_EQ(shared().udtIterSettings.dblItScatAngleInc, c.expected);
  }
}

TEST_F(GetValuesTest, IterationChecksSetOnlyTheirBits) {
  // 0x20 belongs to the second check, which is not ticked, so its bit must go. The low bits 0x0F
  // belong to no check and must stay, which gives 0x9F.
  shared().udtIterSettings.bytItParamMask = 0x0F | 0x20;
  MainPanelFrame().chkIterate[0]->setChecked(true);
  MainPanelFrame().chkIterate[3]->setChecked(true);
  ReadQuietly();
  EXPECT_EQ(shared().udtIterSettings.bytItParamMask, 0x0F | 0x10 | 0x80);
}

TEST_F(GetValuesTest, FailureStopsTheReadingAndKeepsLaterFields) {
  struct Case {
    const char* navaid;
    int field;
    const char* text;
  };
  // The first two cases fail in the second group of iteration boxes, before its increment and the
  // third group. The TACAN case fails at its first position box, before any iteration box is read.
  for (const Case& c : std::vector<Case>{{"L", 19, ""}, {"L", 20, "x"}, {"T", 4, "north"}}) {
    SCOPED_TRACE(std::string(c.navaid) + " field " + std::to_string(c.field));
    // A fresh responder for each case keeps the count of messages at one.
    responder_.emplace();
    IterSettings& iteration = shared().udtIterSettings;
    iteration.dblItScatZStart = 99;
    iteration.dblItScatYInc = 98;
    shared().udtScenario.StationEast = 97;
    SetText(0, c.navaid);
    SetText(5, "12");
    // Had the reading gone on, this 3 would have replaced the 99 checked below.
    SetText(22, "3");
    SetText(c.field, c.text);
    ReadExpectingFailure("Type mismatch");
    EXPECT_EQ(iteration.dblItScatZStart, 99);
    EXPECT_EQ(iteration.dblItScatYInc, 98);
    // The box is made readable again so that the next case fails at its own field.
    SetText(c.field, "1");
  }
  // The TACAN failure came before its east box was read.
  EXPECT_EQ(shared().udtScenario.StationEast, 97);
}

TEST_F(GetValuesTest, TraceIndexOutOfRangeIsReported) {
  // The axis table runs from 0 to 2, so 3 is the first number past its end.
  shared().udtPlotSettings.bytTraceAxis[1] = 3;
  ReadExpectingFailure("Subscript out of range");
}

TEST_F(GetValuesTest, LegendsTakeTheOutputsDefault) {
  PlotSettings& plot = shared().udtPlotSettings;
  plot.bytTraceOutput[1] = 2;
  plot.bytTraceOutput[2] = 0;
  plot.bytTraceOutput[3] = 4;
  plot.bytTraceOutput[4] = 1;
  SetText(26, "_old");
  // This legend has 15 characters and is cut to 11. The outputs of traces 2 and 4 have defaults as
  // well, but typed text takes precedence.
  SetText(27, "Fifteen chars!!");
  SetText(28, "");
  SetText(29, "Mine");
  ReadQuietly();
  EXPECT_EQ(plot.strLegend[1].Trimmed(), "Flag");
  EXPECT_EQ(Text(26), "Flag");
  EXPECT_EQ(plot.strLegend[2].Trimmed(), "Fifteen cha");
  EXPECT_EQ(plot.strLegend[3].Trimmed(), "SBO SS");
  EXPECT_EQ(Text(28), "SBO SS");
  EXPECT_EQ(plot.strLegend[4].Trimmed(), "Mine");
}

TEST_F(GetValuesTest, TraceAxisUnitFollowsTheOutput) {
  PlotSettings& plot = shared().udtPlotSettings;
  // The two traces use different axes, so neither undoes the other's change of unit.
  plot.bytTraceOutput[1] = 3; // signal strength on a microampere axis
  plot.bytTraceAxis[1] = 1;
  plot.bytY1Units = 0;
  plot.bytTraceOutput[2] = 2; // flag on a dB axis
  plot.bytTraceAxis[2] = 2;
  plot.bytY2Units = 3;
  ReadQuietly();
  EXPECT_EQ(plot.bytY1Units, 3);
  EXPECT_EQ(plot.bytY2Units, 0);
}

TEST_F(GetValuesTest, CurrentTraceValuesFallBackToDefaults) {
  PlotSettings& plot = shared().udtPlotSettings;
  // With trace 2 current, the values must land at index 2 of each array.
  plot.bytCurTrace = 2;
  SetText(0, "L");
  // The leading blank and the lower case must not matter: the first two letters become BO, which
  // is signal 2.
  SetText(34, " both");
  SetText(35, "");
  // Unreadable text is treated like the empty box above: the default is stored and written back
  // without a message.
  SetText(38, "x");
  SetText(41, "none");
  SetText(42, "1.25");
  ReadQuietly();
  EXPECT_EQ(plot.bytTraceSignal[2], 2);
  EXPECT_EQ(plot.dblTraceCrsWidth[2], 3);
  EXPECT_EQ(Text(35), "3.00");
  EXPECT_EQ(plot.dblTraceClrWidth[2], 2.2);
  EXPECT_EQ(Text(38), "2.20");
  EXPECT_EQ(plot.dblTraceClrCrsSep[2], 1);
  EXPECT_EQ(Text(41), "1.00");
  EXPECT_EQ(plot.dblTraceCaptureAng[2], 1.25);
}

TEST_F(GetValuesTest, VorGroundAndFlightType) {
  struct Case {
    const char* ground;
    uint8_t vor_ground_type;
    uint8_t ground_index;
  };
  // "Sea Water" and "Swamp" share their first letter, so they show that two are compared. The
  // station's ground type is one more than the list index in each case.
  for (const Case& c : std::vector<Case>{
           {"Sea Water", 7, 6}, {"Fresh Water", 6, 5}, {"Swamp", 5, 4}, {"Perfect Ground", 1, 0}}) {
    SCOPED_TRACE(c.ground);
    SetText(0, "VOR");
    SetText(2, "Doppler");
    SetText(14, c.ground);
    // Button 3 is Fix, and its place in the array is the stored flight type.
    MainPanelFrame().optFlightTYpe[3]->setChecked(true);
    ReadQuietly();
    EXPECT_EQ(shared().udtScenario.VorGroundType, c.vor_ground_type);
    EXPECT_EQ(shared().udtIterSettings.bytGroundType, c.ground_index);
    EXPECT_EQ(shared().udtScenario.ArrayCode, 2);
    EXPECT_EQ(shared().udtPlotSettings.bytVorFlightType, 3);
    EXPECT_EQ(shared().udtScenario.ModDepth, 0.4);
  }
}

} // namespace
} // namespace tessaly
