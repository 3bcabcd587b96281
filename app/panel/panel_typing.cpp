#include "panel/panel_typing.h"

#include <algorithm>
#include <vector>

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "navaid/loc_placement.h"
#include "panel/panel_frame.h"
#include "panel/panel_launchers.h"
#include "panel/panel_space_commands.h"
#include "panel/panel_typing_rules.h"
#include "panel/panel_window.h"
#include "platform/message_box.h"
#include "platform/send_keys.h"
#include "platform/text_1252.h"
#include "platform/virtual_key.h"
#include "scenario/files/array_clearance.h"
#include "services/quick_help.h"
#include "views/plan_view_area.h"
#include "views/plan_view_frame.h"

namespace tessaly {
namespace {

constexpr int kFieldCount = kBoxCount;
constexpr int kRotationField = Index(ils_box::ArrayRotation);
constexpr int kRunwayField = Index(ils_box::RunwayLength);
constexpr int kArrayField = Index(Box::Facility2); // the array of every kind

bool IsLegend(int index) { return index >= Index(Box::Legend1) && index <= Index(Box::Legend4); }

bool IsUnitKey(int qt_key) {
  return qt_key == Qt::Key_F || qt_key == Qt::Key_M || qt_key == Qt::Key_N;
}

// Leaving through a dialog or a popup of the window is no move to another field.
bool IsFieldMove(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

uint8_t Navaid() { return Shared().udtScenario.NavaidType; }

void MarkScenarioChanged() { Shared().udtSession.bytScenarioChanged = 1; }

// Two texts of a field hold the same entry: equal once trimmed, or one number written two ways
// ("0.0" and "0.00"), as a field accepted without a change is formatted again.
bool SameEntry(const std::string& a, const std::string& b) {
  const std::string left = TrimBlanks(a);
  const std::string right = TrimBlanks(b);
  if (left == right)
    return true;
  const std::optional<double> left_value = LocaleValue(left);
  const std::optional<double> right_value = LocaleValue(right);
  return left_value && right_value && *left_value == *right_value;
}

bool SameEntries(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameEntry);
}

} // namespace

std::optional<double> LocaleValue(const std::string& text) {
  try {
    return ReadLocaleNumber(text);
  } catch (const RunTimeError&) {
    return std::nullopt;
  }
}

PanelTyping::PanelTyping(QWidget& main) : QObject(&main), main_(main) {
  setObjectName("PanelTyping");
  for (int i = 0; i < kFieldCount; ++i) {
    QLineEdit* field = MainPanelFrame().txtInData[static_cast<std::size_t>(i)];
    field->installEventFilter(this);
    field->setMouseTracking(true);
    // The program's own writers of the array field set the capture effect themselves;
    // checking again on their writes would report a missing array file twice.
    connect(field, &QLineEdit::textEdited, this, [this, i] {
      MarkScenarioChanged();
      txtInData_Change(i);
    });
  }
  // The fields' place in the tab order; other controls stand between some of them.
  QWidget* previous = nullptr;
  auto chain = [&](Box from, Box to) {
    for (int i = Index(from); i <= Index(to); ++i) {
      QWidget* field = MainPanelFrame().txtInData[static_cast<std::size_t>(i)];
      if (previous != nullptr)
        QWidget::setTabOrder(previous, field);
      previous = field;
    }
  };
  chain(Box::NavaidType, Box::IterateZIncrement);
  chain(Box::IterateAngleStart, Box::IterateAngleIncrement);
  chain(Box::Legend1, Box::CaptureAngle);
  chain(Box::TraceOutput1, Box::TraceOutput4);
  chain(Box::IteratedScatterer, Box::IteratedScatterer);
}

std::vector<std::string> PanelTyping::Texts() const {
  std::vector<std::string> texts;
  for (int i = 0; i < kFieldCount; ++i)
    texts.push_back(Text(i));
  return texts;
}

std::string PanelTyping::Text(int index) const {
  return platform::ToWindows1252(
      MainPanelFrame().txtInData[static_cast<std::size_t>(index)]->text());
}

void PanelTyping::SetText(int index, const std::string& text) {
  MainPanelFrame().txtInData[static_cast<std::size_t>(index)]->setText(
      platform::FromWindows1252(text));
}

bool PanelTyping::Usable(int index) const {
  const QLineEdit* field = MainPanelFrame().txtInData[static_cast<std::size_t>(index)];
  return field->isEnabled() && !field->isHidden();
}

int PanelTyping::IndexOf(QObject* watched) const {
  for (int i = 0; i < kFieldCount; ++i)
    if (MainPanelFrame().txtInData[static_cast<std::size_t>(i)] == watched)
      return i;
  return -1;
}

void PanelTyping::ReadPanel() {
  int last = 0;
  PanelOf(main_).GetValues(last);
}

void PanelTyping::Refresh() {
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  ThePlanView().DrawAllCloseUp();
}

void PanelTyping::FocusField(int index) {
  MainPanelFrame().txtInData[static_cast<std::size_t>(index)]->setFocus(Qt::OtherFocusReason);
}

bool PanelTyping::eventFilter(QObject* watched, QEvent* event) {
  const int index = IndexOf(watched);
  if (index < 0)
    return false;
  switch (event->type()) {
  case QEvent::ShortcutOverride: {
    // F3 in a field is the field's command, not the menu entry that shares the key.
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_F3 && key->modifiers() == Qt::NoModifier) {
      event->accept();
      return true;
    }
    return false;
  }
  case QEvent::KeyPress:
    return txtInData_KeyDown(index, *static_cast<QKeyEvent*>(event));
  case QEvent::FocusIn:
    // A move that a dialog interrupted arrives when the window is active again.
    if (IsFieldMove(static_cast<QFocusEvent*>(event)->reason()) || entered_field_ != index) {
      entered_field_ = index;
      txtInData_GotFocus(index);
    }
    return false;
  case QEvent::FocusOut:
    if (IsFieldMove(static_cast<QFocusEvent*>(event)->reason()) && !leaving_) {
      entered_field_ = -1;
      // A field disabled or hidden while it holds the cursor was not left by the user: the
      // panel is being laid out for other content, and what the field and its neighbours
      // still show must not be read back over the records that content came from.
      const QLineEdit& field = *MainPanelFrame().txtInData[static_cast<std::size_t>(index)];
      if (!field.isEnabled() || field.isHidden())
        return false;
      // Validation, then leaving, before the next field gets the focus.
      leaving_ = true;
      txtInData_Validate(index);
      txtInData_LostFocus(index);
      leaving_ = false;
    }
    return false;
  case QEvent::MouseButtonPress:
    txtInData_MouseDown(index);
    return false;
  case QEvent::MouseButtonRelease:
    txtInData_Click(index);
    return false;
  case QEvent::MouseMove:
  case QEvent::Enter:
    txtInData_MouseMove(index);
    return false;
  default:
    return false;
  }
}

