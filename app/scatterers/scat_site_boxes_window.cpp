#include "scatterers/scat_site_boxes_window.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "common/number_helpers.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "common/units.h"
#include "platform/text_1252.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_site_boxes.h"
#include "services/entry_numbers.h"

namespace tessaly {
namespace {

using site_boxes::FocusTarget;

const QColor kFocusedBack(0, 0, 255);
const QColor kIdleBack(66, 63, 122);
// Both backs are dark: the text stays readable in white.
const QColor kBoxText(255, 255, 255);

std::string BoxText(const frmPlateScatCreate& editor, int box) {
  return platform::ToWindows1252(editor.txtInData[static_cast<std::size_t>(box)]->text());
}
void SetBoxText(frmPlateScatCreate& editor, int box, const std::string& text) {
  editor.txtInData[static_cast<std::size_t>(box)]->setText(platform::FromWindows1252(text));
}

void PaintBox(QLineEdit& box, const QColor& back) {
  QPalette palette = box.palette();
  palette.setColor(QPalette::Base, back);
  palette.setColor(QPalette::Text, kBoxText);
  box.setPalette(palette);
}

bool IsVorNavaid(uint8_t navaid_type) {
  return navaid_type == kNavaidVor || navaid_type == kNavaidTacan;
}

std::array<std::string, 4> RunwayEndBoxes(const frmPlateScatCreate& editor) {
  return {BoxText(editor, 2), BoxText(editor, 3), BoxText(editor, 4), BoxText(editor, 5)};
}

// The threshold and stop-end coordinates that were numbers go into the scenario, in the
// order of their boxes.
void StoreRunwayEnds(const site_boxes::SiteRunway& runway) {
  ScenarioRecord& scenario = Shared().udtScenario;
  double* targets[] = {&scenario.ThresholdLat, &scenario.ThresholdLon, &scenario.StopEndLat,
                       &scenario.StopEndLon};
  for (int i = 0; i < runway.stored; ++i)
    *targets[i] = runway.coordinates[static_cast<std::size_t>(i)];
}

// Feet per display length unit for the runway length label; the display unit's own
// when the run settings have none yet.
double FeetPerUnit() {
  const SharedState& shared = Shared();
  if (shared.udtRunSettings.dblFeetPerUnit != 0)
    return shared.udtRunSettings.dblFeetPerUnit;
  return FeetPerDisplayUnit(shared.udtRunSettings.bytDistUnits).value_or(1.0);
}

// While the scales are locked, the Y length follows the X length; its own box takes no
// typing then, so a Y typed over never replaces the X length without a word.
void CopyLockedScale(frmPlateScatCreate& editor, int box) {
  if (editor.chkLock->isChecked() && box == site_boxes::kImageLengthBox)
    SetBoxText(editor, site_boxes::kYImageLengthBox, BoxText(editor, box));
}

// Step 1 of a handled key: the box's text converted. False when the handling ends here.
bool ConvertOnKey(frmPlateScatCreate& editor, int box, int key_code) {
  if (key_code == Qt::Key_Return || key_code == Qt::Key_Enter) {
    if (site_boxes::IsPositionBox(box)) {
      SetBoxText(editor, box, site_boxes::ConvertedPositionText(BoxText(editor, box)));
      if (IsVorNavaid(Shared().udtScenario.NavaidType))
        return true;
      const site_boxes::SiteRunway runway = site_boxes::GeodesicRunway(RunwayEndBoxes(editor));
      StoreRunwayEnds(runway);
      if (runway.stored < 4)
        return false;
      SetBoxText(editor, site_boxes::kRunwayBearingBox,
                 site_boxes::RunwayBearingText(runway.bearing_deg));
      editor.SiteRunwayLength = runway.length_ft;
    } else if (box == site_boxes::kImageUnitsBox) {
      const std::optional<std::string> feet = site_boxes::ImageUnitsInFeet(BoxText(editor, box));
      if (!feet)
        return false;
      SetBoxText(editor, box, *feet);
    }
    return true;
  }
  const char letter = key_code == Qt::Key_M ? 'm' : key_code == Qt::Key_N ? 'n' : 'f';
  SetBoxText(editor, box,
             site_boxes::ScaleLengthWithUnit(BoxText(editor, box), letter,
                                             Shared().udtRunSettings.bytDistUnits));
  return true;
}

void MoveFocusAfterKey(frmPlateScatCreate& editor, int box) {
  const site_boxes::FocusMove move = site_boxes::FocusMoveAfterKey(
      box, IsVorNavaid(Shared().udtScenario.NavaidType), editor.ComplexFaceMode != 0);
  QWidget* target = nullptr;
  switch (move.target) {
  case FocusTarget::Stay:
    return;
  case FocusTarget::Box:
    target = editor.txtInData[static_cast<std::size_t>(move.box)];
    break;
  case FocusTarget::OkButton:
    target = editor.cmdOK;
    break;
  case FocusTarget::LockCheck:
    target = editor.chkLock;
    break;
  }
  // A hidden or disabled target cannot take the focus: it stays in the box.
  if (target->isVisibleTo(&editor) && target->isEnabled())
    target->setFocus(Qt::OtherFocusReason);
}

bool IsHandledKey(int box, int key_code) {
  if (key_code == Qt::Key_Return || key_code == Qt::Key_Enter)
    return true;
  const bool scale_box = box == site_boxes::kImageLengthBox || box == site_boxes::kYImageLengthBox;
  return scale_box && (key_code == Qt::Key_M || key_code == Qt::Key_N || key_code == Qt::Key_F);
}

// The character a key press types; 0 for keys that type none (arrows, Delete, Ctrl
// combinations such as paste, which the box does itself).
int TypedCharacter(const QKeyEvent& event) {
  if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
    return '\r';
  const std::string text = platform::ToWindows1252(event.text());
  if (text.size() != 1)
    return 0;
  const int ascii = static_cast<unsigned char>(text.front());
  const bool control = ascii < 32 || ascii == 127;
  return control && ascii != '\b' ? 0 : ascii;
}

// A switch of window or a popup menu moves no focus between the editor's controls, and a
// window that is hidden or torn down has no user moving it.
bool IsFocusChange(const QFocusEvent& event, const QWidget& window) {
  return window.isVisible() && event.reason() != Qt::ActiveWindowFocusReason &&
         event.reason() != Qt::PopupFocusReason;
}

class SiteBoxEvents : public QObject {
public:
  explicit SiteBoxEvents(frmPlateScatCreate& editor) : QObject(&editor), editor_(editor) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const int box = BoxOf(watched);
    if (box < 0)
      return false;
    switch (event->type()) {
    case QEvent::FocusIn:
      if (!IsFocusChange(*static_cast<QFocusEvent*>(event), editor_))
        return false;
      // The box places its own cursor first; the handler's selection comes after it.
      static_cast<QLineEdit*>(watched)->event(event);
      txtInData_GotFocus(editor_, box);
      return true;
    case QEvent::FocusOut:
      if (IsFocusChange(*static_cast<QFocusEvent*>(event), editor_)) {
        txtInData_Validate(editor_, box);
        txtInData_LostFocus(editor_, box);
      }
      return false;
    case QEvent::KeyPress:
      return KeyPress(box, *static_cast<QKeyEvent*>(event));
    default:
      return false;
    }
  }

private:
  int BoxOf(QObject* watched) const {
    for (int box = 0; box < site_boxes::kBoxCount; ++box)
      if (editor_.txtInData[static_cast<std::size_t>(box)] == watched)
        return box;
    return -1;
  }

