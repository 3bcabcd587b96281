/*
 * Runs the parameter panel of the main window: it applies layout plans to the controls by name,
 * fills the list of flight segments and answers the panel's buttons. PanelOf makes the panel on
 * first request as a child of the window, and other code reaches it through the PanelLink from
 * MainWindowPanel. That link forwards to the panel or works directly on the window's fields.
 * Scenario and settings live in Shared(), and texts are converted between Windows-1252 and QString
 * at this border. Filling the list from code must not count as a user's change, which is what
 * filling_list_ guards.
 */
#include "panel/panel_window.h"

#include <algorithm>
#include <exception>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QToolButton>

#include "common/number_helpers.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "panel/choice_list.h"
#include "panel/panel_catalogues.h"
#include "panel/panel_frame.h"
#include "panel/panel_launchers.h"
#include "panel/panel_typing.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "scatterers/scat_grid.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/choice_texts.h"
#include "scenario/files/new_scenario_commands.h"
#include "scenario/files/vor_flight_list.h"
#include "services/main_frame.h"
#include "services/message_requests.h"
#include "services/quick_help.h"

namespace tessaly {
namespace {

// QWidget has no common way to set a text, so the known kinds are tried in turn; a group box takes
// it as its title. Any other kind of widget is left as it is.
void SetControlText(QWidget& widget, const QString& text) {
  if (auto* box = qobject_cast<QLineEdit*>(&widget))
    box->setText(text);
  else if (auto* label = qobject_cast<QLabel*>(&widget))
    label->setText(text);
  else if (auto* button = qobject_cast<QAbstractButton*>(&widget))
    button->setText(text);
  else if (auto* frame = qobject_cast<QGroupBox*>(&widget))
    frame->setTitle(text);
}

// Only the parts the change holds a value for are applied. A colour is passed over, since an
// action has no style sheet.
void ApplyToAction(QAction& action, const ControlChange& change) {
  if (change.visible)
    action.setVisible(*change.visible);
  if (change.enabled)
    action.setEnabled(*change.enabled);
  if (change.text)
    action.setText(platform::FromWindows1252(*change.text));
}

} // namespace

// The plan is applied before the signals are connected, so setting up the controls does not run
// the click handlers connected here.
ParameterPanel::ParameterPanel(QWidget& main) : QObject(&main), main_(main) {
  // PanelOf finds the panel by this name. It is set first so that a PanelOf call during the rest
  // of the construction finds this panel and does not make a second one.
  setObjectName("ParameterPanel");
  ApplyPlan(PanelCreationPlan());
  PanelTypingOf(main_);
  // itemChanged also fires when code sets a check mark, so the handler must stay out while the
  // list is being filled.
  connect(MainPanelFrame().lstPlotType, &QListWidget::itemChanged, this, [this] {
    if (!filling_list_)
      lstPlotType_Click();
  });
  connect(MainPanelFrame().Command2, &QAbstractButton::clicked, this, [this] { Command2_Click(); });
  connect(MainPanelFrame().Command3, &QAbstractButton::clicked, this, [this] { Command3_Click(); });
  // "GS": a new glide-slope scenario that keeps the scatterers.
  connect(MainPanelFrame().Command7, &QAbstractButton::clicked, this,
          [] { TheNewScenario().NewGlideSlope(0, 1); });
  // A new flight type lists the segments of that type.
  for (std::size_t i = 0; i < MainPanelFrame().optFlightTYpe.size(); ++i)
    connect(MainPanelFrame().optFlightTYpe[i], &QAbstractButton::clicked, this,
            [this, i] { optFlightTYpe_Click(static_cast<int>(i)); });
  // Only options 1 and 2 are in use; the link's UnitsOption and SetUnitsOption keep to the same
  // two.
  for (int i : {1, 2})
    connect(MainPanelFrame().optUnits[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
            [this, i] { optUnits_Click(i); });
  ConnectTraceEvents();
}

ParameterPanel::~ParameterPanel() = default;

// at() throws for a box outside the field array where [] would read past its end.
QLineEdit& ParameterPanel::Field(Box box) const {
  return *MainPanelFrame().txtInData.at(static_cast<std::size_t>(Index(box)));
}

// May be null, as not every field has a choice list; callers must test it.
QToolButton* ParameterPanel::DropArrow(Box box) const {
  return MainPanelFrame().imgDropList.at(static_cast<std::size_t>(Index(box)));
}

std::string ParameterPanel::FieldText(Box box) const {
  return platform::ToWindows1252(Field(box).text());
}

void ParameterPanel::SetField(Box box, const std::string& text) {
  Field(box).setText(platform::FromWindows1252(text));
}

// Field and arrow go together, so that a disabled field cannot be changed through its list.
void ParameterPanel::EnableField(Box box, bool enabled) {
  Field(box).setEnabled(enabled);
  if (QToolButton* arrow = DropArrow(box))
    arrow->setEnabled(enabled);
}

void ParameterPanel::ShowCheck(int trace, bool shown) {
  if (auto* check = main_.findChild<QLabel*>(QString("imgCheck(%1)").arg(trace)))
    check->setVisible(shown);
}

// isHidden gives the mark's own state. isVisible would also be false whenever the window around it
// is not on screen.
bool ParameterPanel::CheckShown(int trace) const {
  const auto* check = main_.findChild<QLabel*>(QString("imgCheck(%1)").arg(trace));
  return check != nullptr && !check->isHidden();
}

// Changes are applied in plan order, so a later entry for the same control wins, and a property
// without a value stays as it was. Names are looked up among the widgets first, then among the
// menu actions; one found in neither is skipped.
void ParameterPanel::ApplyPlan(const LayoutPlan& plan) {
  for (const ControlChange& change : plan) {
    const QString name = QString::fromStdString(change.name);
    QWidget* widget = main_.findChild<QWidget*>(name);
    if (widget == nullptr) {
      // Menu entries of other subsystems join the window with them.
      if (QAction* action = main_.findChild<QAction*>(name))
        ApplyToAction(*action, change);
      continue;
    }
    if (change.text)
      SetControlText(*widget, platform::FromWindows1252(*change.text));
    // Padded to six hex digits because a style sheet needs them: 0xFF becomes "#0000ff", while a
    // bare "#ff" is no colour. The call replaces the widget's whole style sheet.
    if (change.colour)
      widget->setStyleSheet(QString("color: #%1;").arg(*change.colour, 6, 16, QChar('0')));
    if (change.enabled) {
      widget->setEnabled(*change.enabled);
      // A field's arrow offers choices exactly while the field can be edited.
      if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        // The field's place in txtInData is also the place of its arrow. For a line edit that is
        // not a panel field, std::find ends at the array's size.
        const auto index = static_cast<std::size_t>(
            std::find(MainPanelFrame().txtInData.begin(), MainPanelFrame().txtInData.end(), field) -
            MainPanelFrame().txtInData.begin());
        if (index < MainPanelFrame().imgDropList.size() &&
            MainPanelFrame().imgDropList[index] != nullptr)
          MainPanelFrame().imgDropList[index]->setEnabled(*change.enabled);
      }
    }
    if (change.visible)
      widget->setVisible(*change.visible);
  }
}

// The plan is applied in every case. The menu entries are left alone for flags above 3, and also
// while no main frame is installed to carry them.
void ParameterPanel::MainScreenSetup(uint8_t bytFlag) {
  ApplyPlan(MainScreenSetupPlan(bytFlag, Shared()));
  if (bytFlag > 3 || !TheMainFrame.Installed())
    return;
  // Switch to offers the other ILS kind of the scenario on screen: the entry of the kind shown
  // is greyed, and both are for any other kind (an offset localizer, a VOR, a TACAN).
  const uint8_t navaid = Shared().udtScenario.NavaidType;
  TheMainFrame().EnableCommand(MenuCommand::SwitchToGlideSlope, navaid == kNavaidLocalizer);
  TheMainFrame().EnableCommand(MenuCommand::SwitchToLocalizer, navaid == kNavaidGlideSlope);
}

// True means the switch may go ahead. The question appears only when there is something to lose:
// without a scatterer table, or with no entries in it, the answer is yes at once. Nothing is
// removed here; that is left to the caller.
bool ParameterPanel::MayEmptyScatterersFor(uint8_t new_kind) {
  if (!TheScatterTable.Installed())
    return true;
  const int count = CountGridScatterers(*TheScatterTable().Frame().grdSelect);
  if (count == 0)
    return true;
  const std::string to = CodeText(kNavaidKindTexts, new_kind);
  return platform::ShowYesNoMessageBox(
      "A " + to + " scenario starts with an empty scatterer table: the " + std::to_string(count) +
          " scatterer entries listed now would be removed.\n\n"
          "Switch to " +
          to + " and empty the table?",
      "Navaid Type");
}

void ParameterPanel::EnablePlotParms() { ApplyPlan(EnablePlotParmsPlan(Shared())); }

// Works for the kind now in the shared scenario, so NavaidType must be set before the call. There
// are three ways out: an exception is shown and the program goes on, no message means success, and
// a message is shown and closes the main window. After close() control still returns to the
// caller.
void ParameterPanel::GetLELandLDU() {
  SharedState& shared = Shared();
  std::optional<std::string> message;
  try {
    message = RebuildCatalogues(shared, shared.udtScenario.NavaidType,
                                TheMainFrame().ProgramFolder(), DecimalIsPoint());
  } catch (const std::exception& failure) {
    platform::ShowMessageBox("'" + std::string(failure.what()) + "' in GetLELandLDU", "");
    return;
  }
  if (!message)
    return;
  // Without its array and element files no scenario can be set up: the program ends,
  // but through the window's ordinary close, so the recent files and settings are kept.
  platform::ShowMessageBox(*message, "");
  main_.close();
}

// The options count from 0 and the types from 1, so option 0 is type 1. The fourth option is not
// looked at: type 4 is also the answer when none is checked.
uint8_t ParameterPanel::ChosenFlightType() const {
  for (std::size_t i = 0; i < 3; ++i)
    if (MainPanelFrame().optFlightTYpe[i]->isChecked())
      return static_cast<uint8_t>(i + 1);
  return 4;
}

// The check marks are noted first, because clearing the list loses them. FillVorFlightList then
// fills tables_ and says what to do with the list: Unchanged leaves it alone, Filled writes it
// anew, and any other result leaves it empty. Messages come last, when the list is complete again.
void ParameterPanel::FillVORFlightTypeList(const std::string& strFilename) {
  QListWidget& list = *MainPanelFrame().lstPlotType;
  std::vector<bool> was_checked;
  for (int i = 0; i < list.count(); ++i)
    was_checked.push_back(list.item(i)->checkState() == Qt::Checked);

  // A scenario file holds only the segments that were checked when it was saved, so while
  // one is opened the list shows its flight checked, under the type of its first segment;
  // the list and option of the scenario before have no say in it.
  const bool opening = Shared().udtSession.bytFileBeingOpened == 1;
  const VorFlightFill fill = FillVorFlightList(
      Shared(), strFilename, opening ? kFirstSegmentsType : ChosenFlightType(), tables_);
  if (opening && fill.result == VorFlightFillResult::Filled && fill.listed_type != 0)
    ShowFlightType(fill.listed_type);
  if (fill.result != VorFlightFillResult::Unchanged) {
    // Setting a check mark emits itemChanged. Without this flag every row filled in would run
    // lstPlotType_Click and mark the scenario as changed.
    filling_list_ = true;
    list.clear();
    if (fill.result == VorFlightFillResult::Filled) {
      for (std::size_t i = 0; i < fill.entries.size(); ++i) {
        // Giving the list as parent appends the item and hands it over, so list.clear() deletes it
        // later.
        auto* item = new QListWidgetItem(platform::FromWindows1252(fill.entries[i]), &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Within one scenario check marks stay with the list positions.
        const bool checked = opening || (i < was_checked.size() && was_checked[i]);
        // For example, marks on rows 0 and 2 before the fill are back on rows 0 and 2 after it,
        // whatever segments now stand there; rows beyond the old length start unchecked.
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
      }
    }
    filling_list_ = false;
  }
  // The list is already empty at this point, and the other messages are skipped.
  if (fill.result == VorFlightFillResult::TacanFlightMissing) {
    ShowTacanFlightMissing();
    return;
  }
  if (fill.left_out > 0)
    platform::ShowMessageBox("The list holds the first " + std::to_string(VorSegmentTables::kRows) +
                                 " segments of this type; " + std::to_string(fill.left_out) +
                                 " more were left out.",
                             "");
  if (!fill.error.empty())
    platform::ShowMessageBox(fill.error, "");
}

// Types 1 to 4 stand for options 0 to 3. A type of 0 would give an index far beyond the array, and
// at() would throw, so callers must rule it out first.
void ParameterPanel::ShowFlightType(uint8_t segment_type) {
  // Set, not clicked: the option's click would refill the list.
  MainPanelFrame().optFlightTYpe.at(static_cast<std::size_t>(segment_type - 1))->setChecked(true);
}

// The dialog's state is set before it is shown. All buttons are hidden first so that none from an
// earlier message stays beside the middle OK.
void ParameterPanel::ShowTacanFlightMissing() {
  MessageForm().Edit([](MessageDialogState& dialog) {
    HideAllButtons(dialog);
    dialog.cmdOKMid.visible = true;
    dialog.lblmessage = {"", "Error in TACAN Data File", "No Flight Found"};
  });
  ShowMessageModal();
}

// Capped before the conversion to a byte: 300 checked rows would otherwise wrap round to 44.
uint8_t ParameterPanel::CountSelectedSegments() const {
  int count = 0;
  for (int i = 0; i < MainPanelFrame().lstPlotType->count(); ++i)
    if (MainPanelFrame().lstPlotType->item(i)->checkState() == Qt::Checked)
      ++count;
  return static_cast<uint8_t>(std::min(count, 255));
}

// Runs when the user ticks or unticks a row. The count is taken afresh from the list, so it needs
// no knowledge of which way the row changed. Only the lowest bit of bytScaleUpdate is set; the
// others keep their state.
void ParameterPanel::lstPlotType_Click() {
  Shared().udtRunSettings.bytScaleUpdate |= 1;
  selected_segments_ = CountSelectedSegments();
  Shared().udtSession.bytScenarioChanged = 1;
}

void ParameterPanel::Command2_Click() { FillVORFlightTypeList(""); }

// Copies the current trace's course, clearance and capture values to the other three traces: with
// trace 2 current, traces 1, 3 and 4 take over its numbers.
void ParameterPanel::Command3_Click() {
  PlotSettings& plot = Shared().udtPlotSettings;
  const int current = plot.bytCurTrace;
  // The number is used as an index below, and the traces count from 1, so anything outside 1 to 4
  // ends here.
  if (current < 1 || current > 4)
    return;
  for (TraceDoubles* values :
       {&plot.dblTraceCrsWidth, &plot.dblTraceCrsModBal, &plot.dblTraceCrsSBOPhase,
        &plot.dblTraceClrWidth, &plot.dblTraceClrModBal, &plot.dblTraceClrSBOPhase,
        &plot.dblTraceClrCrsSep, &plot.dblTraceCaptureAng})
    for (int trace = 1; trace <= 4; ++trace)
      if (trace != current)
        (*values)[trace] = (*values)[current];
  MainPanelFrame().optTrace[static_cast<std::size_t>(current)]->setFocus();
}

void ParameterPanel::ShowStartupChoices() {
  for (Box box : {Box::NavaidType, Box::Frequency, Box::FlightType, Box::Approach,
                  Box::FieldCalculation, Box::DistanceUnits, Box::VelocityUnits})
    SetField(box, TrimBlanks(SetToggleBox(box, 0)));
}

// The result is stored in the scenario and the same value drives the field, so the two agree after
// the call.
void ParameterPanel::CheckCaptureEffect() {
  ScenarioRecord& scenario = Shared().udtScenario;
  scenario.CaptureEffect = TheArrayClearance().CheckCaptureEffect(scenario.ArrayName);
  UpdateUseCrsClrField(scenario.CaptureEffect);
}

namespace {

// The panel of the main window the program shows, made when it is first asked for.
class MainWindowPanelLink : public PanelLink {
public:
  // Asking for the panel is enough: if there is none yet, its constructor applies the creation
  // plan to the boxes.
  void PrepareBoxes() override { Panel(); }
  // The panel's GetValues takes its flag by reference and may change it; through the link the
  // caller passes a value and does not see that change.
  void GetValues(int flag) override {
    int last = flag;
    Panel().GetValues(last);
  }
  void InitLocalizer(uint8_t starting, uint8_t preserve_values) override {
    Panel().InitLocalizer(starting, preserve_values);
  }
  void InitGlideslope(uint8_t preserve_values) override { Panel().InitGlideslope(preserve_values); }
  void InitVOR(uint8_t preserve_values) override { Panel().InitVOR(preserve_values); }
  void InitTACAN() override { Panel().InitTACAN(); }
  void InitILS3(uint8_t navaid_type) override { Panel().InitILS3(navaid_type); }
  void InitLevelRunFlight() override { Panel().InitLevelRunFlight(); }
  void InitOrbitFlight(uint8_t arc) override { Panel().InitOrbitFlight(arc); }
  void MainScreenSetup(uint8_t navaid_kind) override { Panel().MainScreenSetup(navaid_kind); }
  void ShowFacilityValues(uint8_t skip_navaid, uint8_t preserve_values) override {
    Panel().ShowFacilityValues(skip_navaid, preserve_values);
  }
  void ShowTraceValues() override { Panel().ShowTraceValues(); }
  void FillVORFlightTypeList(const std::string& flight_file) override {
    Panel().FillVORFlightTypeList(flight_file);
  }
  void ShowTraceLegends() override { Panel().ShowTraceLegends(); }
  void ResetFlightInitState() override { Panel().ResetFlightInitState(); }
  void GetLELandLDU() override { Panel().GetLELandLDU(); }
  void ShowStartupChoices() override { Panel().ShowStartupChoices(); }
  void CheckCaptureEffect() override { Panel().CheckCaptureEffect(); }
  void PromptMoveGSAntennas() override { tessaly::PromptMoveGSAntennas(Main()); }
  // The boxes are the window's from its start; reading or writing one prepares nothing.
  std::string FieldText(Box box) const override {
    return platform::ToWindows1252(BoxField(box).text());
  }
  void SetField(Box box, const std::string& text) override {
    BoxField(box).setText(platform::FromWindows1252(text));
  }
  // Keeps field and arrow together as the panel's own EnableField does, but without making a
  // panel.
  void EnableField(Box box, bool enabled) override {
    BoxField(box).setEnabled(enabled);
    if (QToolButton* arrow = MainPanelFrame().imgDropList.at(static_cast<std::size_t>(Index(box))))
      arrow->setEnabled(enabled);
  }
  bool FieldEnabled(Box box) const override { return BoxField(box).isEnabled(); }
  // Only looks for a panel and never makes one; before there is one, nothing can be filling and
  // the answer is false.
  bool Filling() const override {
    const ParameterPanel* panel = ExistingPanel();
    return panel != nullptr && panel->Filling();
  }
  void SetFilling(bool filling) override { Panel().SetFilling(filling); }
  void ShowCalcWidth(bool shown) override { MainPanelFrame().cmdCalcWidth->setVisible(shown); }
  // Gives the frame's top left corner in screen coordinates, or a default point when the window
  // has no such frame.
  ScreenPoint FacilityFrameCorner() const override {
    const auto* facility = Main().findChild<QGroupBox*>("fraFacility");
    if (facility == nullptr)
      return {};
    const QPoint corner = facility->mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y()};
  }
  void ShowTraceFrame(bool shown) override {
    if (auto* traces = Main().findChild<QGroupBox*>("fraDefineTraces"))
      traces->setVisible(shown);
  }
  bool OffsetLabelShown() const override {
    const auto* lda = Main().findChild<QLabel*>("lblLDA");
    return lda != nullptr && !lda->isHidden();
  }
  void ShowOffsetLabel(bool shown) override {
    if (auto* lda = Main().findChild<QLabel*>("lblLDA"))
      lda->setVisible(shown);
  }
  void ShowTraceCheck(int trace, bool shown) override {
    if (auto* check = Main().findChild<QLabel*>(QString("imgCheck(%1)").arg(trace)))
      check->setVisible(shown);
  }
  void HideChoiceList() override { tessaly::HideChoiceList(Main()); }
  ScreenPoint FieldScreenCorner(Box box) const override {
    const QPoint corner = BoxField(box).mapToGlobal(QPoint(0, 0));
    return {corner.x(), corner.y()};
  }
  // An index outside 0 to 3 answers false instead of failing.
  bool IterateChecked(int index) const override {
    return index >= 0 && index < 4 &&
           MainPanelFrame().chkIterate[static_cast<std::size_t>(index)]->isChecked();
  }
  // Sends the check box a Tab key press, so the box handles it as it would the user's key.
  // sendEvent returns only after it has been handled.
  void IterateBoxEnter(int index) override {
    if (index < 0 || index >= 4)
      return;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(MainPanelFrame().chkIterate[static_cast<std::size_t>(index)], &tab);
  }
  // Reads the highlighted rows, not the ticked ones; the ticks are what SegmentChoice reports.
  std::vector<std::string> SelectedSegmentTexts() const override {
    const QListWidget& list = *MainPanelFrame().lstPlotType;
    std::vector<std::string> texts;
    for (int row = 0; row < list.count(); ++row)
      if (list.item(row)->isSelected())
        texts.push_back(platform::ToWindows1252(list.item(row)->text()));
    return texts;
  }
  // Makes sure at least one segment is ticked. An existing tick leaves the list untouched, and
  // false comes back only for an empty list.
  bool TickFirstSegmentIfNone() override {
    QListWidget& list = *MainPanelFrame().lstPlotType;
    for (int row = 0; row < list.count(); ++row)
      if (list.item(row)->checkState() == Qt::Checked)
        return true;
    if (list.count() == 0)
      return false;
    // Ticked for the user, not by him: the scenario does not count as changed.
    const QSignalBlocker quiet(&list);
    // With the list's signals blocked, lstPlotType_Click does not run. The list's model is not
    // blocked, so the tick still appears on screen. The row is also highlighted, since
    // SelectedSegmentTexts goes by that.
    list.item(0)->setCheckState(Qt::Checked);
    list.item(0)->setSelected(true);
    return true;
  }
  // One flag per row in list order, so a position here is the row number in the list; despite the
  // member's name, it tells the tick and not the highlight.
  VorSegmentChoice SegmentChoice() const override {
    const QListWidget& list = *MainPanelFrame().lstPlotType;
    VorSegmentChoice choice;
    for (int i = 0; i < list.count(); ++i)
      choice.lstPlotTypeSelected.push_back(list.item(i)->checkState() == Qt::Checked);
    choice.bytEntrySegment = Panel().SegmentTables().bytSegNumber;
    return choice;
  }
  // Hands out a copy, so a later refill of the list does not change what the caller holds.
  VorSegmentTables SegmentTables() const override { return Panel().SegmentTables(); }
  bool FlightTypeOption(int index) const override {
    return index >= 0 && index < 4 &&
           MainPanelFrame().optFlightTYpe[static_cast<std::size_t>(index)]->isChecked();
  }
  // setChecked does not emit clicked, so the segment list is not refilled as it is after a user's
  // click.
  void SetFlightTypeOption(int index, bool value) override {
    if (index >= 0 && index < 4)
      MainPanelFrame().optFlightTYpe[static_cast<std::size_t>(index)]->setChecked(value);
  }
  bool UnitsOption(int index) const override {
    return (index == 1 || index == 2) &&
           MainPanelFrame().optUnits[static_cast<std::size_t>(index)]->isChecked();
  }
  void SetUnitsOption(int index, bool value) override {
    if (index == 1 || index == 2)
      MainPanelFrame().optUnits[static_cast<std::size_t>(index)]->setChecked(value);
  }

private:
  // The window is asked for on each call and not kept, so every member that needs it requires an
  // installed main frame.
  static QWidget& Main() { return TheMainFrame().Window(); }
  static ParameterPanel& Panel() { return PanelOf(Main()); }
  static const ParameterPanel* ExistingPanel() {
    return Main().findChild<ParameterPanel*>("ParameterPanel", Qt::FindDirectChildrenOnly);
  }
  static QLineEdit& BoxField(Box box) {
    return *MainPanelFrame().txtInData.at(static_cast<std::size_t>(Index(box)));
  }
};

} // namespace

// One panel per window: it is looked up by name among the window's direct children and made only
// when missing. The window is its parent and deletes it, so callers must not.
ParameterPanel& PanelOf(QWidget& main) {
  if (auto* panel = main.findChild<ParameterPanel*>("ParameterPanel", Qt::FindDirectChildrenOnly))
    return *panel;
  return *new ParameterPanel(main);
}

// Made at the first call and kept until the program ends. The link stores no window or panel, so
// it stays usable when one main window is destroyed and another takes its place.
PanelLink& MainWindowPanel() {
  static MainWindowPanelLink panel;
  return panel;
}

} // namespace tessaly
