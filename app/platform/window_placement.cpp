#include "platform/window_placement.h"

#include <algorithm>

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

class ShowPlacer : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* window = qobject_cast<QWidget*>(watched))
        KeepInsideAvailableScreen(*window);
    return QObject::eventFilter(watched, event);
  }
};

} // namespace

QRect FitInside(const QRect& frame, const QRect& area) {
  if (area.isEmpty())
    return frame;
  const int width = std::min(frame.width(), area.width());
  const int height = std::min(frame.height(), area.height());
  const int left = std::clamp(frame.left(), area.left(), area.left() + area.width() - width);
  const int top = std::clamp(frame.top(), area.top(), area.top() + area.height() - height);
  return {left, top, width, height};
}

void KeepInsideAvailableScreen(QWidget& window) {
  if (!window.isWindow())
    return;
  const QRect frame = window.frameGeometry();
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return;
  const QRect fitted = FitInside(frame, screen->availableGeometry());
  if (fitted.size() != frame.size())
    window.resize(window.size() - (frame.size() - fitted.size()));
  // A window's position is that of its frame.
  if (fitted.topLeft() != window.frameGeometry().topLeft())
    window.move(fitted.topLeft());
}

void PlaceBeforeFirstShow(QWidget& window) {
  if (!window.isWindow() || window.isVisible() || window.testAttribute(Qt::WA_Moved) ||
      qobject_cast<QDialog*>(&window) != nullptr)
    return;
  QScreen* screen = nullptr;
  QRect over;
  // The window's frame is not known before it is shown: the owner's frame stands for it.
  QSize frameExtra(0, 0);
  if (QWidget* owner = window.parentWidget(); owner != nullptr && owner->window()->isVisible()) {
    const QWidget& ownerWindow = *owner->window();
    over = ownerWindow.frameGeometry();
    frameExtra = ownerWindow.frameGeometry().size() - ownerWindow.geometry().size();
    screen = ownerWindow.screen();
  }
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return;
  if (frameExtra.isNull()) {
    // Without an owner on the screen, the frame the window system gives the window once it
    // exists (known at once where the program draws the frames itself).
    static_cast<void>(window.winId());
    frameExtra = window.frameGeometry().size() - window.geometry().size();
  }
  const QRect area = screen->availableGeometry();
  if (over.isEmpty())
    over = area;
  QRect frame(QPoint(0, 0), window.size() + frameExtra);
  frame.moveCenter(over.center());
  const QRect fitted = FitInside(frame, area);
  if (fitted.size() != frame.size())
    window.resize(fitted.size() - frameExtra);
  // A window's position is that of its frame.
  window.move(fitted.topLeft());
}

void KeepInsideAvailableScreenWhenShown(QWidget& window) {
  if (!window.isWindow() || window.findChild<ShowPlacer*>(QString(), Qt::FindDirectChildrenOnly))
    return;
  window.installEventFilter(new ShowPlacer(&window));
  if (window.isVisible())
    KeepInsideAvailableScreen(window);
}

} // namespace platform
