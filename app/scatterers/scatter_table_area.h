// The scatterer table as the other areas and the main window reach it: its frame, with the
// table grid, its labels and the state it keeps.
#pragma once

#include "services/interface_slot.h"

namespace tessaly {

class ScatterTableFrame;

class ScatterTableArea {
public:
  virtual ~ScatterTableArea() = default;

  // The table, the scatterer folder and reference point labels of the main window.
  virtual ScatterTableFrame& Frame() = 0;
  // The start-up has laid the table out: its handlers, file list, list buttons and the
  // row transforms' hidden button join it.
  virtual void JoinTable() = 0;
};

// Installs the scatterer area into TheScatterTable.
void InstallScatterTableArea();

inline InterfaceSlot<ScatterTableArea> TheScatterTable{"scatterer table"};

} // namespace tessaly
