// The import windows as the scatterer editor and the main window open them: the scatterer
// import window over the editor that opened it, and the plate list grid from Tools. The
// import area owns this link; the shell installs it.
#pragma once

#include <string>

#include "services/interface_slot.h"

class QWidget;

namespace platform {
class FlexGrid;
}

namespace tessaly {

// What the scatterer import window reads and writes of the editor that opened it.
class ImportTarget {
public:
  virtual ~ImportTarget() = default;
  virtual std::string EditorTitle() = 0;        // lblTitle, as "Create VOR Plate Scatterer"
  virtual platform::FlexGrid* EditorGrid() = 0; // grdScat
  // The editor's own restore of its grid backup (Recover).
  virtual void LoadScatGridBackup() = 0;
};

class ImportWindows {
public:
  virtual ~ImportWindows() = default;
  // frmImportScat, modal over `owner`; returns when it closes.
  virtual void ShowImportScat(QWidget& owner, ImportTarget& editor) = 0;
  // Closes the import window with the editor; nothing when it is not open.
  virtual void CloseImportScat() = 0;
  // frmLoadScatTextFile, modal over `owner` (Tools > "Load Scat List Text File").
  virtual void ShowLoadScatTextFile(QWidget& owner) = 0;
};

inline InterfaceSlot<ImportWindows> TheImportWindows{"import windows"};

// The windows of this area, for the shell to install.
ImportWindows& ProgramImportWindows();

} // namespace tessaly
