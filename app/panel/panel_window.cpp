#include "panel/panel_window.h"

#include <algorithm>
#include <exception>

#include <QAbstractButton>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "common/number_helpers.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "platform/message_box.h"
#include "platform/text_1252.h"
#include "scenario/files/new_scenario.h"
#include "panel/panel_catalogues.h"
#include "panel/panel_launchers.h"
#include "panel/panel_link.h"
#include "panel/panel_subsystem_hooks.h"
#include "panel/panel_typing.h"
#include "services/main_frame.h"
#include "services/quick_help.h"
#include "scenario/files/vor_flight_list.h"
#include "shell/frmMain.h"
#include "services/message_requests.h"
#include "panel/panel_neighbour_links.h"
#include "shell/subsystem_seams.h"

namespace tessaly {
namespace {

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

void ApplyToAction(QAction& action, const ControlChange& change) {
  if (change.visible)
    action.setVisible(*change.visible);
  if (change.enabled)
    action.setEnabled(*change.enabled);
  if (change.text)
    action.setText(platform::FromWindows1252(*change.text));
}

} // namespace

ParameterPanel::ParameterPanel(frmMain& main) : QObject(&main), main_(main) {
  setObjectName("ParameterPanel");
  ApplyPlan(PanelCreationPlan());
  PanelTypingOf(main_);
  connect(main_.lstPlotType, &QListWidget::itemChanged, this, [this] {
    if (!filling_list_)
      lstPlotType_Click();
  });
  connect(main_.Command2, &QAbstractButton::clicked, this, [this] { Command2_Click(); });
  connect(main_.Command3, &QAbstractButton::clicked, this, [this] { Command3_Click(); });
  // A new flight type lists the segments of that type.
  for (std::size_t i = 0; i < main_.optFlightTYpe.size(); ++i)
    connect(main_.optFlightTYpe[i], &QAbstractButton::clicked, this,
            [this, i] { optFlightTYpe_Click(static_cast<int>(i)); });
  for (int i : {1, 2})
    connect(main_.optUnits[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this,
            [this, i] { optUnits_Click(i); });
  ConnectTraceEvents();
  ConnectNewScenarioCommands(main_);

  PanelLink& link = Panel();
  link.MainScreenSetup = [this](uint8_t kind) { MainScreenSetup(kind); };
  link.FillVORFlightTypeList = [this](const std::string& name) { FillVORFlightTypeList(name); };
  link.SegmentTables = [this] { return tables_; };
  link.SegmentChoice = [this] {
    VorSegmentChoice choice;
    for (int i = 0; i < main_.lstPlotType->count(); ++i)
      choice.lstPlotTypeSelected.push_back(main_.lstPlotType->item(i)->checkState() == Qt::Checked);
    choice.bytEntrySegment = tables_.bytSegNumber;
    return choice;
  };
  link.optFlightTYpe = [this](int index) {
    return index >= 0 && index < 4 &&
           main_.optFlightTYpe[static_cast<std::size_t>(index)]->isChecked();
  };
  link.SetOptFlightTYpe = [this](int index, bool value) {
    if (index >= 0 && index < 4)
      main_.optFlightTYpe[static_cast<std::size_t>(index)]->setChecked(value);
  };
  link.optUnits = [this](int index) {
    return (index == 1 || index == 2) &&
           main_.optUnits[static_cast<std::size_t>(index)]->isChecked();
  };
  link.SetOptUnits = [this](int index, bool value) {
    if (index == 1 || index == 2)
      main_.optUnits[static_cast<std::size_t>(index)]->setChecked(value);
  };
  link.InitLocalizer = [this](uint8_t starting, uint8_t preserve) {
    InitLocalizer(starting, preserve);
  };
  link.InitGlideslope = [this](uint8_t preserve) { InitGlideslope(preserve); };
  link.InitVOR = [this](uint8_t preserve) { InitVOR(preserve); };
  link.InitTACAN = [this] { InitTACAN(); };
  link.InitILS3 = [this](uint8_t kind) { InitILS3(kind); };
  link.InitLevelRunFlight = [this] { InitLevelRunFlight(); };
  link.InitOrbitFlight = [this](uint8_t arc) { InitOrbitFlight(arc); };
  link.ShowFacilityValues = [this](uint8_t skip, uint8_t preserve) {
    ShowFacilityValues(skip, preserve);
  };
  link.ShowTraceLegends = [this] { ShowTraceLegends(); };
  link.ResetFlightInitState = [this] { ResetFlightInitState(); };
  link.GetValues = [this](int flag) { GetValues(flag); };
}

ParameterPanel::~ParameterPanel() {
  PanelLink& link = Panel();
  link.MainScreenSetup = nullptr;
  link.FillVORFlightTypeList = nullptr;
  link.SegmentTables = nullptr;
  link.SegmentChoice = nullptr;
  link.optFlightTYpe = nullptr;
  link.SetOptFlightTYpe = nullptr;
  link.optUnits = nullptr;
  link.SetOptUnits = nullptr;
  link.InitLocalizer = nullptr;
  link.GetValues = nullptr;
  link.InitGlideslope = nullptr;
  link.InitVOR = nullptr;
  link.InitTACAN = nullptr;
  link.InitILS3 = nullptr;
  link.InitLevelRunFlight = nullptr;
  link.InitOrbitFlight = nullptr;
  link.ShowFacilityValues = nullptr;
  link.ShowTraceLegends = nullptr;
  link.ResetFlightInitState = nullptr;
}

std::string ParameterPanel::FieldText(int index) const {
  return platform::ToWindows1252(main_.txtInData.at(static_cast<std::size_t>(index))->text());
}

void ParameterPanel::SetField(int index, const std::string& text) {
  main_.txtInData.at(static_cast<std::size_t>(index))->setText(platform::FromWindows1252(text));
}

void ParameterPanel::EnableField(int index, bool enabled) {
  const auto i = static_cast<std::size_t>(index);
  main_.txtInData.at(i)->setEnabled(enabled);
  if (main_.imgDropList.at(i) != nullptr)
    main_.imgDropList[i]->setEnabled(enabled);
}

void ParameterPanel::ShowCheck(int trace, bool shown) {
  if (auto* check = main_.findChild<QLabel*>(QString("imgCheck(%1)").arg(trace)))
    check->setVisible(shown);
}

bool ParameterPanel::CheckShown(int trace) const {
  const auto* check = main_.findChild<QLabel*>(QString("imgCheck(%1)").arg(trace));
  return check != nullptr && !check->isHidden();
}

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
    if (change.colour)
      widget->setStyleSheet(QString("color: #%1;").arg(*change.colour, 6, 16, QChar('0')));
    if (change.enabled) {
      widget->setEnabled(*change.enabled);
      // A field's arrow offers choices exactly while the field can be edited.
      if (auto* field = qobject_cast<QLineEdit*>(widget)) {
        const auto index = static_cast<std::size_t>(
            std::find(main_.txtInData.begin(), main_.txtInData.end(), field) -
            main_.txtInData.begin());
        if (index < main_.imgDropList.size() && main_.imgDropList[index] != nullptr)
          main_.imgDropList[index]->setEnabled(*change.enabled);
      }
    }
    if (change.visible)
      widget->setVisible(*change.visible);
  }
}

