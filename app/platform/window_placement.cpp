#include "platform/window_placement.h"

#include <algorithm>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace platform {

namespace {

QMargins MarginsAround(const QWidget& window) {
  const QRect frame = window.frameGeometry();
  const QRect inner = window.geometry();
  return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
          frame.bottom() - inner.bottom()};
}

bool Framed(const QWidget& window) { return !MarginsAround(window).isNull(); }

// The border and title bar the window manager puts around the window: its own once it has
// them; before, those of another framed window of the program, which gets the same.
QMargins FrameMargins(const QWidget& window) {
  if (Framed(window) || (window.windowFlags() & Qt::FramelessWindowHint))
    return MarginsAround(window);
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other != &window && other->isVisible() && Framed(*other))
      return MarginsAround(*other);
  return {};
}

// Fits the window when it is shown, and once more when the window manager has put its frame
// around it: only then is its whole size known.
class ShowPlacer : public QObject {
public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* window = qobject_cast<QWidget*>(watched);
    if (window == nullptr)
      return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show:
      awaiting_frame_ = !Framed(*window) && !(window->windowFlags() & Qt::FramelessWindowHint);
      KeepInsideAvailableScreen(*window);
      break;
    case QEvent::Move:
    case QEvent::Resize:
      if (awaiting_frame_ && Framed(*window)) {
        awaiting_frame_ = false;
        KeepInsideAvailableScreen(*window);
      }
      break;
    case QEvent::Hide:
      awaiting_frame_ = false;
      break;
    default:
      break;
    }
    return QObject::eventFilter(watched, event);
  }

private:
  bool awaiting_frame_ = false;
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
  // The frame starts at the window's position: before the window manager has framed the
  // window that is where the frame will go, not the inside's corner.
  const QRect frame(window.pos(), window.size().grownBy(FrameMargins(window)));
  QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (screen == nullptr)
    screen = QGuiApplication::primaryScreen();
  if (screen == nullptr)
    return;
  const QRect fitted = FitInside(frame, screen->availableGeometry());
  if (fitted.size() != frame.size())
    window.resize(window.size() - (frame.size() - fitted.size()));
  // A window's position is that of its frame.
  if (fitted.topLeft() != frame.topLeft())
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
  if (!window.isWindow())
    return;
  // Without a meta-object of its own a placer cannot be told from the window's other
  // children by findChild, which would take any of them for one.
  for (const QObject* child : window.children())
    if (dynamic_cast<const ShowPlacer*>(child) != nullptr)
      return;
  window.installEventFilter(new ShowPlacer(&window));
  if (window.isVisible())
    KeepInsideAvailableScreen(window);
}

} // namespace platform