  bool KeyPress(int box, const QKeyEvent& event) {
    if (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab)
      return false;
    txtInData_KeyDown(editor_, box, event.key());
    const int typed = TypedCharacter(event);
    int ascii = typed;
    if (typed != 0)
      txtInData_KeyPress(editor_, box, ascii);
    const bool window_key = event.key() == Qt::Key_Escape || event.key() == Qt::Key_F10;
    return window_key || (typed != 0 && ascii == 0);
  }

  frmPlateScatCreate& editor_;
};

} // namespace

void txtInData_GotFocus(frmPlateScatCreate& editor, int box) {
  QLineEdit& line = *editor.txtInData[static_cast<std::size_t>(box)];
  line.setSelection(0, static_cast<int>(line.text().trimmed().size()));
  PaintBox(line, kFocusedBack);
  editor.ActiveRefBox = box;
}

void txtInData_KeyDown(frmPlateScatCreate& editor, int box, int key_code) {
  if (!IsHandledKey(box, key_code)) {
    editor.DataChanged = 1;
    editor.FileSaved = 0;
    return;
  }
  if (!ConvertOnKey(editor, box, key_code))
    return;
  CopyLockedScale(editor, box);
  MoveFocusAfterKey(editor, box);
}

void txtInData_KeyPress(frmPlateScatCreate&, int box, int& ascii) {
  if (!site_boxes::AcceptsCharacter(box, ascii))
    ascii = 0;
}

