#include "panel/panel_typing.h"

#include <string>
#include <vector>

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QWindow>

#include "common/units.h"
#include "navaid/navaid_editors_test_support.h"
#include "panel/neighbour_stand_ins_test_support.h"
#include "panel/panel_frame.h"
#include "panel/panel_launchers.h"
#include "panel/panel_values_test_support.h"
#include "services/interface_slot_test_support.h"
#include "services/quick_help.h"

namespace tessaly {
namespace {

using panel_test::PanelValuesTest;
using testing::PressKey;
using testing::TypeText;

class PanelTypingTest : public PanelValuesTest {
protected:
  // Qt gives a widget the keyboard focus only in an active window, so the window is shown and
  // activated before anything else. Activation arrives as events, hence a Settle after each step.
  PanelTypingTest() {
    main_->show();
    Settle();
    main_->windowHandle()->requestActivate();
    Settle();
    QApplication::setActiveWindow(main_.get());
    Settle();
    // Comes before Localizer, whose last step reads the panel, so that the read finds numbers in
    // these boxes.
    for (int field : {16, 17, 19, 20, 22, 23})
      SetText(field, "0");
    Localizer("10000", "1000");
    // Records the request left in lblTemp along with the name, so a test sees what the editor was
    // opened for, as in "array CAPT_EFF MoveGSAntennas".
    editors_.array_file_editor = [this](const std::string& name) {
      opened_.push_back("array " + name + " " + MainMailbox().lblTemp.Caption());
    };
  }
  // Sets the kind in the shared scenario as well as in field 0, because writing a box's text from
  // code runs none of the key handling that would step the kind.
  void Localizer(const char* runway, const char* setback) {
    SetText(0, "Localizer");
    shared().udtScenario.NavaidType = kNavaidLocalizer;
    SetText(2, "WI14-10");
    SetText(8, runway);
    SetText(4, setback);
    SetText(5, "0");
    SetText(7, "0");
    ReadPanel();
  }
  // Runway length, offset and rotation stay as the last Localizer call left them.
  void GlideSlope(const char* setback) {
    SetText(0, "Glideslope");
    shared().udtScenario.NavaidType = kNavaidGlideSlope;
    SetText(2, "CAPT_EFF");
    SetText(4, setback);
    ReadPanel();
  }
  // GetValues takes its argument by reference and so needs a variable; what it leaves there is of
  // no interest here.
  void ReadPanel() {
    int last = 0;
    panel_->GetValues(last);
  }
  // Puts the focus into a field as a click or Tab would, and lets queued keys arrive.
  void Focus(int field) {
    // A modal dialog that closed leaves the offscreen window inactive.
    if (!main_->isActiveWindow()) {
      main_->windowHandle()->requestActivate();
      Settle();
    }
    // Taking the focus here makes the field that had it lose it, which runs the acceptance of that
    // field. A test that wants field 18 accepted therefore focuses some other field.
    Field(field)->setFocus(Qt::TabFocusReason);
    Settle();
  }
  // Several rounds, because a handler run in one round may post events that only a later round
  // delivers.
  void Settle() {
    for (int i = 0; i < 3; ++i)
      QApplication::processEvents();
  }
  // Gives -1 when none of the fields has the focus.
  int Focused() {
    for (int i = 0; i < 50; ++i)
      if (Field(i)->hasFocus())
        return i;
    return -1;
  }
  // The "Glide Slope Moved" questions asked so far.
  std::size_t Asked() {
    std::size_t asked = 0;
    // Counts each showing of the message form whatever its text, so a test using Asked must not
    // raise other messages through that form.
    for (const auto& shown : responder_->Shown())
      asked += shown.window == "frmMessage" ? 1 : 0;
    return asked;
  }
  PanelTyping& Typing() { return PanelTypingOf(*main_); }
  std::string Tip() { return main_->findChild<QLabel*>("lblTip")->text().toStdString(); }
  QLabel* Lda() { return main_->findChild<QLabel*>("lblLDA"); }

