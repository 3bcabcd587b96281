// The plan close-up of the scatterer editor drawn on its picture: the background (range
// rings and radials around a VOR, else the reference grid, the axes and the runway), the
// rows with their illumination arrows, the compass rose, the arrow towards the array, the
// antenna markers and the line from the array to the pointer.
#pragma once

#include <cstdint>

#include "common/records_scenario.h"
#include "common/records_settings.h"
#include "scatterers/close_up_rows.h"

namespace platform {
class PictureBox;
}

namespace tessaly {

struct CloseUpPlanInput {
  const CloseUpRows* rows = nullptr;
  CloseUpColours colours;
  double grid_spacing = 1; // s, plan units
  int current_row = 0;     // the table's current row, drawn highlighted
  bool show_runway = false;
  float cursor_x = 999999;
  float cursor_y = 999999;
  uint8_t show_array_line = 0;
  const ScenarioRecord* scenario = nullptr;
  const PlotSettings* plot = nullptr;
  double feet_per_unit = 1;
};

// Draws into the picture under the user scale the fitting set, then shows it once.
void DrawCloseUpPlan(platform::PictureBox& Plotter, const CloseUpPlanInput& input);

} // namespace tessaly
