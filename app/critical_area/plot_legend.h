// The legend step of the plot frame: what the symbols of the plot mean, drawn with the plot's
// own marker routine below the plot area.
#pragma once

#include "common/shared_state.h"
#include "critical_area/plot_legend_layout.h"

namespace platform {
class DrawingSurface;
}

namespace tessaly {

void DrawPlotLegend(platform::DrawingSurface& target, const CritPlotArea& area,
                    const CritLegendInput& input, const SharedState& shared);

} // namespace tessaly
