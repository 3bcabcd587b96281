// The frame of the critical-area plot: titles, grid, ticks, labels and titles of both axes,
// the frame line, the analysis box and the model-parameter box, drawn on the target picture
// around the plot area that every later drawing step uses.
#pragma once

#include <array>

#include "common/shared_state.h"
#include "critical_area/cas_header.h"
#include "critical_area/overlay_drawing.h"
#include "critical_area/plot_geometry.h"
#include "critical_area/plot_legend_layout.h"

namespace platform {
class DrawingSurface;
}

namespace tessaly {

// The tolerance display code from the plot-mode option (Structure set or not) and the first
// set tolerance option 1..4 (0 when none is set: the code stays `previous`).
int TolDisplayCode(bool structure, int first_tol_option, int previous);

struct CritFrameInput {
  int FormSwitch = 1;
  std::array<int, 3> bytAxisParam{0, 1, 2};
  const CASHeader* header = nullptr;
  // The legend below the plot area; none without it.
  const CritLegendInput* legend = nullptr;
  OverlayDrawingInput overlay{};
};

// Draws the frame on `target` (cleared first unless bytNoClear) and returns the plot area.
// A name axis (parameters 5, 6, 10) gets the range 0..n+1 step 1 written into the plot
// settings. An axis whose grid cannot be drawn throws PlotDataFault after what was drawn.
CritPlotArea DrawCAPlotFrame(platform::DrawingSurface& target, bool bytNoClear,
                             const CritFrameInput& input, SharedState& shared);

// What the plot says when `outside` of the `total` cases it placed lie off its axes: how
// many, and how to see them all; "" when none does.
std::string OutsideCasesNote(int outside, int total);
// That note in red at the top left of the plot area.
void DrawOutsideCasesNote(platform::DrawingSurface& target, const CritPlotArea& area,
                          const std::string& note);

// The label of a grid value of numeric parameter `param`: "####0.00", "#0.0000" for 15, and
// a value that rounds to zero shown without a sign.
std::string AxisNumberLabel(double v, int param);

// "Critical Area Analysis", "Sensitive Area Analysis" or "Abbreviated Analysis" by the limits
// of a restricted analysis, and its "Evaluation from ..." line.
std::string AnalysisTitle(double dblRestrictNear, double dblRestrictFar);
std::string EvaluationText(double dblRestrictNear, double dblRestrictFar, int bytDistUnits);

} // namespace tessaly
