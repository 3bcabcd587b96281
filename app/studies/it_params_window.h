// The iteration set-up beside a scenario file on the main window: written after every save,
// read back after every open into the records and the panel's iteration boxes.
#pragma once

#include <string>

namespace tessaly {

// Writes `<folder>/<base name>.itp` beside the scenario strFile through a temporary file, so
// a failure keeps the old one; a failure is shown.
void WriteItParamsFile(const std::string& strFile);

// Reads the file beside strFile into the iteration settings and the panel: the twelve
// scatterer ranges into their boxes, and each "Iterate Scatterer" box checked as the file
// says, by a click that re-reads the panel. A missing or damaged file resets the set-up (a
// damaged one says so) and clears the boxes.
void ReadItParamsIntoPanel(const std::string& strFile);

// Checks or clears the panel's "Iterate Scatterer" box `index` (0 X, 1 Y, 2 Z, 3 angle) as a
// click does, so its range boxes, the mask bits and the records follow.
void SetIterateBox(int index, bool checked);

} // namespace tessaly
