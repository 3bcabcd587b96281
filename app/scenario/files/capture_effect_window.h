// The capture-effect check as the main window runs it: on the panel's boxes 38 and 41 and
// the scatterer-folder label, with its notices on the message dialog.
#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// Shows a notice as a plain message with only the middle OK button, then unloads the
// message dialog.
void ShowCaptureEffectMessage(const std::string& text);

// 1 when the array `strFile` has a clearance block. While `bytPanelFill` is 1 (a newly
// chosen array being applied) the array's clearance values become the panel's.
uint8_t CheckCaptureEffect(const std::string& strFile);

} // namespace tessaly
