// The scatterer editor's shortcut keys: the window sees every key pressed in it before the
// control with the focus does, acts on the few of its table and lets all but Esc go on.
#include <algorithm>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include "platform/picture_box.h"
#include "scatterers/close_up_shortcuts.h"
#include "scatterers/complex_face_window.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_close_up_input.h"

namespace tessaly {

namespace {

constexpr int kEscapeCharacter = 27;

// The virtual-key code of a key, the same with and without Shift.
int VirtualKeyOf(int qt_key) {
  switch (qt_key) {
  case Qt::Key_Escape:
    return vk::kEscape;
  case Qt::Key_Left:
    return vk::kLeft;
  case Qt::Key_Up:
    return vk::kUp;
  case Qt::Key_Right:
    return vk::kRight;
  case Qt::Key_Down:
    return vk::kDown;
  case Qt::Key_F10:
    return vk::kF10;
  case Qt::Key_Equal:
  case Qt::Key_Plus:
    return vk::kEquals;
  case Qt::Key_Comma:
  case Qt::Key_Less:
    return vk::kComma;
  case Qt::Key_Minus:
  case Qt::Key_Underscore:
    return vk::kMinus;
  case Qt::Key_Period:
  case Qt::Key_Greater:
    return vk::kPeriod;
  default:
    return 0;
  }
}

// Watches the application's key presses for the editor's window.
class KeyPreview : public QObject {
public:
  explicit KeyPreview(frmPlateScatCreate& editor) : QObject(&editor), editor_(editor) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
      return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget->window() != &editor_)
      return false;
    // A key the control leaves unused is offered to each of its parents in turn, as the
    // same event: only the control's own sighting is the key the user pressed.
    if (event == last_event_ && last_target_ && widget == last_target_->parentWidget()) {
      last_target_ = widget;
      return false;
    }
    last_event_ = event;
    last_target_ = widget;
    if (PreviewOff(widget))
      return false;
    return editor_.Form_KeyDown(static_cast<QKeyEvent*>(event)->key(), watched);
  }

private:
  // The file list and the reference boxes keep their keys to themselves while they have the
  // focus.
  bool PreviewOff(const QWidget* widget) const {
    if (widget == editor_.lstScat)
      return true;
    return std::find(editor_.txtInData.begin(), editor_.txtInData.end(), widget) !=
           editor_.txtInData.end();
  }

  frmPlateScatCreate& editor_;
  const QEvent* last_event_ = nullptr;
  QPointer<QWidget> last_target_;
};

} // namespace

void PreviewEditorKeys(frmPlateScatCreate& editor) {
  qApp->installEventFilter(new KeyPreview(editor));
}

bool frmPlateScatCreate::Form_KeyDown(int key_code, QObject* target) {
  const int key = VirtualKeyOf(key_code);
  EditorShortcutState state;
  state.file_list_shown = lstScat->isVisible();
  state.cell_editor_shown = txtData->isVisible();
  state.complex_face_mode = ComplexFaceMode == 1;
  state.photo_loaded = PhotoLoaded();
  state.side_plot_shown = SidePlot->isVisible();
  const EditorShortcutAction action = EditorShortcutFor(key, state);
  switch (action.what) {
  case EditorShortcut::None:
    break;
  case EditorShortcut::HideFileList:
    lstScat->hide();
    break;
  case EditorShortcut::Close:
    close();
    break;
  case EditorShortcut::TurnSight:
    TurnLookAt(action.turn);
    if (bytFlyMode != 1)
      RedrawCompleteRows();
    break;
  case EditorShortcut::CloseAsSaved:
    // F10 answers the main window as after a save; with edits not yet written that would
    // drop them unasked and report a file that is not on disk, so the closing asks then.
    if (DataChanged != 1)
      FileSaved = 1;
    CloseScatEditor();
    break;
  case EditorShortcut::ZoomPhoto:
    ZoomPhotoByKey(action.zoom_step);
    break;
  case EditorShortcut::Orbit:
    OrbitClick(action.orbit_index);
    break;
  }
  if (unloaded_)
    return true;
  // The plan and the cell box read Esc as a character after the window's table: the box
  // cancels its entry, the plan drops its zoom box.
  if (key == vk::kEscape) {
    int ascii = kEscapeCharacter;
    if (target == txtData)
      txtData_KeyPress(ascii);
    else if (target == Plotter)
      Plotter_KeyPress(ascii);
  }
  return action.consumed;
}

bool frmPlateScatCreate::PhotoLoaded() const {
  return ComplexFaceMode != 0 && face_panel->lngPicHeight != 0;
}

void frmPlateScatCreate::ZoomPhotoByKey(double factor) {
  Plotter->Cls();
  View.zoom_factor = factor;
  face_panel->ZoomPhoto(factor, sngCursorX, sngCursorY);
}

} // namespace tessaly