  std::vector<std::string> opened_;
  testing::NavaidEditorsStandIn editors_;
  testing::SlotInstall<NavaidEditors> editors_installed_{TheNavaidEditors, editors_};
};

// The letters drop out of "1a0b0" and leave 100. M then takes that as metres: 100 / 0.3048 =
// 328.084 feet, written at once. The rounding to "328.08" and the step to another field come only
// with the queued events.
TEST_F(PanelTypingTest, NumericFieldsRefuseLettersAndUnitLettersConvert) {
  Focus(4);
  Field(4)->clear();
  TypeText(Field(4), "1a0b0");
  EXPECT_EQ(Text(4), "100");
  PressKey(Field(4), Qt::Key_M);
  EXPECT_EQ(Text(4), "328.084");
  Settle();
  EXPECT_EQ(Text(4), "328.08");
  EXPECT_NE(Focused(), 4);
  EXPECT_EQ(Shared().udtSession.bytScenarioChanged, 1);
}

// M converts a number in field 4, so the unit letters are tried here both as bare keys and as
// typed text, to see that they leave a choice alone. A legend takes the same kind of letters as
// plain text.
TEST_F(PanelTypingTest, ChoiceFieldsTakeNoCharactersAndLegendsTakeAll) {
  SetText(0, "Localizer");
  MainPanelFrame().txtInData[0]->setEnabled(true);
  Focus(0);
  for (int key : {Qt::Key_F, Qt::Key_M, Qt::Key_N})
    PressKey(Field(0), key);
  TypeText(Field(0), "fmn");
  EXPECT_EQ(Text(0), "Localizer");
  Field(27)->setEnabled(true);
  Focus(27);
  Field(27)->clear();
  TypeText(Field(27), "Flag");
  EXPECT_EQ(Text(27), "Flag");
}

// Acceptance has two stages: the Return key turns the empty text into "0.0" at once, and the two
// decimals follow when the queued events run.
TEST_F(PanelTypingTest, EmptyHeightAcceptedBecomesZeroThenTwoDecimals) {
  Focus(6);
  Field(6)->clear();
  PressKey(Field(6), Qt::Key_Return);
  EXPECT_EQ(Text(6), "0.0");
  Settle();
  EXPECT_EQ(Text(6), "0.00");
}

// Shows the increment rule at work in the window. A computed increment is written with two
// decimals, as in "-2.00", but with equal start and stop nothing is computed and "7" stays just as
// typed.
TEST_F(PanelTypingTest, IterationIncrementOnLeaving) {
  struct Case {
    const char* start;
    const char* stop;
    const char* increment;
    const char* expected;
  } cases[] = {{"10", "0", "2", "-2.00"}, {"0", "0", "7", "7"}, {"0", "5", "", "1.00"}};
  for (const Case& c : cases) {
    // A disabled widget cannot take the focus, so field 18 could not be entered or left without
    // this.
    for (int field : {16, 17, 18})
      Field(field)->setEnabled(true);
    SetText(16, c.start);
    SetText(17, c.stop);
    Focus(18);
    SetText(18, c.increment);
    // Leaving field 18 is what computes the increment; start and stop must be in place by then.
    Focus(5);
    EXPECT_EQ(Text(18), c.expected) << c.start << " " << c.stop << " " << c.increment;
  }
}

TEST_F(PanelTypingTest, OffsetLocalizerLabelFollowsOffsetAndRotation) {
  struct Case {
    const char* offset;
    const char* rotation;
    bool shown;
    const char* label;
  } cases[] = {{"100", "3", true, "OFS"}, {"100", "-3.5", true, "LDA"}, {"0", "10", false, ""}};
  for (const Case& c : cases) {
    // Set anew in each round, because a round that shows the label turns the kind into
    // kNavaidOffsetLocalizer.
    shared().udtScenario.NavaidType = kNavaidLocalizer;
    SetText(5, c.offset);
    ReadPanel();
    Focus(7);
    SetText(7, c.rotation);
    PressKey(Field(7), Qt::Key_Return);
    Settle();
    // isHidden tells the label's own state, whether or not the widgets around it are on screen.
    EXPECT_EQ(!Lda()->isHidden(), c.shown) << c.offset << " " << c.rotation;
    if (c.shown) {
      EXPECT_EQ(Lda()->text().toStdString(), c.label);
      EXPECT_EQ(shared().udtScenario.NavaidType, kNavaidOffsetLocalizer);
    }
  }
}

// The question depends on the value at entry: passing through field 4 without a change asks
// nothing. Cancel opens no editor, while OK opens the array editor once with the move request. The
// last part repeats the change for a localizer, where the count must stay at 2.
TEST_F(PanelTypingTest, GlideSlopeMovedAsksOnlyWhenTheSetbackChanged) {
  GlideSlope("1000.00");
  Focus(4);
  Focus(5);
  EXPECT_EQ(Asked(), 0u);
  responder_->Then({"frmMessage", "25", {}, "cmdCancel"});
  Focus(4);
  SetText(4, "1100");
  Focus(5);
  ASSERT_EQ(Asked(), 1u);
  EXPECT_TRUE(opened_.empty());
  responder_->Then({"frmMessage", "25", {}, "cmdOK"});
  Focus(4);
  SetText(4, "1200");
  Focus(6);
  EXPECT_EQ(Asked(), 2u);
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0], "array CAPT_EFF MoveGSAntennas");