void PanelTyping::txtInData_GotFocus(int index) {
  ThePlanView().Frame().udtPlanView.bytOutlinesLoaded = 0;
  if (auto* list = main_.findChild<QWidget*>("lstToggle"); list != nullptr && list->isVisible())
    list->hide();
  QLineEdit* field = MainPanelFrame().txtInData[static_cast<std::size_t>(index)];
  field->setSelection(0, static_cast<int>(TrimBlanks(Text(index)).size()));
  PanelOf(main_).SetActiveField(BoxAt(index));
  dblFocusValue = LocaleValue(Text(index)).value_or(0);
  runway_kept_from_.reset();
  if (index == kRunwayField)
    runway_kept_from_ = dblFocusValue;
  ShowQuickHelp(index, kQuickHelpPanel);
}

bool PanelTyping::txtInData_KeyDown(int index, const QKeyEvent& key) {
  const std::vector<std::string> before = Texts();
  const bool taken = FieldKey(index, key);
  // Only a key that changed what the panel holds changes the scenario: moving, selecting
  // and the window's shortcuts leave it as it was opened or saved. The field's own editing
  // keys (Backspace, Delete, pasting) mark it when they edit the text.
  if (!SameEntries(before, Texts()) || (key.key() == Qt::Key_F3 && taken))
    MarkScenarioChanged();
  return taken;
}

