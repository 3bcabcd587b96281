// The grid of positions over which an iteration study moves the first scatterer, drawn on
// the plan as cells with a dot at every corner: shifted by that scatterer's placement and
// turned clockwise by the grid angle about the start point.
#pragma once

#include <cstdint>

#include "common/imaging/colour_value.h"
#include "common/records_settings.h"
#include "scenario/files/scatterer_centre.h"
#include "views/plan_layer_canvas.h"

namespace tessaly {

constexpr uint32_t kIterationCellColour = imaging::RGB(68, 119, 102);

// Draws the cells when "Show Iter. Steps on Main Window Graph" is on and both scatterer X
// and Y are iterated: columns LowerBoundInt(span / increment), rows span / increment (a
// fraction allowed), nothing for a zero span or increment or for 500 or more either way.
// Cell edges in the cell colour, corner circles of radius |window height| / 100 in the
// ForeColor the layers before left; the pen is left solid.
void DrawIterationCells(PlanLayerCanvas& canvas, const IterSettings& it, uint8_t navaid_type,
                        double offset_x, double offset_y, double window_height);

} // namespace tessaly
