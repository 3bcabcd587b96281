// The post-processing request: what the ILS post-processor is to compute from the field
// file of a run, trace by trace, with the SBO factors and clearance ratio of the program's
// own array model and the default course widths filled in.
#pragma once

#include <string>

#include "common/shared_state.h"
#include "scenario/postprocess/post_request_file.h"

namespace tessaly {

// Writes the request for the scenario `strFile` (empty: the current scenario) into `file`,
// which the caller has opened, and closes it. When an SBO factor or the ratio cannot be
// computed, or the file cannot be written, the file stops there, closed, and `bytErrorFlag`
// is 1; it is never cleared here.
void WritePostParmsFile(SharedState& state, PostRequestFile& file, const std::string& strFile = "");

} // namespace tessaly
