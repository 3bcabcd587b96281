// The main window's "LOC" button: an obstacle list chosen in the Open dialog becomes a KML
// file chosen in the Save dialog.
#pragma once

class QWidget;

namespace tessaly {

void Command4_Click(QWidget& main);

} // namespace tessaly
