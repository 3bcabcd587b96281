// The folder list shows only the folders inside the open one; this label names the open
// folder itself, so the user sees where the files will go.
#pragma once

class QLabel;
class QWidget;

namespace platform {
class DirListBox;
}

namespace tessaly {

// A label that shows the list's open folder and follows it.
QLabel* FolderShownBy(platform::DirListBox& list, QWidget* parent);

} // namespace tessaly
