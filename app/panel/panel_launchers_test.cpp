#include "panel/panel_launchers.h"

#include <array>
#include <string>
#include <vector>

#include <QAction>
#include <QLabel>

#include "navaid/flight_editor_link.h"
#include "navaid/navaid_editors_test_support.h"
#include "panel/neighbour_stand_ins_test_support.h"
#include "panel/panel_command_links.h"
#include "panel/panel_values_test_support.h"
#include "scatterers/scatter_table_frame.h"
#include "services/interface_slot_test_support.h"
#include "services/message_requests.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

using panel_test::PanelValuesTest;

class PanelLaunchersTest : public PanelValuesTest {
protected:
  PanelLaunchersTest() {
    ThePanelLaunchers.Install(&MainWindowPanelLaunchers());
    TheFlightEditor.Install(&flight_editor_);
    for (int field : {16, 17, 18, 19, 20, 21, 22, 23, 24, 43, 44, 45})
      SetText(field, "1");
    editors_.element_editor = [this](const std::string& name) {
      opened_.push_back("element " + name);
    };
    editors_.localizer_placement = [this]() { opened_.push_back("placement"); };
    // The array editor gets its command through the caption of lblTemp, so the log line records
    // the name and that caption. With both empty the entry is "array  " with two spaces; a request
    // to move antennas reads "array capt_eff MoveGSAntennas".
    editors_.array_file_editor = [this](const std::string& name) {
      opened_.push_back("array " + name + " " + MainMailbox().lblTemp.Caption());
    };
    editors_.tacan_array_editor = [this]() { opened_.push_back("tacan"); };
  }
  // Sets the navaid box and the record's kind separately, because the text alone does not tell
  // them apart: a localizer and an offset localizer are both entered here as "Localizer".
  void Navaid(const char* kind_text, uint8_t kind) {
    SetText(0, kind_text);
    shared().udtScenario.NavaidType = kind;
  }
  // Field 8 takes the runway length and field 4 the setback. Tests that need another array or an
  // offset overwrite fields 2 and 5 afterwards.
  void Localizer(const char* runway, const char* setback) {
    Navaid("Localizer", kNavaidLocalizer);
    SetText(2, "WI14-10");
    SetText(8, runway);
    SetText(4, setback);
  }
  // A snapshot of all 50 boxes, for tests that must show that a key changed nothing anywhere on
  // the panel.
  std::array<std::string, 50> AllFields() {
    std::array<std::string, 50> texts;
    for (int i = 0; i < 50; ++i)
      texts[static_cast<std::size_t>(i)] = Text(i);
    return texts;
  }
  // Gives the text of the latest message box, or an empty string when none was shown. It suits
  // message boxes only: at() throws if the last thing shown has no such label.
  std::string Question() {
    return responder_->Shown().empty() ? ""
                                       : responder_->Shown().back().texts.at("qt_msgbox_label");
  }

  std::vector<std::string> opened_;
  testing::NavaidEditorsStandIn editors_;
  testing::SlotInstall<NavaidEditors> editors_installed_{TheNavaidEditors, editors_};
  testing::FlightEditorStandIn flight_editor_{[this] { opened_.push_back("flight"); }};
};

// The spaces around " ALF " must be gone by the time the name reaches the editor. An offset
// localizer counts as a localizer here, while the other three kinds ignore the key.
TEST_F(PanelLaunchersTest, ControlEOpensTheElementEditorForLocalizersOnly) {
  struct Case {
    const char* kind_text;
    uint8_t kind;
    bool opens;
  };
  constexpr Case kCases[] = {{"Localizer", kNavaidLocalizer, true},
                             {"Localizer", kNavaidOffsetLocalizer, true},
                             {"Glideslope", kNavaidGlideSlope, false},
                             {"VOR", kNavaidVor, false},
                             {"TACAN", kNavaidTacan, false}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    // All cases share one fixture, so the log is emptied to keep an earlier opening from counting
    // for this case.
    opened_.clear();
    Navaid(c.kind_text, c.kind);
    SetText(3, " ALF ");
    testing::PressKey(Field(3), Qt::Key_E, Qt::ControlModifier);
    EXPECT_EQ(opened_,
              c.opens ? std::vector<std::string>{"element ALF"} : std::vector<std::string>{});
  }
}

// The image is less strict than Ctrl+E: it also serves glide slopes and TACANs. The name is passed
// on in capitals, so "qv-8976" opens as QV-8976.
TEST_F(PanelLaunchersTest, ElementImageOpensForGlideSlopeAndTacanButNotVor) {
  struct Case {
    const char* kind_text;
    uint8_t kind;
    const char* element;
    std::vector<std::string> expected;
  };
  const Case kCases[] = {{"Glideslope", kNavaidGlideSlope, "qv-8976", {"element QV-8976"}},
                         {"TACAN", kNavaidTacan, "RTA-2", {"element RTA-2"}},
                         {"VOR", kNavaidVor, "ALF", {}}};
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.kind_text);
    opened_.clear();
    Navaid(c.kind_text, c.kind);
    SetText(3, c.element);
    EditElementParams(*main_);
    EXPECT_EQ(opened_, c.expected);
  }
}

