// The texts of the plot's model-parameter box as the scenario gives them, before a table's
// own block or the user's hand-entered lines replace them.
#pragma once

#include <string>

#include "common/shared_state.h"

namespace tessaly {

// Today's date as the box shows it: mm-dd-yyyy.
std::string TodayForTitles();

// Fills strCritStdLabel / strCritUserLabel of the plot settings from the scenario: lines 1 to 9
// for a VOR (lines 10 to 14 keep their texts), 1 to 14 for every other navaid. The setback is
// the array's as the parameter panel shows it: from the stop end for a localizer, from the
// threshold for a glide slope. A composite of two tables (`composite`, its path) is no
// scenario's: "Filename" names the composite then.
void SetDefaultTitlesValues(SharedState& shared, const std::string& today,
                            const std::string& composite = {});

} // namespace tessaly
