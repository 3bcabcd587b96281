/*
 * Opens the editors and dialogs that belong to the parameter panel and brings their results back
 * into the panel and the shared scenario. The usual path reads the boxes into the records with
 * GetValues, runs a dialog, reads the catalogues again where names may have changed, and then
 * rewrites the boxes. Clicks, menus and control keys arrive through one PanelLaunchers object,
 * which forwards to the free functions. Which editor opens depends on the scenario's navaid type,
 * and a VOR has neither an array nor an element editor here.
 */
#include "panel/panel_launchers.h"

#include <optional>

#include <QLabel>
#include <QLineEdit>

#include "common/number_text.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "navaid/flight_editor_link.h"
#include "navaid/loc_placement.h"
#include "navaid/navaid_editors.h"
#include "panel/panel_command_links.h"
#include "panel/panel_frame.h"
#include "panel/panel_window.h"
#include "platform/message_box.h"
#include "platform/modal.h"
#include "platform/text_1252.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/catalogue_lookup.h"
#include "scenario/iteration/iteration_link.h"
#include "scenario/postprocess/course_width.h"
#include "services/message_requests.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

// A control key arrives as the letter's place in the alphabet: A is 1, E is 5 and F is 6.
constexpr int kCtrlA = 1;
constexpr int kCtrlE = 5;
constexpr int kCtrlF = 6;

// The catalogue name of a 1-based code, empty for a code outside the catalogue.
std::string CatalogueName(const NameCatalogue& catalogue, uint8_t count, uint8_t code) {
  // Code 0 means unset. The capacity is tested as well as the count, so a count larger than the
  // array cannot lead to a read past its end.
  if (code < 1 || code > count || code > kCatalogueCapacity)
    return {};
  return catalogue[code].Trimmed();
}

// Reads what the box shows now, which may be typed text that is not yet in the records. The window
// argument is not used, because the boxes are reached through MainPanelFrame.
std::string FieldText([[maybe_unused]] QWidget& main, Box box) {
  return TrimBlanks(platform::ToWindows1252(
      MainPanelFrame().txtInData[static_cast<std::size_t>(Index(box))]->text()));
}

// For a glide slope the setback is -X, so X -1000 shows 1000. For a localizer it counts from the
// stop end, so X -11000 with a runway of 10000 also shows 1000.
void ShowPlacement(ParameterPanel& panel, const ScenarioRecord& scenario) {
  const double setback = scenario.NavaidType == kNavaidGlideSlope
                             ? -scenario.CourseArrayX
                             : SetbackOfArrayX(scenario.CourseArrayX, scenario.RunwayLength);
  panel.SetField(ils_box::AntennaSetback, FormatWithPattern(setback, "####0.00"));
  panel.SetField(ils_box::MainOffset, FormatWithPattern(scenario.CourseArrayY, "####0.00"));
  panel.SetField(ils_box::MainHeight, FormatWithPattern(scenario.CourseArrayZ, "####0.00"));
  panel.SetField(ils_box::ArrayRotation,
                 FormatWithPattern(scenario.CourseArrayRotationDeg, "####0.00"));
}

// The element editor may have saved a new pattern: the catalogues are read again, so that
// the Element list offers it, and the element numbers follow their names, which a new file
// may have moved down the list.
void RelistElementsAfterEditor(ParameterPanel& panel) {
  panel.GetLELandLDU();
  SharedState& shared = Shared();
  ScenarioRecord& s = shared.udtScenario;
  // A name that is no longer listed leaves its code as it was.
  const auto follow = [&](uint8_t& code, const std::string& name) {
    if (const std::optional<uint8_t> found =
            ConvertElementToNumerical(shared, s.NavaidType, TrimBlanks(name)))
      code = *found;
  };
  follow(s.CourseElementCode, s.CourseElementName);
  follow(s.ClearanceElementCode, s.ClearanceElementName);
}

// A runway length the options dialog stored goes into the panel's box, which every reading
// of the panel takes back into the record. As when the length is typed into the panel, a
// localizer's arrays keep their distance from the stop end: the course array through its
// setback box, the clearance array, which has no box, moved here.
void ShowRunwayLengthOfTheOptions(ParameterPanel& panel, double runway_before) {
  // Nothing happens unless an ILS runway length really changed, so the boxes are not read back
  // needlessly.
  ScenarioRecord& scenario = Shared().udtScenario;
  const bool ils = IsLocalizerKind(scenario.NavaidType) || scenario.NavaidType == kNavaidGlideSlope;
  if (!ils || scenario.RunwayLength == runway_before)
    return;
  // Must come before GetValues below, which would otherwise read the old length from the box and
  // undo the change.
  panel.SetField(ils_box::RunwayLength, FormatWithPattern(scenario.RunwayLength, "####0.00"));
  // If the runway goes from 10000 to 9000, an array at X -11000 moves to -10000 and stays 1000
  // beyond the stop end.
  if (IsLocalizerKind(scenario.NavaidType))
    scenario.ClearanceArrayX += runway_before - scenario.RunwayLength;
  int last = 0;
  panel.GetValues(last);
}

