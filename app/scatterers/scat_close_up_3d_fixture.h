// The scatterer editor opened on one steel plate, for window tests of its 3-D close-up and
// its shortcut keys: the mouse on SidePlot in the picture's own scale, keys as typed.
#pragma once

#include <string>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "common/platform_hooks.h"
#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "platform/message_box.h"
#include "platform/picture_box.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_editor_window_fixture.h"

namespace tessaly::testing {

class ScatCloseUp3DFixture : public ScatEditorWindowFixture {
protected:
  explicit ScatCloseUp3DFixture(const std::string& prefix) : ScatEditorWindowFixture(prefix) {
    TheScatEditorFiles.Install(&files_);
    files_.save = [this](frmPlateScatCreate&) {
      ++saves_;
      return true;
    };
    shared().udtPlotSettings.bytDarkOnWhite = 0;
    shared().udtPlotSettings.sngEyeDistanceUnit = 50;
    shared().udtRunSettings.dblFeetPerUnit = 1;
    shared().udtRunSettings.bytDistUnits = 0;
    shared().udtScenario.NavaidType = 0;
    platform::InstallPlatformHooks();
  }
  ~ScatCloseUp3DFixture() override { Platform() = PlatformHooks(); }

  // The editor with a plate standing 20 high from (60, -20) to (60, 20), shown in the plan.
  frmPlateScatCreate& OpenWithPlate() {
    frmPlateScatCreate& editor = Open("IP");
    shared().udtScenario.RunwayLength = 3000;
    const char* row[] = {"add", "ft", "steel", "60", "-20", "60", "20", "0", "20", "0"};
    for (int c = 0; c < 10; ++c)
      editor.grdScat->SetTextMatrix(1, c + 1, row[c]);
    editor.show();
    editor.RedrawCompleteRows();
    QApplication::processEvents();
    return editor;
  }
  // The user's click on the "Switch to 3D View" caption.
  static void SwitchView(frmPlateScatCreate& editor) { Click(editor.lbl3DView); }
  static void Click(QWidget* widget, QPoint at = {}) {
    const QPointF local = at.isNull() ? QPointF(widget->rect().center()) : QPointF(at);
    Mouse(widget, QEvent::MouseButtonPress, local, Qt::LeftButton, Qt::LeftButton);
    Mouse(widget, QEvent::MouseButtonRelease, local, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
  }
  static void Mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
                    Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
  }
  // A point of SidePlot in its 3-D scale (pixels, origin bottom left) as a widget position.
  static QPointF OnSidePlot(frmPlateScatCreate& editor, double x, double y) {
    return {x, editor.SidePlot->height() - y};
  }
  static void Press(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(target, &event);
    QApplication::processEvents();
  }
  static QImage ShownSidePlot(frmPlateScatCreate& editor) {
    QApplication::processEvents();
    return editor.SidePlot->grab().toImage();
  }

  int saves_ = 0;
};

} // namespace tessaly::testing