bool PanelTyping::FieldKey(int index, const QKeyEvent& key) {
  if (key.modifiers() == Qt::AltModifier)
    return false;
  const int qt_key = key.key();
  if (qt_key == Qt::Key_Tab || qt_key == Qt::Key_Backtab)
    return false;
  const uint8_t navaid = Navaid();
  dblPrevRunwayLength = Shared().udtScenario.RunwayLength;
  const bool numeric = FieldGroup(index, navaid) == PanelFieldGroup::NumericEntry;
  if (qt_key == Qt::Key_Return || qt_key == Qt::Key_Enter) {
    AcceptField(index);
    return true;
  }
  if (IsUnitKey(qt_key) && numeric && key.modifiers() == Qt::NoModifier) {
    std::string text = Text(index);
    text.push_back(static_cast<char>(qt_key));
    ConvertLengthText(text, Shared().udtRunSettings.bytDistUnits);
    SetText(index, text);
    AcceptField(index);
    return true;
  }
  if (qt_key == Qt::Key_Up || qt_key == Qt::Key_Down) {
    if (qt_key == Qt::Key_Up)
      DecrementFocus(index);
    else
      IncrementFocus(index);
    ReadPanel();
    Refresh();
    return true;
  }
  if (qt_key == Qt::Key_F3) {
    PanelF3Command(main_, index);
    return true;
  }
  if (qt_key == Qt::Key_F2)
    return true;
  if (qt_key == Qt::Key_Space)
    PanelSpaceCommand(main_, index);
  // The character the key types goes through the character rule whether or not the field
  // acts on the key itself.
  const QString typed = key.text();
  const int code = typed.isEmpty() ? 0 : typed.at(0).unicode();
  const bool character = code >= 32 || code == 8;
  const bool passes = character && PassesCharacterRule(index, navaid, code);
  if (qt_key != Qt::Key_Space && IsEditingKey(platform::VirtualKeyCode(qt_key)))
    return character && !passes;
  if (passes && code != 8)
    MainPanelFrame().txtInData[static_cast<std::size_t>(index)]->insert(typed);
  // Shortcuts with Ctrl work in the free-text fields as in any text box.
  if ((key.modifiers() & Qt::ControlModifier) &&
      FieldGroup(index, navaid) == PanelFieldGroup::FreeText)
    return false;
  return true;
}

void PanelTyping::AcceptField(int index) {
  ModifyFormat(index);
  StoreRotations(index);
  ShowOffsetLocalizerFlag();
  platform::SendKeyToFocus(Qt::Key_Tab);
  FocusField(index);
  if (IsIncrementField(index))
    CheckIterationRange(index);
  ReadPanel();
  Refresh();
  ScenarioRecord& scenario = Shared().udtScenario;
  const uint8_t navaid = scenario.NavaidType;
  switch (BoxAt(index)) {
  case ils_box::AntennaSetback: {
    const double value = LocaleValue(TrimBlanks(Text(index))).value_or(0);
    scenario.CourseArrayX =
        IsLocalizerKind(navaid) ? SetbackOfArrayX(value, scenario.RunwayLength) : -value;
    scenario.ClearanceArrayX = scenario.CourseArrayX;
    break;
  }
  case ils_box::MainOffset:
    scenario.ClearanceArrayY = scenario.CourseArrayY;
    break;
  case ils_box::MainHeight:
    scenario.ClearanceArrayZ = scenario.CourseArrayZ;
    break;
  case ils_box::RunwayLength:
    KeepClearanceWithRunway();
    break;
  default:
    break;
  }
  ReadPanel();
  Refresh();
}

