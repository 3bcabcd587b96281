// The plan's orientation aids, placed by the picture's current window: a compass rose with
// its "N" near the lower-left corner, the axis arrows with the plan's axis letters near the
// lower-right corner, and a green arrow from the compass centre towards the course array
// (localizer, glide slope) or the VOR/TACAN station.
#pragma once

#include <cstdint>

#include "common/imaging/colour_value.h"
#include "common/records_scenario.h"
#include "scenario/files/scatterer_centre.h"
#include "views/plan_layer_canvas.h"

namespace tessaly {

constexpr uint32_t kCompassColour = imaging::RGB(153, 68, 85);
constexpr uint32_t kAxisLegendColour = imaging::RGB(187, 187, 221);
constexpr uint32_t kDirectionLineColour = imaging::RGB(0, 255, 0);

// Share of full size of a figure whose natural size is q: nothing below a quarter, at most
// the whole.
double PlanSizeClamp(double q);

// Point sizes of the labels from the picture's width in twips, rounded to whole points.
int CompassLabelPoints(double width_twips);
int AxisLabelPoints(double width_twips);

// The rose turned by the runway heading (ILS forms) or north up (VOR, TACAN). In a window so
// narrow that the arm is under a quarter unit long only the "N" is drawn.
void DrawCompassRose(PlanLayerCanvas& canvas, const PlanPicture& picture, uint8_t navaid_type,
                     float runway_heading_deg);

// "x" and "y" (ILS forms) or "e" and "n" (VOR, TACAN); nothing in a window so narrow that
// the rose would lose its lines.
void DrawAxisLegend(PlanLayerCanvas& canvas, const PlanPicture& picture, uint8_t navaid_type);

// |window height| / 10 long when the target lies a whole window width or more away, shorter
// down to a quarter of that, and nothing for a target nearer than a quarter window width.
void DrawDirectionLine(PlanLayerCanvas& canvas, const PlanScale& window,
                       const ScenarioRecord& scenario);

} // namespace tessaly