  Localizer("10000", "1000");
  Focus(4);
  SetText(4, "1100");
  Focus(6);
  EXPECT_EQ(Asked(), 2u);
}

// A scenario opened or made while a box has the focus fills the box anew: leaving it
// unchanged afterwards asks nothing, and a question answered once is not asked again for the
// same value.
TEST_F(PanelTypingTest, GlideSlopeMovedIsNotAskedForAValueTheUserDidNotChange) {
  GlideSlope("1000.00");
  Focus(4);
  // The record holds the setback with the opposite sign, so -1500 shows as "1500.00".
  shared().udtScenario.CourseArrayX = -1500; // the next scenario's setback
  // Refills field 4 while it has the focus. If the value remembered on entry stayed at 1000,
  // leaving the field would take 1500 for the user's change and ask.
  panel_->ShowFacilityValues(1, 0);
  ASSERT_EQ(Text(4), "1500.00");
  Focus(5);
  EXPECT_EQ(Asked(), 0u);

  responder_->Then({"frmMessage", "25", {}, "cmdCancel"});
  Focus(4);
  SetText(4, "1600");
  Focus(5);
  ASSERT_EQ(Asked(), 1u);
  Typing().txtInData_LostFocus(4); // the box is left again, through the dialog's return
  Focus(4);
  Focus(6);
  EXPECT_EQ(Asked(), 1u);
}

// With all fields enabled, the targets come from the rules and from which fields are visible. Down
// from 41 and 45 returns to field 0, while Down from 24 for a VOR and Up from 0 stay where they
// are.
TEST_F(PanelTypingTest, ArrowsWalkTheUsableFields) {
  for (int i = 0; i < 50; ++i)
    Field(i)->setEnabled(true);
  struct Case {
    int from;
    int key;
    uint8_t navaid;
    int to;
  } cases[] = {
      {40, Qt::Key_Down, kNavaidLocalizer, 42}, {41, Qt::Key_Down, kNavaidLocalizer, 0},
      {45, Qt::Key_Down, kNavaidLocalizer, 0},  {24, Qt::Key_Down, kNavaidLocalizer, 26},
      {24, Qt::Key_Down, kNavaidVor, 24},       {0, Qt::Key_Up, kNavaidLocalizer, 0},
      {5, Qt::Key_Up, kNavaidLocalizer, 4},
  };
  for (const Case& c : cases) {
    SetText(0, c.navaid == kNavaidVor ? "VOR" : "Localizer");
    shared().udtScenario.NavaidType = c.navaid;
    Focus(c.from);
    PressKey(Field(c.from), c.key);
    // The focus may move only through queued events, so it is read after they have run.
    Settle();
    EXPECT_EQ(Focused(), c.to) << c.from;
  }
}

