// The 95 % rule's marks on the approach plot: a red tick per out-of-tolerance point just
// below the top of the percent scale, and a cyan box per window above them.
#pragma once

#include <cstdint>
#include <vector>

#include "common/shared_state.h"
#include "plots/tolerance_95_percent.h"

namespace platform {
class DrawingSurface;
} // namespace platform

namespace tessaly {

// Ticks from 93 to 96 and windows from 96 to 99 in the plot's world units, in pen width 1;
// ForeColor and DrawWidth of the picture are kept.
void DrawIlsZoneMarks(platform::DrawingSurface& picPlot, const IlsZonesVerdict& verdict);

// EvaluateIlsZones, then the marks on picPlot while bytShow95Percent is 1.
IlsZonesVerdict EvaluateIlsZonesOnPlot(const std::vector<float>& X, const std::vector<float>& Y,
                                       int32_t lngCount, AnalysisResult& udtResult,
                                       uint8_t& bytXUnit, uint8_t bytFirst, SharedState& state,
                                       platform::DrawingSurface* picPlot, uint8_t bytShow95Percent);

// Lets the evaluation see the main window's offset label (lblLDA).
void InstallOffsetLabelLink();

} // namespace tessaly
