// What reading the panel shares with the commands that start a scenario.
#pragma once

#include "common/records_settings.h"

namespace tessaly {

// Feet per display length unit from the distance unit (FeetPerDisplayUnit); an unknown
// unit leaves the factor as it is.
void UpdateFeetPerUnit(RunSettings& run);

} // namespace tessaly
