// The two scatterer grids the grid calculator works on: the scatterer editor's grid while
// that editor is on the screen, otherwise the main window's scatterer table. The calculator
// is a service below the areas, so it defines what it asks for here and the scatterer area,
// which owns both grids, implements it.
#pragma once

#include "services/interface_slot.h"

namespace platform {
class FlexGrid;
}

namespace tessaly {

class ScatterGridLinks {
public:
  virtual ~ScatterGridLinks() = default;

  virtual bool ScatEditorVisible() = 0;         // frmPlateScatCreate.Visible
  virtual platform::FlexGrid* EditorGrid() = 0; // frmPlateScatCreate.grdScat
  virtual platform::FlexGrid* MainGrid() = 0;   // the main window's scatterer table
};

inline InterfaceSlot<ScatterGridLinks> TheScatterGrids{"calculator's scatterer grids"};

// The grid in use, nullptr when its window does not exist yet.
platform::FlexGrid* CalculatorTargetGrid();

} // namespace tessaly