// Field 29 is the legend that goes with trace 4. Both it and the option are enabled first, and
// sendEvent delivers before it returns, so no Settle is needed before the check.
TEST_F(PanelTypingTest, ClickOnALegendSelectsItsTrace) {
  Field(29)->setEnabled(true);
  MainPanelFrame().optTrace[4]->setEnabled(true);
  const QPointF at(4, 4);
  QMouseEvent press(QEvent::MouseButtonPress, at, Field(29)->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, Field(29)->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(Field(29), &press);
  QApplication::sendEvent(Field(29), &release);
  EXPECT_EQ(shared().udtPlotSettings.bytCurTrace, 4);
}

// A legend that reads as a number is not kept: on leaving, "123" gives way to the text of field
// 30.
TEST_F(PanelTypingTest, NumericLegendIsReplacedOnLeaving) {
  Field(27)->setEnabled(true);
  SetText(30, "CDI Dgtl");
  Focus(27);
  SetText(27, "123");
  Focus(5);
  EXPECT_EQ(Text(27), "CDI Dgtl");
}

// SetText puts the comma in without typing. Leaving the field turns "1,5" into 1.5, which the
// field's pattern writes as "1.50".
TEST_F(PanelTypingTest, CommaIsRepairedUnderAPointLocale) {
  Focus(6);
  SetText(6, "1,5");
  Focus(5);
  EXPECT_EQ(Text(6), "1.50");
}

// The tip is set while the mouse moves over the field, so the same event is sent once with the bit
// cleared and once with it set. The kind is changed before the second move because the wording
// depends on it.
TEST_F(PanelTypingTest, ToolTipsOnlyWithTheirStateBit) {
  QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), Field(6)->mapToGlobal(QPointF(3, 3)),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  shared().lngStateBits &= ~kStateShowToolTips;
  QApplication::sendEvent(Field(6), &move);
  EXPECT_TRUE(Field(6)->toolTip().isEmpty());
  shared().lngStateBits |= kStateShowToolTips;
  shared().udtScenario.NavaidType = kNavaidVor;
  QApplication::sendEvent(Field(6), &move);
  EXPECT_EQ(Field(6)->toolTip().toStdString(),
            "Enter the height of the VOR  antenna above the counterpoise");
}

// The clearance array keeps its distance from the runway end: 2000 more runway moves it from
// -11000 to -13000. Return accepts the field and focus is lost afterwards, so two paths could each
// apply the shift; applying it twice would give -15000.
TEST_F(PanelTypingTest, NewRunwayLengthMovesTheClearanceArrayOnce) {
  for (int key : {Qt::Key_Tab, Qt::Key_Return}) {
    Localizer("10000", "1000");
    shared().udtScenario.ClearanceArrayX = -11000;
    Focus(8);
    Field(8)->clear();
    TypeText(Field(8), "12000");
    if (key == Qt::Key_Tab)
      Focus(7);
    else
      PressKey(Field(8), Qt::Key_Return);
    Settle();
    // One more change of focus before the check, to catch a second shift that would come only on
    // leaving.
    Focus(4);
    EXPECT_DOUBLE_EQ(shared().udtScenario.ClearanceArrayX, -13000) << key;
    EXPECT_EQ(Text(8), "12000.00");
  }
}

// Field 27 has no sentence of its own, so the label must keep the one of field 4 and not go blank.
TEST_F(PanelTypingTest, QuickHelpOnFocusKeepsThePreviousSentenceWhereThereIsNone) {
  shared().udtScenario.NavaidType = kNavaidGlideSlope;
  Focus(4);
  EXPECT_EQ(Tip(), " Enter array setback from threshold (+ = towards stop end)");
  Field(27)->setEnabled(true);
  Focus(27);
  EXPECT_EQ(Tip(), " Enter array setback from threshold (+ = towards stop end)");
  ShowQuickHelp(26, kQuickHelpPanel);
  EXPECT_EQ(Tip(), " Click 'Expand Plot' button to return to Normal View");
}

// F3 opens the flight editor from field 9 and opens nothing from field 3 of a glide slope. In both
// cases the field consumes the key, so the counter behind the menu launcher stays at 0.
TEST_F(PanelTypingTest, F3InAFieldIsTheFieldsCommandNotTheMenu) {
  int menu = 0;
  testing::PanelLaunchersStandIn launchers;
  launchers.other_params_menu = [&] { ++menu; };
  testing::SlotInstall<PanelLaunchers> launchers_slot(ThePanelLaunchers, launchers);
  testing::FlightEditorStandIn flight([this] { opened_.push_back("flight"); });
  testing::SlotInstall<FlightEditorLink> flight_slot(TheFlightEditor, flight);
  Field(9)->setEnabled(true);
  Focus(9);
  PressKey(Field(9), Qt::Key_F3);
  EXPECT_EQ(opened_, std::vector<std::string>{"flight"});
  GlideSlope("1000");
  Focus(3);
  opened_.clear();
  PressKey(Field(3), Qt::Key_F3);
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(menu, 0);
}