// A new runway length keeps the clearance array's distance from the stop end, once per
// change however the field is left.
void PanelTyping::KeepClearanceWithRunway() {
  ScenarioRecord& scenario = Shared().udtScenario;
  if (!IsLocalizerKind(scenario.NavaidType) || !runway_kept_from_ ||
      *runway_kept_from_ == scenario.RunwayLength)
    return;
  scenario.ClearanceArrayX += *runway_kept_from_ - scenario.RunwayLength;
  runway_kept_from_ = scenario.RunwayLength;
}

void PanelTyping::StoreRotations(int index) {
  if (index != kRotationField)
    return;
  const std::string text = TrimBlanks(Text(index));
  if (text.empty())
    return;
  if (const std::optional<double> value = LocaleValue(text)) {
    Shared().udtScenario.CourseArrayRotationDeg = *value;
    Shared().udtScenario.ClearanceArrayRotationDeg = *value;
  }
}

void PanelTyping::ModifyFormat(int intIndex) {
  if (Text(intIndex).empty())
    SetText(intIndex, "0");
  std::string text = Text(intIndex);
  if (!LocaleValue(text))
    return;
  const uint8_t navaid = Navaid();
  try {
    const float single = ReadLocaleSingle(text);
    if (ConvertsAsLength(intIndex, navaid)) {
      ConvertLengthText(text, Shared().udtRunSettings.bytDistUnits);
      SetText(intIndex, text);
      const double value = LocaleValue(text).value_or(single);
      ScenarioRecord& scenario = Shared().udtScenario;
      switch (BoxAt(intIndex)) {
      case vor_box::PositionNorth:
        scenario.StationNorth = value;
        break;
      case ils_box::AntennaSetback:
        scenario.ClearanceArrayX =
            IsLocalizerKind(navaid) ? SetbackOfArrayX(value, scenario.RunwayLength) : value;
        break;
      case ils_box::MainOffset:
        scenario.ClearanceArrayY = value;
        break;
      case ils_box::MainHeight:
        scenario.ClearanceArrayZ = value;
        break;
      case vor_box::CounterpoiseHeight:
        scenario.CounterpoiseHeight = value;
        break;
      default:
        break;
      }
      return;
    }
    const std::string_view pattern = DisplayPattern(intIndex, navaid);
    if (!pattern.empty())
      SetText(intIndex, FormatSingleWithPattern(single, pattern));
  } catch (const RunTimeError& error) {
    std::string message = "'";
    message.append(error.what());
    message.append("' in ModifyFormat");
    platform::ShowMessageBox(message, "");
  }
}

void PanelTyping::CheckIterationRange(int intIndex) {
  const IncrementResult result =
      IterationIncrement(Text(intIndex - 2), Text(intIndex - 1), TrimBlanks(Text(intIndex)),
                         [](const std::string& text) { return LocaleValue(text); });
  if (result.failed_text >= 0) {
    SetText(intIndex - 2 + result.failed_text, "1");
    return;
  }
  if (result.increment)
    SetText(intIndex, FormatWithPattern(*result.increment, "#####0.00"));
}

void PanelTyping::IncrementFocus(int intIndex) {
  if (const std::optional<int> target =
          DownTarget(intIndex, Navaid(), [this](int i) { return Usable(i); }))
    FocusField(*target);
}

void PanelTyping::DecrementFocus(int intIndex) {
  if (const std::optional<int> target = UpTarget(intIndex, [this](int i) { return Usable(i); }))
    FocusField(*target);
}

void PanelTyping::ShowOffsetLocalizerFlag() {
  ScenarioRecord& scenario = Shared().udtScenario;
  auto* lda = main_.findChild<QLabel*>("lblLDA");
  const std::optional<std::string> label = OffsetLocalizerLabel(
      scenario.NavaidType, scenario.CourseArrayY, scenario.CourseArrayRotationDeg);
  if (!label) {
    if (lda != nullptr)
      lda->hide();
    return;
  }
  scenario.NavaidType = kNavaidOffsetLocalizer;
  if (lda != nullptr) {
    lda->setText(QString::fromStdString(*label));
    lda->show();
  }
}

