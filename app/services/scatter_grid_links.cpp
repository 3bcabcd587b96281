/*
 * Chooses the calculator's grid afresh on each call, so the result follows the editor being shown
 * or hidden.
 */
#include "services/scatter_grid_links.h"

namespace tessaly {

platform::FlexGrid* CalculatorTargetGrid() {
  ScatterGridLinks& links = TheScatterGrids();
  return links.ScatEditorVisible() ? links.EditorGrid() : links.MainGrid();
}

} // namespace tessaly
