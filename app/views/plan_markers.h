// Where the facility stands on the plan: a filled square at the clearance array (orange,
// two-frequency localizer or glide slope only), at the course array or at the VOR/TACAN
// station (red), with the shared pointing arrow along each array when arrows are on.
#pragma once

#include <cstdint>

#include "common/imaging/colour_value.h"
#include "common/records_scenario.h"
#include "views/plan_layer_canvas.h"

namespace tessaly {

constexpr uint32_t kClearanceMarkerColour = imaging::RGB(255, 128, 0);
constexpr uint32_t kCourseMarkerColour = imaging::RGB(255, 0, 0);

// Squares of half size |window height| / 100; arrows 0.065 of the window width (without its
// margins) times the arrow size, pointing along +x turned counter-clockwise by the array's
// rotation; the station never has one. The box edges keep the pen width the layers before
// left. Markers outside the window are drawn all the same.
void DrawAntennaMarkers(PlanLayerCanvas& canvas, const PlanScale& window,
                        const ScenarioRecord& scenario, bool show_arrows, float arrow_size);

} // namespace tessaly
