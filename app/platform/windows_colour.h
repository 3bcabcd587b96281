// The one conversion between the system's colour values (0x00BBGGRR, red in the low byte,
// or a system colour with the high bit set) and Qt colours.
#pragma once

#include <cstdint>

#include <QColor>

namespace platform {

QColor ToQColor(std::uint32_t colourValue);
std::uint32_t ToColourValue(const QColor& colour);

} // namespace platform
