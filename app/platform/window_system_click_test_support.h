// Test support: a mouse click as the window system delivers it, through the application's
// input queue, so that a window blocked by a modal window loses the click as it does for a
// user (an event sent straight to a widget passes every block).
#pragma once

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QObject>
#include <QWidget>
#include <QWindow>

// Exported by Qt's GUI module: feeds one mouse event to a window through the window system
// interface, as the platform plugin does.
Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global,
                                      Qt::MouseButtons state, Qt::MouseButton button,
                                      QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace platform::testing {

// Counts the left presses a widget receives.
class PressCounter : public QObject {
public:
  explicit PressCounter(QWidget& widget) { widget.installEventFilter(this); }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
      ++presses;
    return QObject::eventFilter(watched, event);
  }
  int presses = 0;
};

// A left click in the middle of `target` through the window system; true when the target
// received the press. The target's window must be shown.
inline bool WindowSystemClickReaches(QWidget& target) {
  QWidget* window = target.window();
  QWindow* handle = window->windowHandle();
  if (handle == nullptr)
    return false;
  PressCounter counter(target);
  static int timestamp = 1000;
  const QPoint local = target.mapTo(window, target.rect().center());
  const QPointF global = window->mapToGlobal(QPointF(local));
  qt_handleMouseEvent(handle, QPointF(local), global, Qt::LeftButton, Qt::LeftButton,
                      QEvent::MouseButtonPress, Qt::NoModifier, timestamp += 500);
  qt_handleMouseEvent(handle, QPointF(local), global, Qt::NoButton, Qt::LeftButton,
                      QEvent::MouseButtonRelease, Qt::NoModifier, timestamp += 500);
  QApplication::processEvents();
  return counter.presses > 0;
}

} // namespace platform::testing
