// What the picture windows of this folder share: text boxes that select their whole text on
// focus, and the mouse codes their handlers work with.
#pragma once

#include <cstdint>
#include <optional>

#include <QObject>

class QEvent;
class QWidget;

namespace platform {
class OverlayLine;
}

namespace tessaly::scaler {

// Installed on a text box, selects the box's whole text each time it gets the focus.
class SelectOnFocus : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};

// A hidden line over a picture box in a colour (&HBBGGRR), named for the tests.
platform::OverlayLine* HiddenOverlayLine(QWidget* host, const char* name, std::uint32_t colour);

// A press, move or release on a picture box in the codes the handlers take: `button` 1 left,
// 2 right, 4 middle (the buttons held, summed, for a move; the one changing otherwise),
// `shift` 1 Shift, 2 Ctrl, 4 Alt summed, and the point in the box's pixels.
struct PictureMouse {
  enum class Kind { Down, Move, Up } kind = Kind::Down;
  int button = 0, shift = 0;
  float x = 0, y = 0;
};
// Nothing for any other event.
std::optional<PictureMouse> PictureMouseOf(const QEvent& event);

} // namespace tessaly::scaler
