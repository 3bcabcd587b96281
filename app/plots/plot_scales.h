// Which Y axis each trace of the approach plot is drawn on, and the axis units that follow
// from the kinds of quantity the traces carry. At most two kinds fit on one plot.
#pragma once

#include <cstdint>

#include "common/records_settings.h"

namespace tessaly {

// The scale family of an axis that carries no trace.
constexpr uint8_t kNoScaleFamily = 9;

// Assigns every trace to Y axis 1 or 2 by its family (ILS: 1 course deviation, 2 flag,
// 3 signal strength; VOR and TACAN: 1 bearing error, 2 signal strength) and gives the two
// families, 9 for an axis without one; a third family makes both 9. Also kept in
// `bytPlotKind` and `bytPlotKind2`.
void GetScale1and2(PlotSettings& plot, uint8_t navaid_type, uint8_t& bytScale1, uint8_t& bytScale2);

// Brings the axis unit codes in line with the traces without touching a scale value:
// deviation and flag axes in uA, strength axes never in uA; level runs and orbits in
// degrees unless the X unit is feet, other flights never in degrees.
void CheckForCorrectScales(PlotSettings& plot, uint8_t run_type, uint8_t navaid_type);

} // namespace tessaly
