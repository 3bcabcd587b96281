// The SBO amplitude factors and the clearance-to-course ratio of the post-processing
// request, from the program's far-field model of the arrays: the zero-DDM path is found by
// a Newton search, and the SBO is scaled so that the DDM at half the course width from it
// takes its standard value.
#pragma once

#include <functional>
#include <string>

#include "common/shared_state.h"

namespace tessaly {

// How the "Error!" dialog is shown again after its first modal show.
enum class ErrorDialogRepeat {
  None,
  AgainWhenClosedThenClose, // shown once more when the first show closed it, then closed
  Close,                    // closed after the first show
  AgainWhenOpen,            // shown once more when it is still open
};

struct ArrayErrorDialogs {
  // Shows `text` in the message dialog titled "Error!" with its OK button only.
  std::function<void(const std::string& text, ErrorDialogRepeat repeat)> ShowError;
  // Whether the self-validation window is loaded, which silences the search messages.
  std::function<bool()> ValidationLoaded;
};

// The program's dialogs; nothing is shown until the window layer installs them.
ArrayErrorDialogs& ArrayNumericsDialogs();

// Newton search from `path` (degrees) for the angle of zero DDM, the SBO taken with the feed
// phase `feed_phase_deg` added; on success `path` holds it and the result is 0. On failure
// `bytErrorFlag` is 1, `path` is unchanged, result -1.
int locate_path(SharedState& state, int crs_clr, double mod_depth, double& path,
                double feed_phase_deg = 0);

// SBO amplitude factor of the array, or -1 (with `bytErrorFlag` 1) on failure. The clearance
// array of a glide slope is not adjusted: 1; nor is a clearance array that radiates no SBO.
//
// The adjustment sets the array up as a technician sets up the transmitter: the SBO is first
// brought into phase with the CSB across the course (an array whose file feeds the sidebands
// in quadrature has no course at all otherwise, and scaling its residue gives absurd
// factors), then scaled so that the DDM half the course width from the zero-DDM path takes
// its standard value. `sbo_phase_deg`, when given, holds the trace's own SBO phase (a
// deliberate error on top of that set-up) and receives the phase to request: the trace's
// phase plus the feed phasing, to the request's 0.1 degree. A factor outside 0.01 to 100, or
// a course that reaches the standard DDM before half the width, is refused with a message.
double SBOAdjustment(SharedState& state, int crs_clr, double init_path, double width,
                     double mod_depth, double* sbo_phase_deg = nullptr);

// Clearance-to-course amplitude ratio at the capture angle for the wanted signal ratio
// `crs_ratio` (a level in dB when not above 0, then replaced by its ratio); -1 when the
// clearance signal is zero or the far field failed.
double ce_ratio(SharedState& state, double angle, double& crs_ratio);

} // namespace tessaly
