// The texts of the plot's model-parameter box as the scenario gives them, before a table's
// own block or the user's hand-entered lines replace them.
#pragma once

#include <string>

#include "common/shared_state.h"

namespace tessaly {

// Today's date as the box shows it: mm-dd-yyyy.
std::string TodayForTitles();

// Fills strCritStdLabel / strCritUserLabel of the plot settings from the scenario: lines 1 to 9
// for a VOR (lines 10 to 14 keep their texts), 1 to 14 for every other navaid.
void SetDefaultTitlesValues(SharedState& shared, const std::string& today);

} // namespace tessaly
