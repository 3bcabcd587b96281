#include "platform/windows_colour.h"

#include "common/imaging/colour_value.h"

namespace platform {

QColor ToQColor(std::uint32_t colourValue) {
  const std::uint32_t colour = imaging::TranslateColour(colourValue);
  return QColor(imaging::RedOf(colour), imaging::GreenOf(colour), imaging::BlueOf(colour));
}

std::uint32_t ToColourValue(const QColor& colour) {
  return imaging::RGB(static_cast<std::uint8_t>(colour.red()),
                      static_cast<std::uint8_t>(colour.green()),
                      static_cast<std::uint8_t>(colour.blue()));
}

} // namespace platform