// The comparison is exact, so the caller has to pass the name in upper case.
bool IsBuiltInGsArray(const std::string& upper_name) {
  return upper_name == "NULL_REF" || upper_name == "CAPT_EFF" || upper_name == "SB_REF";
}

} // namespace

// The glide-slope editor can change the array files, so the catalogues are read again after it. A
// localizer and a TACAN only get their dialog here, and a VOR gets nothing.
void ShowArrayEditor(QWidget& main) {
  SharedState& shared = Shared();
  ScenarioRecord& scenario = shared.udtScenario;
  if (IsLocalizerKind(scenario.NavaidType)) {
    TheNavaidEditors().ShowLocalizerPlacement();
  } else if (scenario.NavaidType == kNavaidGlideSlope) {
    // The hidden glide-slope placement dialog's one lasting effect: an unset array becomes
    // the first of the glide-slope catalogue.
    if (scenario.ArrayCode == 0)
      scenario.ArrayCode = 1;
    TheNavaidEditors().ShowArrayFileEditor(FieldText(main, ils_box::ArrayType));
    PanelOf(main).GetLELandLDU();
  } else if (scenario.NavaidType == kNavaidTacan) {
    TheNavaidEditors().ShowTacanArrayEditor();
  }
}

// The boxes are read first, so the editor opens on what has been typed. Afterwards the array code,
// its name, the capture effect, the element and the placement are refreshed in that order, as each
// name lookup relies on the code before it.
void EditArrayParams(QWidget& main) {
  platform::LetEventsRun();
  ParameterPanel& panel = PanelOf(main);
  int last = 0;
  panel.GetValues(last);
  ShowArrayEditor(main);
  SharedState& shared = Shared();
  ScenarioRecord& scenario = shared.udtScenario;
  // Keeps the refreshed array choice from starting an initialiser's defaults, which would
  // overwrite what the editor has just changed.
  shared.bytSuppressInit = 1;
  if (scenario.NavaidType == kNavaidTacan) {
    panel.GetLELandLDU();
    // The code is found by the name in the box, since a changed catalogue may have shifted the
    // entries. A name that is not listed gives 0, the unset code.
    scenario.ArrayCode =
        ConvertArrayToNumerical(shared, scenario.NavaidType, FieldText(main, tacan_box::ArrayType))
            .value_or(0);
  } else if (scenario.NavaidType != kNavaidVor) {
    panel.SetField(ils_box::ArrayType, TrimBlanks(panel.SetToggleBox(ils_box::ArrayType, 0)));
    const bool glide_slope = scenario.NavaidType == kNavaidGlideSlope;
    // A code outside the catalogue gives an empty name, which is then passed to the capture-effect
    // check.
    const std::string array_name =
        glide_slope
            ? CatalogueName(shared.strGsArrayList, shared.bytGsArrayCount, scenario.ArrayCode)
            : CatalogueName(shared.strLocArrayList, shared.bytLocArrayCount, scenario.ArrayCode);
    scenario.CaptureEffect = TheArrayClearance().CheckCaptureEffect(array_name);
    scenario.CourseElementName = TrimBlanks(panel.SetToggleBox(ils_box::ElementType, 0));
    panel.SetField(ils_box::ElementType, scenario.CourseElementName);
    ShowPlacement(panel, scenario);
  }
  shared.bytSuppressInit = 0;
}

void EditElementPattern(QWidget& main, const std::string& name) {
  TheNavaidEditors().ShowElementEditor(name);
  RelistElementsAfterEditor(PanelOf(main));
}

// A glide slope's name is put in upper case before the comparison, so the built-in elements are
// recognised however they were typed, and the editor receives the upper-case form. A VOR falls
// through without a dialog.
void EditElementParams(QWidget& main) {
  const uint8_t navaid = Shared().udtScenario.NavaidType;
  if (IsLocalizerKind(navaid) || navaid == kNavaidTacan) {
    EditElementPattern(main, FieldText(main, Box::Facility3)); // a localizer's or a TACAN's
  } else if (navaid == kNavaidGlideSlope) {
    // These two elements are computed by the program, not read from a pattern file.
    const std::string name = UpperCase1252(FieldText(main, ils_box::ElementType));
    if (name == "GRN-27" || name == "DIPOLE") {
      platform::ShowMessageBox("The element " + name + " cannot be modified. \r\n" +
                                   "It is an internally calculated element, not "
                                   "interpolated from a file.",
                               "Cannot Edit Element");
      return;
    }
    EditElementPattern(main, name);
  }
}

// Ctrl+E works for localizers only, although EditElementParams itself also handles glide slopes
// and TACANs. Other keys are ignored.
void LaunchByControlKey(QWidget& main, int key_ascii) {
  if (key_ascii == kCtrlA) {
    EditArrayParams(main);
  } else if (key_ascii == kCtrlE) {
    if (IsLocalizerKind(Shared().udtScenario.NavaidType))
      EditElementParams(main);
  } else if (key_ascii == kCtrlF) {
    TheFlightEditor().imgFlightType_Click();
  }
}

