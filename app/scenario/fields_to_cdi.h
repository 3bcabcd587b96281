// The second half of an ILS run: the post-processor turns the run's field file into the
// plot file of receiver traces, as the request in the scratch folder asks.
#pragma once

#include <cstdint>
#include <functional>

#include "common/shared_state.h"

namespace tessaly {

// Writes the post-processing request `<program folder>/scratch/ilspost.tmp` for the
// current scenario. Until the request writer is connected here it does nothing, and the
// post-processor reads the request that stands in the scratch folder.
std::function<void(SharedState&)>& PostRequestWriter();
void WritePostProcessingRequest(SharedState& state);

// Post-processes the current scenario's run. `varpassthru` 0 shows the progress text in a
// dialog of its own and "Execution Complete" at the end; non-zero writes the progress text
// into the dialog that is open. `lngFlag` receives the post-processor's result (0 success,
// -1 when the library could not be loaded); on failure the error is shown and the run error
// flag set. Bit 16 of the iteration options erases the run's scratch files after success.
void FieldsToCDI(int varpassthru, int32_t& lngFlag);

} // namespace tessaly
