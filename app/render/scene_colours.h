// Colours of the 3-D scene as red, green and blue in 0..1 (`udtVector`). The primitives
// take colours in one of two packings, fixed per primitive: the Windows colour value
// 0x00BBGGRR (red in the low byte) or 0x00RRGGBB (red in bits 16 to 23).
#pragma once

#include <cstdint>

#include "common/vector3.h"

namespace tessaly {

// A Windows colour value 0x00BBGGRR.
udtVector ColorToVector(int32_t colour);
// A colour value packed 0x00RRGGBB.
udtVector RgbColourToVector(int32_t colour);

// The colour of a critical-area level (value in percent of the tolerance, in steps of 25):
// below 25 white, below 50 green, below 75 dark blue, below 100 red, from 100 on yellow
// when `high_flag` is not 0, else dark grey.
udtVector LevelColor(float value, uint8_t high_flag);

} // namespace tessaly
