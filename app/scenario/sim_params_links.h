// What the simulation-parameter reader uses of its neighbour in the scenario layer: the
// plot-parameter block reader. The link does nothing until its owner installs it.
#pragma once

#include <functional>

#include "common/shared_state.h"
#include "scenario/sim_params_file.h"

namespace tessaly {

struct ScenarioReaderLinks {
  // Reads the PS block from the open scenario file, starting after its header line.
  std::function<void(ScenarioFileCursor&, SharedState&)> ReadPlotParamsBlockAlt;
};

// The program's links.
ScenarioReaderLinks& ReaderLinks();

void ReadPlotParamsBlockAltLink(ScenarioFileCursor& file, SharedState& state);

} // namespace tessaly
