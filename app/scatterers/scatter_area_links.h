// The scatterer area's commands as the main window and the table's buttons call them: the
// scatterer editor, the extraction of a scenario's scatterers into files, the buttons of the
// scatterer frame, and the file list as the table's cell editor refills it.
#pragma once

#include <cstdint>
#include <vector>

#include "scatterers/scat_editor_launch_code.h"
#include "services/interface_slot.h"

namespace tessaly {

class ScatEditorLink {
public:
  virtual ~ScatEditorLink() = default;
  // The scatterer editor, modeless and one instance, in the mode the mailbox text names.
  virtual void ShowScatEditor() = 0;
  // The leading complete rows of the editor's table; 0 while the editor is closed.
  virtual uint8_t CheckPlateRows() = 0;
  // Redraws the editor's close-up view for the first `count` rows; 255 asks for all of it.
  virtual void DrawCloseUp(uint8_t count, uint8_t flag) = 0;
  // The preset generator over the open editor, laid out for a wind turbine with `boxes`
  // written, shown modally; nothing while the editor is closed.
  virtual void ShowWindTurbinePreset(const std::vector<PresetBoxText>& boxes) = 0;
};

inline InterfaceSlot<ScatEditorLink> TheScatEditor{"scatterer editor"};

class ScatterExtraction {
public:
  virtual ~ScatterExtraction() = default;
  // Tools > Extract from Data File > Scatterers: each scatterer block of the current scenario
  // becomes a file in the scatterer folder.
  virtual void ExtractScatterers() = 0;
};

inline InterfaceSlot<ScatterExtraction> TheScatterExtraction{"scatterer extraction"};

class ScatterButtons {
public:
  virtual ~ScatterButtons() = default;
  // The scatterer frame's button captioned `button` ("Sys Flip", "Move TH" ...).
  virtual void ScatterButton_Click(const char* button) = 0;
};

inline InterfaceSlot<ScatterButtons> TheScatterButtons{"scatterer buttons"};

class ScatFileListLink {
public:
  virtual ~ScatFileListLink() = default;
  // After an Enter in the table's kind, file or description column: the file list is
  // scanned again.
  virtual void RefreshScatFileList() = 0;
  // Whether the file list is open over the table.
  virtual bool FileListOpen() const = 0;
};

inline InterfaceSlot<ScatFileListLink> TheScatFileList{"scatterer file list"};

} // namespace tessaly
