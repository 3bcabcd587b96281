// The scatterer area's commands as the main window and the table's buttons call them: the
// scatterer editor, and the extraction of a scenario's scatterers into files.
#pragma once

#include "services/interface_slot.h"

namespace tessaly {

class ScatEditorLink {
public:
  virtual ~ScatEditorLink() = default;
  // The scatterer editor, modeless and one instance, in the mode the mailbox text names.
  virtual void ShowScatEditor() = 0;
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

} // namespace tessaly