void txtInData_Validate(frmPlateScatCreate& editor, int box) {
  if (box < site_boxes::kFirstNumberBox)
    return;
  SetBoxText(editor, box, site_boxes::ValidatedText(BoxText(editor, box), DecimalIsPoint()));
}

void txtInData_LostFocus(frmPlateScatCreate& editor, int box) {
  PaintBox(*editor.txtInData[static_cast<std::size_t>(box)], kIdleBack);
  if (box < site_boxes::kFirstNumberBox)
    return;
  SetBoxText(editor, box,
             site_boxes::TextAfterLeaving(box, BoxText(editor, box), DecimalIsPoint()));
  if (site_boxes::IsPositionBox(box))
    UpdateSiteReference(editor);
  CopyLockedScale(editor, box);
}

void UpdateSiteReference(frmPlateScatCreate& editor) {
  const site_boxes::SiteRunway runway = site_boxes::GeodesicRunway(RunwayEndBoxes(editor));
  StoreRunwayEnds(runway);
  if (runway.stored < 4)
    return;
  editor.SiteRunwayBearing = runway.bearing_deg;
  editor.SiteRunwayLength = runway.length_ft;
  SetBoxText(editor, site_boxes::kRunwayBearingBox,
             site_boxes::RunwayBearingText(runway.bearing_deg));
  editor.lblRunwayLength->setText(
      platform::FromWindows1252(site_boxes::RunwayLengthText(runway.length_ft, FeetPerUnit())));
}

void InstallSiteBoxHandlers(frmPlateScatCreate& editor) {
  auto* events = new SiteBoxEvents(editor);
  for (QLineEdit* box : editor.txtInData) {
    PaintBox(*box, kIdleBack); // the colour a box returns to when it is left
    box->installEventFilter(events);
  }
}

coordinate_entry::SiteReference SiteReferenceOf(const frmPlateScatCreate& editor) {
  const SharedState& shared = Shared();
  coordinate_entry::SiteReference site;
  site.mode = editor.EditorMode;
  site.navaid_type = shared.udtScenario.NavaidType;
  site.length_unit_factor = shared.udtScenario.LengthUnitFactor != 0
                                ? shared.udtScenario.LengthUnitFactor
                                : LengthUnitFactorFor(shared.udtRunSettings.bytDistUnits);
  site.runway_axes = editor.optRelMode[0]->isChecked();
  site.threshold_lat = BoxText(editor, 2);
  site.threshold_lon = BoxText(editor, 3);
  site.stop_end_lat = BoxText(editor, 4);
  site.stop_end_lon = BoxText(editor, 5);
  site.reference_lat = BoxText(editor, 6);
  site.reference_lon = BoxText(editor, 7);
  site.runway_bearing = BoxText(editor, site_boxes::kRunwayBearingBox);
  // The commit has just reloaded the magnetic variation: a box that holds no number is 0.
  site.magnetic_variation_deg = TryReadLocaleNumber(TrimBlanks(BoxText(editor, 9))).value_or(0);
  return site;
}

void KeepSiteValuesRead(frmPlateScatCreate& editor, const coordinate_entry::SiteValuesRead& read) {
  ScenarioRecord& scenario = Shared().udtScenario;
  scenario.ReferenceLat = read.reference_lat;
  scenario.ReferenceLon = read.reference_lon;
  if (read.threshold_lat)
    scenario.ThresholdLat = *read.threshold_lat;
  if (read.threshold_lon)
    scenario.ThresholdLon = *read.threshold_lon;
  if (read.runway_bearing_deg)
    editor.SiteRunwayBearing = *read.runway_bearing_deg;
}

} // namespace tessaly
