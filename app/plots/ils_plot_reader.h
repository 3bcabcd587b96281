// The reader of the ILS library's plot-point file: up to four traces against distance or
// angle, with the kind of each trace from its parameter lines and the units of its column.
#pragma once

#include <cstdint>
#include <string>

#include "common/shared_state.h"
#include "plots/plot_trace_model.h"

namespace tessaly {

constexpr int32_t kMaxIlsPlotPoints = 32767;

// Reads the file into slots 1 to 4, sets titles, legends and scales, and draws. A file that
// ends inside its header, or holds a field that is no number, shows "File Read Error" and
// draws nothing. Rows missing at the end cut the point count to the rows read. Returns
// whether the file was read.
bool ReadFile(PlotTraceModel& model, SharedState& state, const std::string& strName);

// Plot parameters live in the scenario's PS block and the plot-parameter file; a plot-point
// file carries none, so this reads nothing and changes nothing.
void GetPlotParmsFromPTSFile(const std::string& strFile);

// Factor of flag values: 1, or uA to percent of the full-scale flag current (150 uA at
// 155 uA full scale for localizers, at 175 uA for glide slopes) when bytFlagPercent is 1.
double FlagFactor(const SharedState& state);

// The X axis title that the X unit and the flight give; `units_text` when none applies.
std::string IlsXTitle(const PlotSettings& plot, const RunSettings& run,
                      const std::string& units_text);

} // namespace tessaly
