// Deleting the intermediate files of a run once its result is safe: the listing and field
// file of an ILS run in the scratch folder, the result and summary of a VOR or TACAN run
// beside the scenario.
#pragma once

#include <string>

#include "common/shared_state.h"

namespace tessaly {

// `strFile` names the scenario (only its folder and base name count). Files that do not
// exist are passed over; nothing is reported.
void EraseScratchFiles(const SharedState& state, const std::string& strFile);

} // namespace tessaly
