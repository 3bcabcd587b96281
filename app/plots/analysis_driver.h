// The tolerance analysis that ends every redraw of the approach plot while an analysis
// category is chosen: it runs the evaluation that fits the navaid and the run, fills the
// results panel, prints the heading and the result block, and places the panel.
#pragma once

#include <cstdint>
#include <vector>

#include "common/shared_state.h"
#include "plots/not_computed_bands.h"
#include "plots/plot_trace_model.h"

class QWidget;

namespace platform {
class DrawingSurface;
} // namespace platform

namespace tessaly {

// What the driver needs of the plot window that shows the plot.
struct AnalysisHost {
  const uint8_t* bytAnalysisDetail = nullptr; // 0 nothing drawn, 1 the heading, 2 and the block
  float sngResultX = 0, sngResultY = 0;       // centre of the result block, world units
  QWidget* window = nullptr;                  // the plot window, for the panel's place
  QWidget* bitmap = nullptr;                  // its off-screen picture, for the panel's left
  // The X ranges of the flight shown that a scatterer did not compute (VOR), as the plot
  // marks them.
  std::vector<XRange> not_computed;
};

void AnalyzeTraces(AnalysisHost& host, PlotTraceModel& model, SharedState& state,
                   const std::vector<float>& sngX, const std::vector<float>& sngY, int32_t lngCount,
                   AnalysisResult& udtResult, platform::DrawingSurface& objPlot, int bytTraceNo);

// Puts the results panel under the plot window, over its bottom 8 % when both together are
// taller than the screen, and shows it. Returns true when the panel went below the window.
bool PlaceResultsPanel(QWidget& window, QWidget* bitmap);

} // namespace tessaly
