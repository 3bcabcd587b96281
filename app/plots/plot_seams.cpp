/*
 * Passes scale and zoom-history requests on through function slots that others fill; while a slot
 * is empty, the call does nothing.
 */
#include "plots/plot_seams.h"

namespace tessaly {

std::function<void(SharedState&)>& SetScalesHook() {
  static std::function<void(SharedState&)> hook;
  return hook;
}

void SetScalesFromPlot(SharedState& state, uint8_t) {
  if (SetScalesHook())
    SetScalesHook()(state);
}

void StartZoomHistory(PlotTraceModel& model) {
  if (model.links.StartZoomHistory)
    model.links.StartZoomHistory();
}

} // namespace tessaly
