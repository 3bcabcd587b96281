// What the scatterer editor's 3-D close-up draws, worked out without OpenGL: the colours
// (0x00RRGGBB), the runway and its centre stripe, and every row as a face, a wire or a
// subtracted plate's sheets in drawing order.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/vector3.h"
#include "scatterers/close_up_rows.h"

namespace tessaly {

constexpr int32_t kCloseUpGround = 0x002A00;
constexpr int32_t kCloseUpRunway = 0x333333;
constexpr int32_t kCloseUpStripe = 0xFFFFFF;
constexpr int32_t kCloseUpOutline = 0x000000;
constexpr int32_t kCloseUpCurrentPlate = 0xFF8080;
constexpr int32_t kCloseUpCurrentCylinder = 0x8080FF;
constexpr int32_t kCloseUpSubtracted = 0xFF0000;
constexpr float kCloseUpRunwayHeight = 0.1f;

// The face colour of a material index 0 (steel) to 10 (soil); steel for any other value.
int32_t CloseUpMaterialColour(double material);

using CloseUpQuad = std::array<udtVector, 4>;

// The runway 200 wide from the threshold at the origin to -length, C1 to C4, at its surface
// height; and its centre stripe 2 wide, half a unit above it.
CloseUpQuad CloseUpRunwayCorners(double runway_length);
CloseUpQuad CloseUpStripeCorners(double runway_length);

struct CloseUpSceneItem {
  enum class Kind { Face, Wire, SubtractedSheets };
  Kind kind = Kind::Face;
  CloseUpQuad corners{}; // a face's corners in drawing order; a wire's ends in 0 and 1
  int32_t colour = 0;
};

// The rows as the scene draws them: first every cylinder, wire and added plate in record
// order (a tilted plate leaning to the left of its direction from point 1 to point 2), then
// every subtracted plate as three red sheets, untilted and never highlighted. Wires count
// as added from here on: their `dblSubtract` becomes 0. `current_row` is the table's
// current row, drawn highlighted.
std::vector<CloseUpSceneItem> CloseUpSceneItems(std::vector<CloseUpRowRecord>& records,
                                                int current_row);

} // namespace tessaly
