#include "plots/plot_seams.h"

namespace tessaly {

void SetScalesFromPlot(SharedState&, uint8_t) {}

void StartZoomHistory(PlotTraceModel& model) {
  if (model.links.StartZoomHistory)
    model.links.StartZoomHistory();
}

void CombineTracesOneWay(const std::vector<float>&, const std::vector<float>&, int32_t,
                         std::vector<float>&, std::vector<float>&, int32_t&, uint8_t) {}

void CombineTracesTwoWay(const std::vector<float>&, const std::vector<float>&, int32_t,
                         std::vector<float>&, std::vector<float>&, int32_t&, uint8_t) {}

} // namespace tessaly
