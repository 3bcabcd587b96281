/*
 * Turns Qt events into what the picture windows work with. The event filter selects a text box's
 * content on focus, and PictureMouseOf translates mouse events into plain number codes with the
 * help of the two functions that sum button and modifier bits.
 */
#include "tools/scaler/scaler_widgets.h"

#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

#include "platform/overlay_line.h"

namespace tessaly::scaler {

bool SelectOnFocus::eventFilter(QObject* watched, QEvent* event) {
  // The filter runs before the box handles the event, and a mouse click that brings the focus
  // would then clear a selection made here. The zero timer selects once control is back in the
  // event loop; with the box as its context, it is dropped if the box is destroyed first.
  if (event->type() == QEvent::FocusIn)
    if (auto* box = qobject_cast<QLineEdit*>(watched))
      QTimer::singleShot(0, box, &QLineEdit::selectAll);
  // False lets the box go on to handle the event itself.
  return false;
}

namespace {

int MouseButtonCode(Qt::MouseButtons buttons) {
  return (buttons & Qt::LeftButton ? 1 : 0) + (buttons & Qt::RightButton ? 2 : 0) +
         (buttons & Qt::MiddleButton ? 4 : 0);
}

int ModifierCode(Qt::KeyboardModifiers keys) {
  return (keys & Qt::ShiftModifier ? 1 : 0) + (keys & Qt::ControlModifier ? 2 : 0) +
         (keys & Qt::AltModifier ? 4 : 0);
}

} // namespace

platform::OverlayLine* HiddenOverlayLine(QWidget* host, const char* name, std::uint32_t colour) {
  auto* overlay = new platform::OverlayLine(host);
  overlay->setObjectName(name);
  overlay->BorderColor(colour);
  overlay->hide();
  return overlay;
}

std::optional<PictureMouse> PictureMouseOf(const QEvent& event) {
  PictureMouse codes;
  switch (event.type()) {
  case QEvent::MouseButtonPress:
    codes.kind = PictureMouse::Kind::Down;
    break;
  case QEvent::MouseMove:
    codes.kind = PictureMouse::Kind::Move;
    break;
  case QEvent::MouseButtonRelease:
    codes.kind = PictureMouse::Kind::Up;
    break;
  default:
    return std::nullopt;
  }
  // The cast holds only because the switch has already returned for other event types.
  const auto& mouse = static_cast<const QMouseEvent&>(event);
  // Qt reports no single button for a move, so the held buttons are read instead.
  codes.button =
      MouseButtonCode(codes.kind == PictureMouse::Kind::Move ? mouse.buttons() : mouse.button());
  codes.shift = ModifierCode(mouse.modifiers());
  codes.x = static_cast<float>(mouse.position().x());
  codes.y = static_cast<float>(mouse.position().y());
  return codes;
}

} // namespace tessaly::scaler
