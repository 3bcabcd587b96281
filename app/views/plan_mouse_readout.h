// The plan's cursor readout: the pointer's position in the picture's scale, as x and y or,
// with Ctrl held alone, as range and bearing from the plan origin.
#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// Modifier bits of the mouse events.
constexpr int kShiftKey = 1;
constexpr int kCtrlKey = 2;
constexpr int kAltKey = 4;

// "(x:y)" with whole numbers, or with up to three decimals in nautical miles (distance
// unit 2); with Ctrl alone "(d<b)", d the range from the origin and b the bearing in degrees
// clockwise from +y, both with up to three decimals.
std::string CursorReadout(double x, double y, int shift, uint8_t dist_units);

} // namespace tessaly
