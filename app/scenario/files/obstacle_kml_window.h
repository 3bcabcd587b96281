// The main window's "LOC" button: an obstacle list chosen in the Open dialog becomes a KML
// file chosen in the Save dialog.
#pragma once

namespace tessaly {

class frmMain;

void Command4_Click(frmMain& main);

} // namespace tessaly