// Array code 1 is left without a proposal. Otherwise the boxes are read first, so that the width
// is worked out from the array position now shown.
void cmdCalcWidth_Click(QWidget& main) {
  SharedState& shared = Shared();
  if (shared.udtScenario.ArrayCode == 1)
    return;
  int last = 0;
  PanelOf(main).GetValues(last);
  const auto* lda = main.findChild<QLabel*>("lblLDA");
  // A missing label counts as no offset. isHidden asks about the label's own state rather than
  // whether its window is on screen.
  const bool offset = lda != nullptr && !lda->isHidden();
  const CourseWidthProposal proposal =
      ProposeCourseWidth(shared.udtScenario.CourseArrayX, PointCInDisplayUnit(shared.udtScenario),
                         offset, shared.udtRunSettings.bytDistUnits);
  double width_deg = proposal.width_deg;
  // Only a width below 3 or above 6 raises a question; one in between goes to the box as proposed.
  // The box is written whatever the answer, and AnsweredCourseWidth decides the number.
  if (proposal.question == CourseWidthQuestion::BelowThree)
    width_deg = AnsweredCourseWidth(
        proposal, platform::ShowYesNoMessageBox("Width is less than 3.00. Use 3.00 instead?", ""));
  else if (proposal.question == CourseWidthQuestion::AboveSix)
    width_deg = AnsweredCourseWidth(
        proposal, platform::ShowYesNoMessageBox("Width is more than 6.00. Use 6.00 instead?", ""));
  PanelOf(main).SetField(Box::CourseWidth, FormatWithPattern(width_deg, "#0.00"));
}

// Asks only for a glide slope with one of the three built-in arrays and with both the setback and
// the offset filled in.
void PromptMoveGSAntennas(QWidget& main) {
  if (Shared().udtScenario.NavaidType != kNavaidGlideSlope ||
      FieldText(main, ils_box::AntennaSetback).empty() ||
      FieldText(main, ils_box::MainOffset).empty() ||
      !IsBuiltInGsArray(UpperCase1252(FieldText(main, ils_box::ArrayType))))
    return;
  AskToMoveGSAntennas(main);
}

// The mailbox caption carries data both ways: it names the message before UpdateMessage and holds
// the answer once the modal form closes. The answer has to be read before the caption is used
// again, and anything but Y ends here.
void AskToMoveGSAntennas(QWidget& main) {
  Mailbox& mailbox = MainMailbox();
  mailbox.lblTemp.SetCaption("25");
  MessageForm().UpdateMessage();
  // A form still open from an earlier message is hidden first, so that it can be shown again as
  // modal.
  if (MessageForm().isVisible())
    MessageForm().hide();
  ShowMessageModal();
  if (mailbox.lblTemp.Caption() != "Y")
    return;
  mailbox.lblTemp.SetCaption("MoveGSAntennas");
  EditArrayParams(main);
}

// Uses the same caption exchange, but reads no answer here and unloads the form afterwards.
void mnuUnits_Click(QWidget& /*main*/) {
  MainMailbox().lblTemp.SetCaption("4");
  MessageForm().UpdateMessage();
  ShowMessageModal();
  MessageForm().Unload();
}

void mnuOtherParams_Click(QWidget& main) {
  ParameterPanel& panel = PanelOf(main);
  // The dialog opens on the values the panel shows, typed but not yet read included.
  int last = 0;
  panel.GetValues(last);
  // Kept from before the dialog, because the dialog writes the new length into the same record and
  // the difference moves the clearance array.
  const double runway_before = Shared().udtScenario.RunwayLength;
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ShowOtherParameters();
  ShowRunwayLengthOfTheOptions(panel, runway_before);
  SetRefPointLabel(*TheScatterTable().Frame().lblScatRefPoint,
                   Shared().udtIterSettings.intScatRefBits);
  // Cleared a second time after the dialog, so that the redraw starts with the outlines marked as
  // not loaded.
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ThePlanView().DrawAllCloseUp();
}

namespace {

// Holds no state and only forwards. The handlers named like the free functions need the namespace
// qualifier, because an unqualified call would find the member itself and recurse without end.
class MainWindowLaunchers final : public PanelLaunchers {
public:
  void imgArrayType_Click(QWidget& main) override { EditArrayParams(main); }
  void imgElementType_Click(QWidget& main) override { EditElementParams(main); }
  void cmdCalcWidth_Click(QWidget& main) override { tessaly::cmdCalcWidth_Click(main); }
  void Form_KeyPress(QWidget& main, int key_ascii) override { LaunchByControlKey(main, key_ascii); }
  void mnuUnits_Click(QWidget& main) override { tessaly::mnuUnits_Click(main); }
  void mnuOtherParams_Click(QWidget& main) override { tessaly::mnuOtherParams_Click(main); }
};

} // namespace

// The object is created on the first call and lives until the program ends. Callers get a
// reference and must not delete it.
PanelLaunchers& MainWindowPanelLaunchers() {
  static MainWindowLaunchers launchers;
  return launchers;
}

} // namespace tessaly
