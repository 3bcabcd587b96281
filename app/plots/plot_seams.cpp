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

void CombineTracesOneWay(const std::vector<float>&, const std::vector<float>&, int32_t,
                         std::vector<float>&, std::vector<float>&, int32_t&, uint8_t) {}

void CombineTracesTwoWay(const std::vector<float>&, const std::vector<float>&, int32_t,
                         std::vector<float>&, std::vector<float>&, int32_t&, uint8_t) {}

} // namespace tessaly
