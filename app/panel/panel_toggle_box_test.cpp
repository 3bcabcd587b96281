#include <functional>
#include <string>

#include <QCheckBox>
#include <QPushButton>

#include "common/text_basics.h"
#include "common/units.h"
#include "panel/neighbour_stand_ins_test_support.h"
#include "panel/panel_frame.h"
#include "panel/panel_values_test_support.h"
#include "services/interface_slot_test_support.h"

namespace tessaly {
namespace {

using panel_test::PanelValuesTest;

class SetToggleBoxTest : public PanelValuesTest {};

TEST_F(SetToggleBoxTest, EveryCodeShowsItsText) {
  // One row of the table: the box number, a function that stores the code, and the text expected
  // back. std::function lets rows hold lambdas with different captures in one type.
  struct Case {
    const char* what;
    int index;
    std::function<void(SharedState&)> set;
    std::string expected;
  };
  auto navaid = [](uint8_t kind) {
    return [kind](SharedState& s) { s.udtScenario.NavaidType = kind; };
  };
  // Takes a pointer to member, so one helper can store a code in any byte field of the run
  // settings.
  auto run = [](uint8_t RunSettings::*field, uint8_t code) {
    return [field, code](SharedState& s) { s.udtRunSettings.*field = code; };
  };
  // Sets the navaid kind as well, because the ground texts depend on it.
  auto iter = [](uint8_t IterSettings::*field, uint8_t code, uint8_t kind) {
    return [field, code, kind](SharedState& s) {
      s.udtIterSettings.*field = code;
      s.udtScenario.NavaidType = kind;
    };
  };
  // Writes the entry of trace 1, which the box reads only while trace 1 is the current one.
  auto trace = [](TraceBytes PlotSettings::*field, uint8_t code) {
    return [field, code](SharedState& s) { (s.udtPlotSettings.*field)[1] = code; };
  };
  // Here n names the trace directly, since each VOR output box belongs to a fixed trace.
  auto vor_output = [](int n, uint8_t code) {
    return [n, code](SharedState& s) {
      s.udtScenario.NavaidType = kNavaidVor;
      s.udtPlotSettings.bytTraceOutput[n] = code;
    };
  };
  // Rows with a code beyond its text table, such as flight type 5 or distance unit 3, expect an
  // empty text. The texts are compared exactly, so the blank at the end of "ILS 3/Approach "
  // counts.
  const Case kCases[] = {
      {"localizer", 0, navaid(0), "Localizer"},
      {"offset localizer", 0, navaid(4), "Localizer"},
      {"glide slope", 0, navaid(1), "Glideslope"},
      {"VOR", 0, navaid(2), "VOR"},
      {"TACAN", 0, navaid(3), "TACAN"},
      {"unknown navaid", 0, navaid(7), ""},
      {"frequency", 1, [](SharedState& s) { s.udtScenario.NavaidFrequencyMHz = 109.7f; }, "109.70"},
      {"VOR Doppler", 2,
       [](SharedState& s) {
         s.udtScenario.NavaidType = kNavaidVor;
         s.udtScenario.ArrayCode = 2;
       },
       "Doppler"},
      {"VOR Mountain-Top", 2,
       [](SharedState& s) {
         s.udtScenario.NavaidType = kNavaidVor;
         s.udtScenario.ArrayCode = 3;
       },
       "Mountain-Top"},
      {"VOR element", 3, navaid(2), ""},
      {"approach", 9, run(&RunSettings::bytRunType, 1), "ILS 3/Approach "},
      {"level run", 9, run(&RunSettings::bytRunType, 2), "ILS 2/Level Run"},
      {"orbit", 9, run(&RunSettings::bytRunType, 3), "ILS 1/Orbit/Slice"},
      {"user defined", 9, run(&RunSettings::bytRunType, 4), "User Defined"},
      {"no flight type", 9, run(&RunSettings::bytRunType, 5), ""},
      {"front course", 10, run(&RunSettings::bytCourseSide, 0), "Front Course"},
      {"back course", 10, run(&RunSettings::bytCourseSide, 1), "Back Course"},
      {"feet", 11, run(&RunSettings::bytDistUnits, 0), "feet"},
      {"meters", 11, run(&RunSettings::bytDistUnits, 1), "meters"},
      {"nmi", 11, run(&RunSettings::bytDistUnits, 2), "nmi"},
      {"unknown distance unit", 11, run(&RunSettings::bytDistUnits, 3), ""},
      {"ft/s", 12, run(&RunSettings::bytSpeedUnits, 0), "ft/s"},
      {"m/s", 12, run(&RunSettings::bytSpeedUnits, 1), "m/s"},
      {"knots", 12, run(&RunSettings::bytSpeedUnits, 2), "knots"},
      {"km/h", 12, run(&RunSettings::bytSpeedUnits, 3), "km/h"},
      {"unknown speed unit", 12, run(&RunSettings::bytSpeedUnits, 4), ""},
      {"field calc 0", 13, iter(&IterSettings::bytFieldCalc, 0, 0), "Automatic"},
      {"field calc 1", 13, iter(&IterSettings::bytFieldCalc, 1, 0), "Automatic"},
      {"far field", 13, iter(&IterSettings::bytFieldCalc, 2, 0), "Far Field"},
      {"near field", 13, iter(&IterSettings::bytFieldCalc, 3, 0), "Near Field"},
      {"ILS ground included", 14, iter(&IterSettings::bytGroundType, 0, 1), "Include"},
      {"ILS ground omitted", 14, iter(&IterSettings::bytGroundType, 1, 4), "Omit"},
      {"VOR swamp", 14, iter(&IterSettings::bytGroundType, 4, 2), "Swamp"},
      {"VOR sea water", 14, iter(&IterSettings::bytGroundType, 6, 2), "Sea Water"},
      {"TACAN fresh water", 14, iter(&IterSettings::bytGroundType, 5, 3), "Fresh Water"},
      {"CDI digital", 30, trace(&PlotSettings::bytTraceOutput, 0), "CDI Digital"},
      {"CDI analog", 30, trace(&PlotSettings::bytTraceOutput, 1), "CDI Analog"},
      {"flag", 30, trace(&PlotSettings::bytTraceOutput, 2), "Flag"},
      {"CSB", 30, trace(&PlotSettings::bytTraceOutput, 3), "CSB Sig Str"},
      {"SBO", 30, trace(&PlotSettings::bytTraceOutput, 4), "SBO Sig Str"},
      {"no filter", 32, trace(&PlotSettings::bytTraceFilter, 0), "None"},
      {"low pass", 32, trace(&PlotSettings::bytTraceFilter, 1), "Low Pass"},
      {"incident", 33, trace(&PlotSettings::bytTraceComponent, 0), "Incident"},
      {"scattered", 33, trace(&PlotSettings::bytTraceComponent, 1), "Scattered"},
      {"total", 33, trace(&PlotSettings::bytTraceComponent, 2), "Total"},
      {"VOR bearing error", 46, vor_output(1, 0), "Brg Error"},
      {"VOR direct", 47, vor_output(2, 1), "Direct SS"},
      {"VOR scattered of trace 3", 48, vor_output(3, 2), "Scat. SS"},
      {"VOR total", 49, vor_output(4, 3), "Total SS"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Undoes the navaid kind of the row before; it comes before the row's own setter so that the
    // setter can override it. Other fields keep what earlier rows stored.
    shared().udtScenario.NavaidType = kNavaidLocalizer;
    c.set(shared());
    EXPECT_EQ(panel_->SetToggleBox(BoxAt(c.index), 0), c.expected);
  }
  // Unknown codes in the fixed text tables give an empty text, not an error message; only running
  // past a catalogue is reported.
  EXPECT_TRUE(responder_->Shown().empty());
}

TEST_F(SetToggleBoxTest, ChoicesCarryTheirConsequences) {
  SharedState& s = shared();
  // A VOR output renames the trace's legend.
  s.udtScenario.NavaidType = kNavaidVor;
  // Uses trace 3 to show that box and legend follow the box's own trace. Field 28 holds that
  // trace's legend, whose wording differs from the box text for the same code.
  s.udtPlotSettings.bytTraceOutput[3] = 2;
  EXPECT_EQ(panel_->SetToggleBox(Box::TraceOutput3, 0), "Scat. SS");
  EXPECT_EQ(Text(28), "Sct Field");

  // A code of 0 shows the first catalogue entry and stores 1.
  s.udtScenario.NavaidType = kNavaidLocalizer;
  s.bytSuppressInit = 1; // keep the scenario: only the text and the array flags
  s.udtScenario.ArrayCode = 0;
  // Catalogue entries come back padded to 20 characters, so the blanks are trimmed before
  // comparing.
  EXPECT_EQ(TrimBlanks(panel_->SetToggleBox(Box::Facility2, 0)), "SB-8");
  EXPECT_EQ(s.udtScenario.ArrayCode, 1);
  EXPECT_EQ(s.udtScenario.CourseArrayDefined, 1);
  s.udtScenario.CourseElementCode = 0;
  EXPECT_EQ(TrimBlanks(panel_->SetToggleBox(Box::Facility3, 0)), "ALF");
  EXPECT_EQ(s.udtScenario.CourseElementCode, 1);
  s.bytSuppressInit = 0;

  // The element of a VOR has no text, yet the trace panel is refreshed.
  s.udtScenario.NavaidType = kNavaidVor;
  // A marker text: it can only give way to "CDI Digital" if the trace fields were rewritten.
  SetText(30, "stale");
  EXPECT_EQ(panel_->SetToggleBox(Box::Facility3, 0), "");
  EXPECT_EQ(Text(30), "CDI Digital");

  // A signal-strength parameter is never filtered, whatever the flight type.
  s.udtScenario.NavaidType = kNavaidLocalizer;
  // An approach would allow filtering, so the closed filter below can only come from output code
  // 4.
  s.udtRunSettings.bytRunType = 1;
  s.udtPlotSettings.bytTraceOutput[1] = 4;
  s.udtPlotSettings.bytTraceFilter[1] = 1;
  panel_->SetToggleBox(Box::TraceParameter, 0);
  EXPECT_EQ(s.udtPlotSettings.bytTraceFilter[1], 0);
  EXPECT_EQ(Text(32), "None");
  EXPECT_FALSE(Field(32)->isEnabled());

  // The distance unit sets the length factor and brings the X data unit in line.
  s.udtPlotSettings.bytXUnits = 4;
  // The factors are display units per foot, with 6076 ft to the nautical mile. The X unit of 4 set
  // above differs from every distance code used here, so the check after the loop shows that
  // bytXDataUnits copies bytXUnits and not the distance unit.
  for (auto [code, factor] : {std::pair{0, 1.0}, {1, 0.3048}, {2, 1 / 6076.0}}) {
    s.udtRunSettings.bytDistUnits = static_cast<uint8_t>(code);
    panel_->SetToggleBox(Box::DistanceUnits, 0);
    EXPECT_DOUBLE_EQ(s.udtScenario.LengthUnitFactor, factor);
  }
  EXPECT_EQ(s.udtPlotSettings.bytXDataUnits, 4);

  // Course/clearance: only an array with a clearance block offers a choice.
  clearance_.check = [](const std::string& name) {
    // The exact comparison also shows that the name arrives without its padding; a padded
    // "WI14-10" would answer 0.
    return static_cast<uint8_t>(name == "WI14-10" ? 1 : 0);
  };
  s.udtPlotSettings.bytTraceSignal[1] = 1;
  s.udtScenario.ArrayCode = 2; // WI14-10
  EXPECT_EQ(panel_->SetToggleBox(Box::CourseOrClearance, 0), "Clearance");
  // The signal code is still 1, "Clearance", so the text "Course" below can only come from the
  // array's missing clearance block.
  s.udtScenario.ArrayCode = 1; // SB-8
  EXPECT_EQ(panel_->SetToggleBox(Box::CourseOrClearance, 0), "Course");
  EXPECT_EQ(s.udtScenario.CaptureEffect, 0);
}

// Without the suppression a localizer array choice re-initialises the localizer, which
// takes its default array: the field shows that array, as the scenario now holds it.
TEST_F(SetToggleBoxTest, ReinitialisedLocalizerShowsTheArrayItHolds) {
  SharedState& s = shared();
  // Starts from an array other than the default, so that the step from 1 to 2 is visible.
  s.udtScenario.ArrayCode = 1; // SB-8
  // A name that must be gone afterwards, because the scenario no longer matches a loaded file.
  s.strCurrentDatFile = "old.dat";
  const std::string text = TrimBlanks(panel_->SetToggleBox(Box::Facility2, 0));
  EXPECT_EQ(s.udtScenario.ArrayCode, 2);
  EXPECT_EQ(text, "WI14-10");
  EXPECT_EQ(TrimBlanks(s.udtScenario.ArrayName), "WI14-10");
  EXPECT_EQ(s.strCurrentDatFile, "");
}

// Facility5 has no case in ToggleBoxSteps, so the text stays empty and nothing is stored, but
// EnablePlotParms still runs afterwards. Output 3 is a signal strength, which makes that visible:
// the filter field turns from "Low Pass" to "None".
TEST_F(SetToggleBoxTest, AnIndexOutsideTheTableOnlyReappliesTheTraceRules) {
  SharedState& s = shared();
  s.udtPlotSettings.bytTraceOutput[1] = 3;
  SetText(0, "kept");
  SetText(32, "Low Pass");
  EXPECT_EQ(panel_->SetToggleBox(Box::Facility5, 0), "");
  EXPECT_EQ(Text(0), "kept");
  EXPECT_EQ(Text(32), "None"); // the trace rules of a signal-strength parameter
}

// The catalogue lookup throws before the text is assigned, so the result is empty and neither
// ArrayChange nor EnablePlotParms is reached. The setup matches the previous test on purpose:
// there field 32 becomes "None", here it must stay "Low Pass".
TEST_F(SetToggleBoxTest, ACodeBeyondTheCatalogueIsReportedAndSkipsTheTraceRules) {
  SharedState& s = shared();
  s.udtPlotSettings.bytTraceOutput[1] = 3;
  SetText(32, "Low Pass");
  s.udtScenario.ArrayCode = 51;
  // The answer has to be queued before the call, since SetToggleBox shows its message box before
  // it returns.
  responder_->Then({"MsgBox", "", {}, "OK"});
  EXPECT_EQ(panel_->SetToggleBox(Box::Facility2, 0), "");
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("qt_msgbox_label"),
            "'Subscript out of range' in SetToggleBox");
  EXPECT_EQ(Text(32), "Low Pass");
}

// A navaid change places the array in the display unit and resets the course widths.
TEST_F(SetToggleBoxTest, NavaidChangePlacesTheArrayInTheDisplayUnit) {
  struct Case {
    const char* what;
    uint8_t navaid;
    uint8_t dist_units;
    uint8_t preserve;
    double x, y, runway; // expected records
    const char* setback;
    const char* offset;
  };
  // The defaults are -11000 and 0 ft for a localizer, -1000 and 400 ft for a glide slope, with a
  // 10000 ft runway. In metres, 400 * 0.3048 = 121.92 is stored and shown as 121.9. A localizer's
  // setback is counted from the stop end: 11000 - 10000 = 1000 for the defaults, and 12000 - 9000
  // = 3000 for the kept placement.
  const Case kCases[] = {
      {"localizer in feet", 0, 0, 0, -11000, 0, 10000, "1000.0", "0.0"},
      {"glide slope in feet", 1, 0, 0, -1000, 400, 10000, "1000.0", "400.0"},
      {"localizer in metres", 0, 1, 0, -3352.8, 0, 3048, "304.8", "0.0"},
      {"glide slope in metres", 1, 1, 0, -304.8, 121.92, 3048, "304.8", "121.9"},
      {"localizer kept", 0, 0, 1, -12000, 50, 9000, "3000.0", "50.0"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    SharedState& s = shared();
    s.udtScenario.NavaidType = c.navaid;
    s.udtRunSettings.bytDistUnits = c.dist_units;
    // Set by hand because this test does not go through the distance unit box, which would
    // otherwise store the factor.
    s.udtScenario.LengthUnitFactor = LengthUnitFactorFor(c.dist_units);
    // These values differ from the defaults of either kind, so a kept placement cannot be mistaken
    // for a replaced one.
    s.udtScenario.CourseArrayX = -12000;
    s.udtScenario.CourseArrayY = 50;
    s.udtScenario.RunwayLength = 9000;
    for (int i = 1; i <= 4; ++i) {
      // Neither 0.7 nor the 1.7 below is a reset value, so the later checks prove that all four
      // traces were written.
      s.udtPlotSettings.dblTraceCrsWidth[i] = s.udtPlotSettings.dblTraceClrWidth[i] = 0.7;
      s.udtPlotSettings.dblTraceCaptureAng[i] = 1.7;
    }
    EXPECT_EQ(panel_->SetToggleBox(Box::NavaidType, c.preserve),
              c.navaid == 0 ? "Localizer" : "Glideslope");
    EXPECT_NEAR(s.udtScenario.CourseArrayX, c.x, 1e-9);
    EXPECT_NEAR(s.udtScenario.CourseArrayY, c.y, 1e-9);
    // Only the defaults move the clearance array along with the course array. The kept row never
    // sets a clearance position, so there is nothing to compare.
    if (c.preserve == 0) {
      EXPECT_EQ(s.udtScenario.ClearanceArrayX, s.udtScenario.CourseArrayX);
      EXPECT_EQ(s.udtScenario.ClearanceArrayY, s.udtScenario.CourseArrayY);
    }
    EXPECT_NEAR(s.udtScenario.RunwayLength, c.runway, 1e-9);
    EXPECT_EQ(Text(4), c.setback);
    EXPECT_EQ(Text(5), c.offset);
    if (c.navaid == kNavaidLocalizer) {
      // Runs for the kept row too: preserving the placement does not preserve the widths.
      for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(s.udtPlotSettings.dblTraceCrsWidth[i], 3.64);
        EXPECT_EQ(s.udtPlotSettings.dblTraceClrWidth[i], 2.2);
        EXPECT_EQ(s.udtPlotSettings.dblTraceCaptureAng[i], 0);
      }
      // isVisibleTo asks whether the button would show if the main window did; isVisible would be
      // false as long as the window itself is not shown.
      EXPECT_TRUE(MainPanelFrame().cmdCalcWidth->isVisibleTo(main_.get()));
    } else {
      EXPECT_EQ(s.udtScenario.ArrayName, "CAPT_EFF");
      EXPECT_EQ(s.udtScenario.ArrayCode, 1);
      EXPECT_FALSE(MainPanelFrame().cmdCalcWidth->isVisibleTo(main_.get()));
    }
  }
  EXPECT_TRUE(responder_->Shown().empty());
}

// Unchecking the iteration boxes must not re-read the panel: their handler sees "SKIP".
TEST_F(SetToggleBoxTest, NavaidChangeUnchecksTheIterationBoxesBehindSkip) {
  std::vector<std::string> seen;
  testing::IterationBoxesStandIn boxes;
  boxes.click = [&](QWidget&, int index) {
    // Records the caption at the moment of the call, because by the time SetToggleBox returns it
    // is empty again.
    seen.push_back(std::to_string(index) + " " + mailbox().lblTemp.Caption());
  };
  testing::SlotInstall<IterationBoxLink> installed(TheIterationBoxes, boxes);
  MainPanelFrame().chkIterate[1]->setChecked(true);
  // Boxes 1 and 3 leave unchecked ones around them, which shows that the handler is called only
  // for boxes that were checked.
  MainPanelFrame().chkIterate[3]->setChecked(true);
  shared().udtIterSettings.bytItParamMask = 5;
  shared().udtScenario.NavaidType = kNavaidVor;
  EXPECT_EQ(panel_->SetToggleBox(Box::NavaidType, 0), "VOR");
  // Expects one call for each checked box, in ascending order, each made while the mailbox still
  // says "SKIP".
  EXPECT_EQ(seen, (std::vector<std::string>{"1 SKIP", "3 SKIP"}));
  EXPECT_FALSE(MainPanelFrame().chkIterate[1]->isChecked());
  EXPECT_EQ(mailbox().lblTemp.Caption(), "");
  EXPECT_EQ(shared().udtIterSettings.bytItParamMask, 0);
}

} // namespace
} // namespace tessaly
