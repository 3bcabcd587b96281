// Colour values 0x00BBGGRR (red in the low byte) and their system-colour form.
#pragma once

#include <cstdint>

namespace imaging {

// Builds 0x00BBGGRR from its components.
constexpr std::uint32_t RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return static_cast<std::uint32_t>(red) | (static_cast<std::uint32_t>(green) << 8) |
         (static_cast<std::uint32_t>(blue) << 16);
}
constexpr std::uint8_t RedOf(std::uint32_t colour) { return colour & 0xFF; }
constexpr std::uint8_t GreenOf(std::uint32_t colour) { return (colour >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(std::uint32_t colour) { return (colour >> 16) & 0xFF; }

// A value with the high bit set names a system colour (0x80000000 + index); it becomes the
// classic default colour of that element. Any other value keeps its low three bytes.
std::uint32_t TranslateColour(std::uint32_t colour);

} // namespace imaging

namespace imaging {

// The entry of a colour table (four bytes per entry: blue, green, red, reserved) nearest to
// (red, green, blue) in red-green-blue space; of equally near entries the lowest number wins.
// count must be at least 1.
int NearestTableEntry(const std::uint8_t* table, int count, std::uint8_t red, std::uint8_t green,
                      std::uint8_t blue);

} // namespace imaging
