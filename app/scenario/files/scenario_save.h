// Saving the current scenario: the Save dialog with its own overwrite question, the VOR
// flight-segment check, the plain file or the iteration set, and what follows a save.
#pragma once

#include <cstdint>

#include "common/records_scenario.h"
#include "scenario/iteration/iteration_link.h"

class QWidget;

namespace tessaly {

inline bool IsVorKind(uint8_t navaid_type) {
  return navaid_type == kNavaidVor || navaid_type == kNavaidTacan;
}

// Returns 1 when the file (or the iteration set) was written, else 0.
// bytMode: 0 plain save, 1 iteration set, 2 plain save that keeps the VOR segment list.
// bytVOR: 1 when the caller handles a VOR-kind scenario's segment list itself.
// bytNoDialog: 0 asks for the name; 1 saves to the current path without any question;
//   other values skip the dialog but ask before overwriting.
// bytKeepMessage: non-zero leaves the message dialog loaded for the caller.
// write_set: the writer of the iteration set (bytMode 1).
int32_t SaveFile(QWidget& main, uint8_t bytMode, uint8_t bytVOR, uint8_t bytNoDialog,
                 uint8_t bytKeepMessage, const IterationSetWriter& write_set = WriteIterationSet);

} // namespace tessaly