void ParameterPanel::MainScreenSetup(uint8_t bytFlag) {
  ApplyPlan(MainScreenSetupPlan(bytFlag, Shared()));
}

void ParameterPanel::EnablePlotParms() { ApplyPlan(EnablePlotParmsPlan(Shared())); }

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

uint8_t ParameterPanel::ChosenFlightType() const {
  for (std::size_t i = 0; i < 3; ++i)
    if (main_.optFlightTYpe[i]->isChecked())
      return static_cast<uint8_t>(i + 1);
  return 4;
}

void ParameterPanel::FillVORFlightTypeList(const std::string& strFilename) {
  QListWidget& list = *main_.lstPlotType;
  std::vector<bool> was_checked;
  for (int i = 0; i < list.count(); ++i)
    was_checked.push_back(list.item(i)->checkState() == Qt::Checked);

  const VorFlightFill fill = FillVorFlightList(Shared(), strFilename, ChosenFlightType(), tables_);
  if (fill.result != VorFlightFillResult::Unchanged) {
    filling_list_ = true;
    list.clear();
    if (fill.result == VorFlightFillResult::Filled) {
      for (std::size_t i = 0; i < fill.entries.size(); ++i) {
        auto* item = new QListWidgetItem(platform::FromWindows1252(fill.entries[i]), &list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // Check marks stay with the list positions.
        item->setCheckState(i < was_checked.size() && was_checked[i] ? Qt::Checked : Qt::Unchecked);
      }
    }
    filling_list_ = false;
  }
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

void ParameterPanel::ShowTacanFlightMissing() {
  MessageForm().Edit([](MessageDialogState& dialog) {
    HideAllButtons(dialog);
    dialog.cmdOKMid.visible = true;
    dialog.lblmessage = {"", "Error in TACAN Data File", "No Flight Found"};
  });
  ShowMessageModal();
}

uint8_t ParameterPanel::CountSelectedSegments() const {
  int count = 0;
  for (int i = 0; i < main_.lstPlotType->count(); ++i)
    if (main_.lstPlotType->item(i)->checkState() == Qt::Checked)
      ++count;
  return static_cast<uint8_t>(std::min(count, 255));
}

void ParameterPanel::lstPlotType_Click() {
  Shared().udtRunSettings.bytScaleUpdate |= 1;
  selected_segments_ = CountSelectedSegments();
  Shared().udtSession.bytScenarioChanged = 1;
}

void ParameterPanel::Command2_Click() { FillVORFlightTypeList(""); }

void ParameterPanel::Command3_Click() {
  PlotSettings& plot = Shared().udtPlotSettings;
  const int current = plot.bytCurTrace;
  if (current < 1 || current > 4)
    return;
  for (TraceDoubles* values :
       {&plot.dblTraceCrsWidth, &plot.dblTraceCrsModBal, &plot.dblTraceCrsSBOPhase,
        &plot.dblTraceClrWidth, &plot.dblTraceClrModBal, &plot.dblTraceClrSBOPhase,
        &plot.dblTraceClrCrsSep, &plot.dblTraceCaptureAng})
    for (int trace = 1; trace <= 4; ++trace)
      if (trace != current)
        (*values)[trace] = (*values)[current];
  main_.optTrace[static_cast<std::size_t>(current)]->setFocus();
}

ParameterPanel& PanelOf(frmMain& main) {
  if (auto* panel = main.findChild<ParameterPanel*>("ParameterPanel", Qt::FindDirectChildrenOnly))
    return *panel;
  return *new ParameterPanel(main);
}

void InstallParameterPanel() {
  InstallQuickHelp();
  Seams().ParameterPanel = [](frmMain& main, PanelStep step) {
    ParameterPanel& panel = PanelOf(main);
    SharedState& shared = Shared();
    switch (step) {
    case PanelStep::GetLELandLDU:
      panel.GetLELandLDU();
      break;
    case PanelStep::InitILS3:
      panel.InitILS3(shared.udtScenario.NavaidType);
      break;
    case PanelStep::SetToggleBoxes:
      for (int field : {0, 1, 9, 10, 13, 11, 12})
        panel.SetField(field, TrimBlanks(panel.SetToggleBox(field, 0)));
      break;
    case PanelStep::InitVORAndLocalizer:
      panel.InitVOR(0);
      panel.InitLocalizer(1, 0);
      break;
    case PanelStep::CheckCaptureEffect:
      // The start-up runs this step while bytPanelFill is 1: the array's clearance values
      // become the traces'.
      shared.udtScenario.CaptureEffect = CheckCaptureEffectHook(main, shared.udtScenario.ArrayName);
      panel.UpdateUseCrsClrField(shared.udtScenario.CaptureEffect);
      break;
    case PanelStep::ShowFacilityValues:
      panel.ShowFacilityValues(1, 0);
      break;
    case PanelStep::ResetScenario:
      ResetScenario(main);
      break;
    case PanelStep::WriteDefaultGSArrayFiles:
      WriteDefaultGSArrayFilesShown(TheMainFrame().ProgramFolder());
      break;
    case PanelStep::PromptMoveGSAntennas:
      PromptMoveGSAntennas(main);
      break;
    case PanelStep::GetValues: {
      int last = 0;
      panel.GetValues(last);
      break;
    }
    default:
      break;
    }
  };
  PanelNeighbours().Command7_Click = [](frmMain& main) { NewGlideSlopeClick(main, 0, 1); };
  PanelNeighbours().optTrace_Click = [](frmMain& main, int trace) {
    PanelOf(main).optTrace_Click(trace);
  };
}

} // namespace tessaly
