// The navaid's facility in the 3-D plan view: a VOR's shelter, counterpoise disc and
// antenna, or for every other navaid one sphere per course-array element with a white
// arrow showing where the element points. Drawn in the scene's coordinates (display
// length units, z up) on the current OpenGL context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/records_scenario.h"
#include "common/vector3.h"

namespace tessaly {

struct PlanViewState;
struct SharedState;

// The course array record holds elements 0 to 100.
constexpr int32_t kMaxArrayElements = 101;

// One triangle strip in one colour (red, green, blue in 0..1), normal (0, 0, 1).
struct FacilityStrip {
  udtVector colour;
  std::vector<udtVector> vertices;
};

struct FacilitySegment {
  udtVector from;
  udtVector to;
};

struct FacilitySphere {
  udtVector centre;
  double radius = 0;
};

struct FacilityDrawing {
  std::vector<FacilityStrip> strips; // VOR: four shelter walls, the antenna, the disc
  std::vector<FacilitySphere> spheres;
  std::vector<FacilitySegment> arrows; // shaft and two barbs per element, white
  int32_t elements_listed = 0;         // the scenario's element count
};

// What Draw3DArray draws. Element positions are feet (the array record's unit) and are
// divided by `feet_per_unit` like the sphere and arrow sizes; at most 101 elements.
FacilityDrawing FacilityDrawingOf(const ScenarioRecord& scenario,
                                  const AntennaArrayRecord& course_array, double feet_per_unit);

// Issues the drawing on the current context.
void DrawFacilityGL(const FacilityDrawing& drawing);

// Draws the facility of the shared records. `lngColor` is not used: every colour is fixed.
// A course array listing more elements than the record holds draws those it holds and is
// reported once per scenario file, not at every redraw of a glide.
void Draw3DArray(PlanViewState& view, const SharedState& shared, int32_t lngColor);

} // namespace tessaly
