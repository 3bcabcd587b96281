// The orbit, level-run, VOR and array-mask evaluations run on the plot window's trace and
// drawn over the plot: each evaluates (plain code), then draws its lines on the target and
// gives the target back its ForeColor, DrawWidth and DrawStyle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/shared_state.h"
#include "plots/plot_trace_model.h"
#include "plots/tolerance_strokes.h"
#include "plots/tolerance_vor_evaluation.h"

namespace platform {
class DrawingSurface;
} // namespace platform

namespace tessaly {

void DrawToleranceStrokes(platform::DrawingSurface& target, const ToleranceStrokes& strokes);

// Each returns false when the evaluation stopped without a result. The orbit also hands
// out its quadrant verdicts when asked.
bool AnalyzeVOROrbit(const std::vector<float>& X, const std::vector<float>& Y, int32_t count,
                     AnalysisResult& result, platform::DrawingSurface& target, SharedState& state,
                     const PlotTraceModel& plot, VorQuadrants* quadrants = nullptr);
bool AnalyzeVORRadial(const std::vector<float>& X, const std::vector<float>& Y, int32_t count,
                      AnalysisResult& result, platform::DrawingSurface& target,
                      const SharedState& state, const PlotTraceModel& plot);

// Sets the plot window to the X range of the data and the Y window of slot bytSlot before
// drawing.
bool AnalyzeLocalizerOrbit(const std::vector<float>& sngX, const std::vector<float>& sngY,
                           int32_t lngCount, AnalysisResult& udtResult,
                           platform::DrawingSurface& objPlot, uint8_t bytSlot,
                           const SharedState& state, PlotTraceModel& plot);
bool AnalyzeGlideSlopeLevelRun(const std::vector<float>& sngX, const std::vector<float>& sngY,
                               int32_t lngCount, AnalysisResult& udtResult,
                               platform::DrawingSurface& objPlot);

// Draws the mask of bytAnalysisCat and puts the out-of-tolerance list into strList.
// bytSlot (the trace number) is not used.
bool ListOutOfTolerance(const std::vector<float>& sngX, const std::vector<float>& sngY,
                        int32_t lngCount, platform::DrawingSurface& objPlot, std::string& strList,
                        uint8_t bytSlot, uint8_t bytAxis, const SharedState& state);

} // namespace tessaly
