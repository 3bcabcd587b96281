#include "scenario/sim_params_links.h"

namespace tessaly {

ScenarioReaderLinks& ReaderLinks() {
  static ScenarioReaderLinks links;
  return links;
}

void ReadPlotParamsBlockAltLink(ScenarioFileCursor& file, SharedState& state) {
  if (ReaderLinks().ReadPlotParamsBlockAlt)
    ReaderLinks().ReadPlotParamsBlockAlt(file, state);
}

uint8_t ConvertArrayToNumericalLink(const SharedState& state, const std::string& name) {
  return ReaderLinks().ConvertArrayToNumerical ? ReaderLinks().ConvertArrayToNumerical(state, name)
                                               : 0;
}

uint8_t ConvertElementToNumericalLink(const SharedState& state, const std::string& name) {
  return ReaderLinks().ConvertElementToNumerical
             ? ReaderLinks().ConvertElementToNumerical(state, name)
             : 0;
}

int16_t FindElementIndexLink(const SharedState& state, const std::string& name) {
  return ReaderLinks().FindElementIndex ? ReaderLinks().FindElementIndex(state, name) : 0;
}

} // namespace tessaly
