// The folder picker: the scatterer folder and the digitizer's recording folder are chosen
// with it.
#pragma once

#include <string>

class QWidget;

namespace platform {

// Shows a folder dialog modally (through ShowModal) owned by `owner` with `title` as its
// instruction, starting at `start_folder` when it exists. Texts are Windows-1252. Returns
// the chosen folder's path, "" when the user cancels.
std::string BrowseForFolder(QWidget* owner, const std::string& title,
                            const std::string& start_folder);

} // namespace platform
