// OutlineBox: a rectangle outline laid over a picture (a zoom box dragged on a plan) without
// drawing into it, so moving or hiding the box never spoils the picture. It lets the mouse
// through to the picture and starts hidden.
#pragma once

#include <cstdint>

#include <QWidget>

namespace platform {

class OutlineBox : public QWidget {
public:
  OutlineBox(QWidget* host, const char* name);

  std::uint32_t BorderColor() const { return border_colour_; }
  // Colour value 0x00BBGGRR.
  void BorderColor(std::uint32_t colour);

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  std::uint32_t border_colour_ = 0xFF0000;
};

} // namespace platform
