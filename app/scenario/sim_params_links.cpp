/*
 * Holds the program's one set of reader links and passes a call on once its link is installed.
 */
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

} // namespace tessaly
