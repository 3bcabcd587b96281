// The approach plot's calls into the parts of the program that fill them later: the main
// window's scale setting. It does nothing visible until then.
// The zoom history is the plot window's.
#pragma once

#include <cstdint>
#include <functional>

#include "common/shared_state.h"
#include "plots/plot_trace_model.h"

namespace tessaly {

// The main window's scale setting for the current scenario (argument as the callers pass it),
// through the hook the plot command installs; nothing without it.
void SetScalesFromPlot(SharedState& state, uint8_t intCaller);
std::function<void(SharedState&)>& SetScalesHook();

// Starts the showing window's zoom history anew (current 0, oldest -1, newest 1) and stores
// the current view; nothing without a window.
void StartZoomHistory(PlotTraceModel& model);

} // namespace tessaly
