// Rewriting the "PS" block of an existing ILS scenario file in place, as the plot
// parameters dialog does after the user changed titles, axes or traces.
#pragma once

#include <filesystem>
#include <string>

#include "common/shared_state.h"

namespace tessaly {

// Replaces the old PS block of `scenario_file` by the block of `plot`. Every byte before
// and after the old block stays as it was (the "OP  " block that iteration options append
// follows it); the file is replaced whole through a temporary file beside it, so a failure
// leaves it untouched. A missing file or one without a PS block is left alone. Returns an
// empty text on success (or when there was nothing to rewrite), else what went wrong.
std::string RewritePlotParamsBlock(const std::filesystem::path& scenario_file,
                                   const PlotSettings& plot);

} // namespace tessaly
