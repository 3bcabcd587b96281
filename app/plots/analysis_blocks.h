// What a tolerance analysis prints on the plot so that a printed or exported plot carries its
// verdict: the category heading and the boxed block of figures.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "plots/analysis_panel_texts.h"
#include "plots/plot_trace_model.h"

namespace platform {
class DrawingSurface;
} // namespace platform

namespace tessaly {

// "Category n Tolerances" near the top of the plot; nothing for a VOR or another category.
void DrawToleranceHeading(platform::DrawingSurface& objTarget, uint8_t bytOrbitMode,
                          const SharedState& state, PlotTraceModel& model);

// What the VOR block prints besides the result record: the panel's captions, and the first
// flight segment's type (1 orbital, 2 radial).
struct AnalysisBlockSources {
  const PanelLabels* panel = nullptr;
  uint8_t bytFirstSegmentType = 0;
};

// The block of the navaid and run centred on (sngX, sngY): approach, level run, localizer
// orbit or VOR; with bytPlaceDefault 1 its default place is written into the anchor first.
// Other combinations draw nothing.
void DrawILSAnalysis(platform::DrawingSurface& objPlot, float& sngX, float& sngY,
                     uint8_t bytPlaceDefault, const AnalysisResult& udtResult,
                     const SharedState& state, const AnalysisBlockSources& sources);

// The columns of texts of an approach's block (localizer or glide slope): the alignment,
// then zones 1 to 3, then zones 4 and 5 where the category judges them. Zone figures are
// the panel's (ZoneFigures); a zone whose panel label reads "n/a" reads "n/a" here.
std::vector<std::vector<std::string>> ApproachBlockTexts(const AnalysisResult& udtResult,
                                                         const SharedState& state,
                                                         const PanelLabels* panel);

// Puts Mean TAB SD TAB Max on the clipboard and draws the Mean/Max/SD block; only for a
// localizer approach.
void DrawSumStatistics(platform::DrawingSurface& objPlot, float& sngX, float& sngY,
                       uint8_t bytPlaceDefault, const SumStatistics& statistics,
                       const SharedState& state);

} // namespace tessaly
