// The run-time error of the drawing routines: a surface they cannot draw on.
#pragma once

#include <stdexcept>

namespace platform {
class DrawingSurface;
}

namespace graphics {

class DrawingError : public std::runtime_error {
public:
  DrawingError(int number, const char* description)
      : std::runtime_error(description), number_(number) {}
  int Number() const { return number_; }

private:
  int number_;
};

// Error 425, "Unsupported object used in drawing function.": no picture box or printer.
[[noreturn]] void RaiseUnsupportedObject();

// The surface to draw on; error 425 when there is none.
inline platform::DrawingSurface& Checked(platform::DrawingSurface* surface) {
  if (surface == nullptr)
    RaiseUnsupportedObject();
  return *surface;
}

} // namespace graphics
