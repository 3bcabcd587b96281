// The filled-square marker of the contour style: the legend of a contour plot shows its
// samples with it, so the legend's colours read as the surface's bands.
#pragma once

#include "critical_area/plot_markers.h"

namespace tessaly {

// A black-bordered square of 1/60 of the plot area at pixel (x0, y0), filled by the band of
// sngPerTol over the base value; `contour_option` is the "25 Contour" tolerance option.
void PutFilledMarker(platform::DrawingSurface& target, const CritMarkerContext& context, float x0,
                     float y0, float sngPerTol, int byt95Rule, bool contour_option);

} // namespace tessaly
