// The second half of an ILS run: the post-processor turns the run's field file into the
// plot file of receiver traces, as the request in the scratch folder asks. The caller writes
// that request (WritePostParmsFile) just before, and skips this call when the request failed.
#pragma once

#include <cstdint>

#include "common/shared_state.h"

namespace tessaly {

// Post-processes the current scenario's run. `varpassthru` 0 shows the progress text in a
// dialog of its own and "Execution Complete" at the end; non-zero writes the progress text
// into the dialog that is open. `lngFlag` receives the post-processor's result (0 success,
// -1 when the library could not be loaded); on failure the error is shown and the run error
// flag set. Bit 16 of the iteration options erases the run's scratch files after success.
void FieldsToCDI(int varpassthru, int32_t& lngFlag);

} // namespace tessaly
