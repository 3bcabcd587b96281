// The message-dialog side of the array numerics: their "Error!" messages are shown in the
// program's frmMessage, silenced while the self-validation window is loaded.
#pragma once

namespace tessaly {

// Puts the program's message dialog behind ArrayNumericsDialogs().
void InstallArrayNumericsDialogs();

} // namespace tessaly
