// The editor's mouse and key routing for its views, a release filter for controls without
// a click of their own, and the mouse buttons and shift keys as the handlers count them:
// buttons 1 left, 2 right, 4 middle; shift 1 Shift, 2 Ctrl, 4 Alt, added together.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include <QEvent>
#include <QMouseEvent>
#include <QObject>

namespace tessaly {

class frmPlateScatCreate;

// Sends SidePlot's presses, moves and releases to the editor's handlers in the picture's
// own scale.
void WatchSidePlotMouse(frmPlateScatCreate& editor);
// Lets the editor's shortcut table see every key pressed in its window before the control
// with the focus does.
void PreviewEditorKeys(frmPlateScatCreate& editor);

constexpr int kCloseUpLeftButton = 1;
constexpr int kCloseUpRightButton = 2;
constexpr int kCloseUpMiddleButton = 4;
constexpr uint8_t kCloseUpCtrlKey = 2;

inline int CloseUpButtonsOf(Qt::MouseButtons buttons) {
  return ((buttons & Qt::LeftButton) ? kCloseUpLeftButton : 0) |
         ((buttons & Qt::RightButton) ? kCloseUpRightButton : 0) |
         ((buttons & Qt::MiddleButton) ? kCloseUpMiddleButton : 0);
}

inline uint8_t CloseUpShiftOf(Qt::KeyboardModifiers modifiers) {
  return static_cast<uint8_t>(((modifiers & Qt::ShiftModifier) ? 1 : 0) |
                              ((modifiers & Qt::ControlModifier) ? 2 : 0) |
                              ((modifiers & Qt::AltModifier) ? 4 : 0));
}

// Calls back on a left release over a control that has no click of its own.
class CloseUpReleaseFilter : public QObject {
public:
  CloseUpReleaseFilter(QObject* parent, std::function<void(QPointF)> act)
      : QObject(parent), act_(std::move(act)) {}

protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonRelease)
      return QObject::eventFilter(watched, event);
    act_(static_cast<QMouseEvent*>(event)->position());
    return true;
  }

private:
  std::function<void(QPointF)> act_;
};

} // namespace tessaly
