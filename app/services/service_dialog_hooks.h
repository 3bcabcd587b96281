// Connects the program services' questions and message boxes (common/service_dialogs.h)
// to the program-wide message dialog and the platform message box.
#pragma once

namespace tessaly {

void InstallServiceDialogHooks();

} // namespace tessaly
