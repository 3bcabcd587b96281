// What the panel's reading shares with the commands that start a scenario: the records'
// display length factor and the list files' field delimiter.
#pragma once

#include <string>

#include "common/records_settings.h"
#include "common/shared_state.h"

namespace tessaly {

// Feet per display length unit from the distance unit (FeetPerDisplayUnit); an unknown
// unit leaves the factor as it is.
void UpdateFeetPerUnit(RunSettings& run);

// The field delimiter of the iteration and scatterer list files, from the locale, into the
// iteration settings and `window_delimiter` (the main window's copy).
void SetListDelimiters(SharedState& shared, std::string& window_delimiter);

} // namespace tessaly
