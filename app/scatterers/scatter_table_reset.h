// What a new scenario or a new navaid kind asks of the scatterer table on the main window:
// no rows left, and the column header of the current navaid kind.
#pragma once

#include "services/interface_slot.h"

namespace tessaly {

class ScatterTableReset {
public:
  virtual ~ScatterTableReset() = default;

  // Empties the table, laid out for the current navaid kind.
  virtual void ClearScatGrid() = 0;
  // Lays out the table's header for the current navaid kind; the rows stay.
  virtual void SetScatGridHeader() = 0;
};

inline InterfaceSlot<ScatterTableReset> TheScatterTableReset{"scatterer table reset"};

// The table of the program's main window; the shell installs it.
ScatterTableReset& MainWindowScatterTableReset();

} // namespace tessaly
