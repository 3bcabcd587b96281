// Running one scenario file through its computation library, Lanvik for the ILS kinds and
// Orvest for VOR and TACAN, with the percentage and a Stop button in the progress dialog.
#pragma once

#include <string>

namespace tessaly {

// Runs `strFile` (empty: the current scenario, written back into strFile). `varpassthru`
// non-zero leaves the progress dialog open for the caller, which shows several runs in it.
// On failure or Stop the run error flag is set and the dialog keeps the reason. A run that
// cannot start (a folder it writes in takes no file, the library refuses) sets the flag too,
// closes the dialog, leaves the computing state and says why in one message box.
// While the self-validation window is loaded no dialog is shown and the panel is not read.
void RunModelExecutable(std::string& strFile, int varpassthru = 0);

// Whether the last RunModelExecutable ended without starting a computation: what comes after
// a run in a chain (the post-processing request) has then nothing to do.
bool LastRunNotStarted();

// A TACAN scenario is built, saved and previewed, but no library computes it: for one the
// run error flag is set, one message says so (unless silent) and true is returned; nothing
// happens for the other kinds.
bool RefuseTacanRun();

// True while the self-validation window is loaded: the run procedures then work silently.
bool RunsSilently();

} // namespace tessaly