void PanelTyping::txtInData_Validate(int index) {
  const uint8_t navaid = Navaid();
  if (TakesSeparatorRepair(index)) {
    const bool point = DecimalIsPoint();
    std::string text = Text(index);
    for (char& c : text)
      if (c == (point ? ',' : '.'))
        c = point ? '.' : ',';
    SetText(index, text);
  }
  if (IsLegend(index)) {
    const std::string legend = TrimBlanks(Text(index));
    if (legend.empty() || LocaleValue(legend)) {
      // A legend that is no name takes the name of what its trace plots.
      const bool ils = navaid != kNavaidVor && navaid != kNavaidTacan;
      const int trace = index - Index(Box::Legend1) + 1;
      SetText(index, Text(Index(ils ? Box::TraceParameter : TraceOutput(trace))));
    }
  } else if (index >= Index(Box::TraceParameter) && index <= Index(Box::CaptureAngle)) {
    ModifyFormat(index);
  }
  if (IsIncrementField(index)) {
    CheckIterationRange(index);
  } else if (ValidatesAsLength(index)) {
    const std::string text = TrimBlanks(Text(index));
    const std::optional<double> value = text.empty() ? std::nullopt : LocaleValue(text);
    SetText(index, value ? FormatWithPattern(*value, "#####0.00") : "0.00");
  }
}

void PanelTyping::txtInData_LostFocus(int index) {
  try {
    if (IsIncrementField(index))
      CheckIterationRange(index);
    else
      ModifyFormat(index);
    if (index == kRotationField) {
      StoreRotations(index);
      ShowOffsetLocalizerFlag();
    }
    AskToMoveGlideSlopeAntennas(index);
  } catch (const std::exception&) {
    // A field that cannot be read is shown by the next reading of the panel.
  }
  ReadPanel();
  if (index == kRunwayField)
    KeepClearanceWithRunway();
  ThePlanView().DrawAllCloseUp();
}

void PanelTyping::AskToMoveGlideSlopeAntennas(int index) {
  if (Navaid() != kNavaidGlideSlope ||
      (index != Index(ils_box::AntennaSetback) && index != Index(ils_box::MainOffset)))
    return;
  const std::optional<double> value = LocaleValue(Text(index));
  if (!value || *value == dblFocusValue)
    return;
  // Answered once for this value, whatever the focus does while the question is shown.
  dblFocusValue = *value;
  AskToMoveGSAntennas(main_);
}

void PanelTyping::TakeFocusValue() {
  // The help line speaks of the field holding the cursor under the kind now in force; a
  // sentence of the kind before would mislead, so a field without one leaves it empty.
  ClearQuickHelp();
  if (entered_field_ < 0)
    return;
  dblFocusValue = LocaleValue(Text(entered_field_)).value_or(0);
  ShowQuickHelp(entered_field_, kQuickHelpPanel);
}

void PanelTyping::txtInData_Click(int index) {
  if (IsLegend(index))
    MainPanelFrame().optTrace[static_cast<std::size_t>(index - Index(Box::Legend1) + 1)]->click();
}

void PanelTyping::txtInData_MouseDown(int /*index*/) {
  ReadPanel();
  ShowOffsetLocalizerFlag();
}

void PanelTyping::txtInData_MouseMove(int index) {
  const bool tips = (Shared().lngStateBits & kStateShowToolTips) != 0;
  const std::string tip = tips ? PanelFieldToolTip(Navaid(), index) : std::string();
  MainPanelFrame().txtInData[static_cast<std::size_t>(index)]->setToolTip(
      platform::FromWindows1252(tip));
}

void PanelTyping::txtInData_Change(int index) {
  if (index == kArrayField)
    Shared().udtScenario.CaptureEffect =
        TheArrayClearance().CheckCaptureEffect(TrimBlanks(Text(index)));
}

PanelTyping& PanelTypingOf(QWidget& main) {
  if (auto* typing = main.findChild<PanelTyping*>("PanelTyping", Qt::FindDirectChildrenOnly))
    return *typing;
  return *new PanelTyping(main);
}

} // namespace tessaly
