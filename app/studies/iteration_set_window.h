// The iteration set writer on the main window: gathers the set-up from the records, the
// panel's range boxes, the scatterer table and ScatList.tmp, forms the whole set, and only
// then writes the case files through the scenario writer and the list beside the scenario.
#pragma once

#include <cstdint>
#include <string>

#include "scenario/iteration/iteration_link.h"

namespace tessaly {

// The studies as the shell installs them into IterationStudies.
IterationStudyLink& MainWindowIterationStudies();

// The number of cases of the last set written (the case being written while it is written).
int32_t IterationCaseCount();

} // namespace tessaly
