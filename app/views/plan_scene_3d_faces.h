// The scatterers of the 3-D plan view as faces and lines: plates (tilted about their
// bottom edge), cylinders as 15 flat faces over their sector, wires as lines, and the red
// copies that mark a subtract plate. Plain geometry, drawn by the scene.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/vector3.h"
#include "views/plan_view_state.h"

namespace tessaly {

constexpr int32_t kCylinderFaces = 15;

// One face (corners in drawing order) or, for a wire, the line from corner 0 to corner 1;
// `colour` packed 0x00RRGGBB.
struct SceneShape {
  bool wire = false;
  std::array<udtVector, 4> corners{};
  int32_t colour = 0;
};

// The face colour of a material code 0 to 10 (steel to soil); any other value keeps
// `previous`, the colour of the record drawn before.
int32_t MaterialColour(double material, int32_t previous);

// A height of the record in display units. Card-form records (ILS plates and wires) hold
// feet and are divided by `feet_per_unit`; VOR-form records already hold display units.
double SceneHeight(const udtScatOutline& outline, double height, double feet_per_unit);

// The shapes of the used records in store order. Wires lose any subtract sign code first,
// used or not, so that no wire is ever highlighted.
std::vector<SceneShape> ScattererShapes(std::vector<udtScatOutline>& outlines,
                                        double feet_per_unit);

// The untilted faces of the used subtract plates, corners in drawing order: bottom of end
// 1, top of end 1, top of end 2, bottom of end 2.
std::vector<std::array<udtVector, 4>> SubtractFaces(const std::vector<udtScatOutline>& outlines,
                                                    double feet_per_unit);

} // namespace tessaly
