// The two scatterer grids the grid calculator works on: the scatterer editor's grid while
// that editor is on the screen, otherwise the main window's scatterer table. The windows
// that own them install these functions; until then there is no grid and the calculator
// writes nothing.
#pragma once

#include <functional>

namespace platform {
class FlexGrid;
}

namespace tessaly {

struct ScatterGridLinks {
  std::function<bool()> ScatEditorVisible;         // frmPlateScatCreate.Visible
  std::function<platform::FlexGrid*()> EditorGrid; // frmPlateScatCreate.grdScat
  std::function<platform::FlexGrid*()> MainGrid;   // frmMain.grdSelect
};

ScatterGridLinks& ScatterGrids();

// The grid in use, nullptr when its window does not exist yet.
platform::FlexGrid* CalculatorTargetGrid();

} // namespace tessaly
