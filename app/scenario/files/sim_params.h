// Reads back from the saved ILS scenario file the values that the steps after a library run
// work from: navaid kind, modulation depth, carrier and wave numbers, the two array models,
// the back-course flag, the user-flight offsets, the scatterer folder and the plot block.
#pragma once

#include <cstdint>
#include <string>

#include "common/shared_state.h"

namespace tessaly {

// Reads `strPath` into the shared records; VOR, TACAN and offset-localizer scenarios and a
// missing file leave everything as it is. A failure is shown as "'<description>' in
// rd_sim_params"; values stored before it stay.
void rd_sim_params(SharedState& state, const std::string& strPath);

// The guarded entry for the current scenario: 1 no current scenario, 2 its file is missing,
// 3 its field file `<program folder>/scratch/<base>.fld` is missing; else reads it and
// gives 0.
uint8_t get_data(SharedState& state);

} // namespace tessaly
