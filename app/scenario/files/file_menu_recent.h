// The main window's view of the current scenario file: its path label and the recent
// entries of the File menu.
#pragma once

#include <string>

class QWidget;

namespace tessaly {

// lblFilename shows strCurrentDatFile.
void ShowCurrentFile(QWidget& main);

// Puts the path at the top of the recent list (a name already listed keeps its place),
// rebuilds the menu entries and takes the stored distance unit into the panel.
void UpdateRecentList(QWidget& main, const std::string& path);

// A recent entry whose file is gone: says which file is missing and offers taking it off the
// list; the scenario on screen is not touched either way.
void OfferRemovingMissingRecentFile(QWidget& main, const std::string& path);

} // namespace tessaly
