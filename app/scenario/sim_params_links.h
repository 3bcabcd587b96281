// What the simulation-parameter and array-definition readers use of their neighbours in the
// scenario layer: the plot-parameter block reader and the name catalogues of the parameter
// panel. Each link does nothing (and answers 0) until its owner installs it.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/shared_state.h"
#include "scenario/sim_params_file.h"

namespace tessaly {

struct ScenarioReaderLinks {
  // Reads the PS block from the open scenario file, starting after its header line.
  std::function<void(ScenarioFileCursor&, SharedState&)> ReadPlotParamsBlockAlt;
  // 1-based catalogue positions of a name, 0 when absent.
  std::function<uint8_t(const SharedState&, const std::string&)> ConvertArrayToNumerical;
  std::function<uint8_t(const SharedState&, const std::string&)> ConvertElementToNumerical;
  std::function<int16_t(const SharedState&, const std::string&)> FindElementIndex;
};

// The program's links.
ScenarioReaderLinks& ReaderLinks();

void ReadPlotParamsBlockAltLink(ScenarioFileCursor& file, SharedState& state);
uint8_t ConvertArrayToNumericalLink(const SharedState& state, const std::string& name);
uint8_t ConvertElementToNumericalLink(const SharedState& state, const std::string& name);
int16_t FindElementIndexLink(const SharedState& state, const std::string& name);

} // namespace tessaly
