// Running one scenario file through its computation library, Lanvik for the ILS kinds and
// Orvest for VOR and TACAN, with the percentage and a Stop button in the progress dialog.
#pragma once

#include <string>

namespace tessaly {

// Runs `strFile` (empty: the current scenario, written back into strFile). `varpassthru`
// non-zero leaves the progress dialog open for the caller, which shows several runs in it.
// On failure, refusal or Stop the run error flag is set and the dialog keeps the reason.
// While the self-validation window is loaded no dialog is shown and the panel is not read.
void RunModelExecutable(std::string& strFile, int varpassthru = 0);

// True while the self-validation window is loaded: the run procedures then work silently.
bool RunsSilently();

} // namespace tessaly