// Four presses go round the whole cycle: localizer, glide slope, VOR, TACAN and back to localizer.
// The clearance frequency is checked in the record, because with two decimals 329.146 would read
// the same as the 329.15 in the box.
TEST_F(PanelTypingTest, SpaceOnTheNavaidFieldStepsTheKindWithItsFrequency) {
  MainPanelFrame().txtInData[0]->setEnabled(true);
  Focus(0);
  PressKey(Field(0), Qt::Key_Space);
  EXPECT_EQ(shared().udtScenario.NavaidType, kNavaidGlideSlope);
  EXPECT_EQ(Text(1), "329.15");
  EXPECT_FLOAT_EQ(shared().udtScenario.ClearanceFrequencyMHz, 329.146f);
  PressKey(Field(0), Qt::Key_Space);
  EXPECT_EQ(Text(1), "108.00");
  PressKey(Field(0), Qt::Key_Space);
  EXPECT_EQ(shared().udtScenario.NavaidType, kNavaidTacan);
  EXPECT_EQ(Text(2), "TACAN");
  EXPECT_EQ(Text(4), "0.00");
  EXPECT_EQ(Text(5), "0.00");
  EXPECT_EQ(Text(6), "18.3045");
  PressKey(Field(0), Qt::Key_Space);
  EXPECT_EQ(shared().udtScenario.NavaidType, kNavaidLocalizer);
  EXPECT_EQ(Text(1), "108.10");
}

// The expected speed is converted from unit 0 to whichever unit the key arrived at, so the test
// holds for any order of the units, provided the unit did change.
TEST_F(PanelTypingTest, SpaceOnTheVelocityUnitsConvertsTheVelocity) {
  RunSettings& run = shared().udtRunSettings;
  run.bytSpeedUnits = 0;
  run.sngVelocity = 100;
  Field(12)->setEnabled(true);
  SetText(12, "ft/s");
  Focus(12);
  PressKey(Field(12), Qt::Key_Space);
  double expected = 100;
  ConvertSpeedValue(expected, 0, run.bytSpeedUnits);
  EXPECT_NE(run.bytSpeedUnits, 0);
  EXPECT_NEAR(run.sngVelocity, expected, 1e-4);
}

// The first press steps the output from 2 to 3 and brings that output's legend, filter and signal
// with it. Two more presses wrap round to output 0, whose filter is "Low Pass".
TEST_F(PanelTypingTest, SpaceOnTheTraceParameterSetsLegendFilterAndSignal) {
  PlotSettings& plot = shared().udtPlotSettings;
  for (int field : {30, 32, 33, 34})
    Field(field)->setEnabled(true);
  shared().udtScenario.CaptureEffect = 1;
  shared().udtScenario.ClearanceArrayDefined = 1;
  plot.bytTraceOutput[1] = 2;
  SetText(30, "Flag");
  Focus(30);
  PressKey(Field(30), Qt::Key_Space);
  EXPECT_EQ(plot.bytTraceOutput[1], 3);
  EXPECT_EQ(Text(26), "CSB SS");
  EXPECT_EQ(Text(32), "None");
  EXPECT_EQ(plot.bytTraceSignal[1], 0);
  for (int i = 0; i < 2; ++i)
    PressKey(Field(30), Qt::Key_Space);
  EXPECT_EQ(plot.bytTraceOutput[1], 0);
  EXPECT_EQ(Text(26), "CDI Dgtl");
  EXPECT_EQ(Text(32), "Low Pass");
  // Both for an array with a clearance part, Course otherwise.
  EXPECT_EQ(plot.bytTraceSignal[1], 2 * shared().udtScenario.ClearanceArrayDefined);
}

// A clearance element equal to the course element follows it from "ALF" to "LPD". One that
// differs, "OWN", counts as chosen separately and must survive the step.
TEST_F(PanelTypingTest, SpaceOnTheElementKeepsAClearanceElementOfItsOwn) {
  ScenarioRecord& scenario = shared().udtScenario;
  struct Case {
    const char* clearance;
    const char* after;
  } cases[] = {{"ALF", "LPD"}, {"OWN", "OWN"}};
  for (const Case& c : cases) {
    const char* clearance = c.clearance;
    scenario.CourseElementCode = 1;
    scenario.CourseElementName = "ALF";
    scenario.ClearanceElementName = clearance;
    SetText(3, "ALF");
    Field(3)->setEnabled(true);
    Focus(3);
    PressKey(Field(3), Qt::Key_Space);
    EXPECT_EQ(Text(3), "LPD") << clearance;
    EXPECT_EQ(scenario.CourseElementName, "LPD");
    EXPECT_EQ(scenario.ClearanceElementName, c.after) << clearance;
  }
}

} // namespace
} // namespace tessaly