TEST_F(PanelLaunchersTest, ComputedGlideSlopeElementsAreRefused) {
  for (const char* element : {"grn-27", "Dipole"}) {
    SCOPED_TRACE(element);
    Navaid("Glideslope", kNavaidGlideSlope);
    SetText(3, element);
    responder_->Then({"MsgBox", "", {}, "OK"});
    EditElementParams(*main_);
    EXPECT_TRUE(opened_.empty());
    ASSERT_FALSE(responder_->Shown().empty());
    EXPECT_EQ(responder_->Shown().back().caption, "Cannot Edit Element");
  }
  // Checked after the loop, so this is the message for the last element only; "Dipole" is quoted
  // in it in capitals.
  EXPECT_EQ(Question(), "The element DIPOLE cannot be modified. \r\nIt is an internally "
                        "calculated element, not interpolated from a file.");
}

TEST_F(PanelLaunchersTest, ControlFReachesTheFlightLauncherAndControlAInVorChangesNothing) {
  Navaid("VOR", kNavaidVor);
  SetText(2, "Doppler");
  SetText(4, "123.00");
  // Taken after the setup and before the key press, so that any difference found below comes from
  // Ctrl+A alone.
  const std::array<std::string, 50> before = AllFields();
  testing::PressKey(Field(4), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(AllFields(), before);
  EXPECT_TRUE(opened_.empty());
  testing::PressKey(Field(4), Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(opened_, std::vector<std::string>{"flight"});
  // The preview passes every key on to the box.
  Field(4)->clear();
  testing::TypeText(Field(4), "7");
  EXPECT_EQ(Text(4), "7");
}

TEST_F(PanelLaunchersTest, ArrayLauncherShowsTheEditedPlacement) {
  Localizer("10000", "1000");
  // Replaces the fixture's callback, so that the launcher has something new in the record to bring
  // back to the boxes.
  editors_.localizer_placement = [this]() {
    // The placement dialog stores into the record only.
    ScenarioRecord& scenario = shared().udtScenario;
    scenario.ArrayCode = 1;
    scenario.CourseElementCode = 2;
    scenario.CourseArrayX = -10500;
    scenario.CourseArrayY = 12.5;
    opened_.push_back("placement");
  };
  // With a 10000 runway, CourseArrayX of -10500 must come back as a setback of 10500 - 10000 =
  // 500.00. Array code 1 and element code 2 must come back as the names SB-8 and LPD, the latter
  // in the record as well.
  testing::PressKey(Field(6), Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(opened_, std::vector<std::string>{"placement"});
  EXPECT_EQ(Text(2), "SB-8");
  EXPECT_EQ(Text(3), "LPD");
  EXPECT_EQ(shared().udtScenario.CourseElementName, "LPD");
  EXPECT_EQ(Text(4), "500.00");
  EXPECT_EQ(Text(5), "12.50");
  EXPECT_EQ(shared().bytSuppressInit, 0);
}

// With no array named, the editor still opens with an empty name, and the launcher settles on
// array code 1, whose name then appears in field 2.
TEST_F(PanelLaunchersTest, GlideSlopeArrayStartsFromTheFirstCatalogueEntry) {
  Navaid("Glideslope", kNavaidGlideSlope);
  SetText(2, "");
  EditArrayParams(*main_);
  EXPECT_EQ(opened_, std::vector<std::string>{"array  "});
  EXPECT_EQ(shared().udtScenario.ArrayCode, 1);
  EXPECT_EQ(Text(2), "CAPT_EFF");
}

// The opposite direction from the localizer: this editor leaves its answer in box 2, and the
// launcher has to derive the record's code from that name.
TEST_F(PanelLaunchersTest, TacanArrayCodeFollowsTheNameTheEditorLeft) {
  Navaid("TACAN", kNavaidTacan);
  editors_.tacan_array_editor = [this]() { SetText(2, "TACAN"); };
  EditArrayParams(*main_);
  EXPECT_EQ(shared().udtScenario.ArrayCode, 1);
}

TEST_F(PanelLaunchersTest, CalcProposesTheCourseWidth) {
  struct Case {
    const char* runway;
    const char* answer; // empty: no question
    const char* question;
    const char* expected;
  };
  // The width shrinks as the runway grows. 10000 gives 3.64, inside 3.00 to 6.00, so nothing is
  // asked; 4000 gives 8.01, which stays if the user answers No; 13000 falls under the lower limit.
  const Case kCases[] = {
      {"10000", "", "", "3.64"},
      {"4000", "Yes", "Width is more than 6.00. Use 6.00 instead?", "6.00"},
      {"4000", "No", "Width is more than 6.00. Use 6.00 instead?", "8.01"},
      {"13000", "Yes", "Width is less than 3.00. Use 3.00 instead?", "3.00"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.runway) + c.answer);
    // A new responder for each case, so that Question() sees only this case's message.
    responder_.emplace();
    Localizer(c.runway, "1000");
    SetText(35, "");
    if (*c.answer != '\0')
      responder_->Then({"MsgBox", "", {}, c.answer});
    cmdCalcWidth_Click(*main_);
    EXPECT_EQ(Question(), c.question);
    EXPECT_EQ(Text(35), c.expected);
  }
}

// The limit is applied without a question here: what differs from the test above is the 100 in
// field 5. With array code 1, "Calc" leaves the 4.00 already in field 35 alone.
TEST_F(PanelLaunchersTest, CalcCutsAnOffsetLocalizerSilentlyAndSkipsArrayOne) {
  Localizer("1000", "1000");
  SetText(5, "100");
  cmdCalcWidth_Click(*main_);
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_EQ(Text(35), "6.00");

  SetText(2, "SB-8");
  shared().udtScenario.ArrayCode = 1;
  SetText(35, "4.00");
  cmdCalcWidth_Click(*main_);
  EXPECT_EQ(Text(35), "4.00");
}

// Cancel must leave both the editor closed and the placement at -1000. OK hands the array editor
// the name as typed; the lower-case "capt_eff" is still recognised as a built-in array.
TEST_F(PanelLaunchersTest, OpenedGlideSlopeOffersToMoveItsAntennas) {
  Navaid("Glideslope", kNavaidGlideSlope);
  SetText(2, "capt_eff");
  SetText(4, "1000");
  SetText(5, "400");
  shared().udtScenario.CourseArrayX = -1000;
  responder_->Then({"frmMessage", "25", {}, "cmdCancel"});
  PromptMoveGSAntennas(*main_);
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(shared().udtScenario.CourseArrayX, -1000);
  ASSERT_EQ(responder_->Shown().size(), 1u);
  EXPECT_EQ(responder_->Shown()[0].texts.at("lblTitle"), "Glide Slope Moved");

  responder_->Then({"frmMessage", "25", {}, "cmdOK"});
  PromptMoveGSAntennas(*main_);
  EXPECT_EQ(opened_, std::vector<std::string>{"array capt_eff MoveGSAntennas"});
}

// Each call lacks one condition: first the kind is a localizer, then the array is not a built-in
// one, and last NULL_REF is used with field 5 empty.
TEST_F(PanelLaunchersTest, LocalizerOrOtherArraysAreNeverOfferedTheMove) {
  SetText(4, "1000");
  SetText(5, "400");
  Navaid("Localizer", kNavaidLocalizer);
  SetText(2, "CAPT_EFF");
  PromptMoveGSAntennas(*main_);
  Navaid("Glideslope", kNavaidGlideSlope);
  SetText(2, "MY_GS");
  PromptMoveGSAntennas(*main_);
  SetText(2, "NULL_REF");
  SetText(5, "");
  PromptMoveGSAntennas(*main_);
  EXPECT_TRUE(responder_->Shown().empty());
  EXPECT_TRUE(opened_.empty());
}

TEST_F(PanelLaunchersTest, UnitsWithoutAValueStoreOne) {
  for (const char* typed : {"", "0"}) {
    SCOPED_TRACE(typed);
    // Starts from 5, so the 1 expected below can only come from the dialog's handling of an empty
    // or zero entry.
    shared().udtIterSettings.dblUserUnitScale = 5;
    responder_->Then({"frmMessage", "4", {{"txtInput", typed}}, "cmdOKMid"});
    testing::MainMenuEntry(*main_, {"Parameters", "Units"})->trigger();
    EXPECT_EQ(shared().udtIterSettings.dblUserUnitScale, 1);
  }
}

TEST_F(PanelLaunchersTest, OtherParametersRefreshTheReferenceAndThePlan) {
  QAction* entry = testing::MainMenuEntry(*main_, {"Parameters", "Other Parameters and Options"});
  ASSERT_NE(entry, nullptr);
  // A disabled QAction ignores trigger(), which would make the checks below fail for the wrong
  // reason.
  ASSERT_TRUE(entry->isEnabled());
  // After the options dialog (which the iteration studies show; none in this test), the
  // reference point and the plan follow what the dialog set.
  shared().udtIterSettings.intScatRefBits = 10; // bits 1 to 4 hold 5
  PlanFrame().udtPlanView.bytOutlinesLoaded = 1;
  entry->trigger();
  EXPECT_EQ(TableFrame().lblScatRefPoint->text(), "Center");
  EXPECT_EQ(PlanFrame().udtPlanView.bytOutlinesLoaded, 0);
}

} // namespace
} // namespace tessaly
