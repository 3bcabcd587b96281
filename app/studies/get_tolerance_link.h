// The Iteration Processing window as the run commands reach it through the scenario layer's
// results slot; the shell installs it.
#pragma once

#include "scenario/iteration/iteration_link.h"

namespace tessaly {

IterationResultsLink& IterationProcessingWindow();

} // namespace tessaly
