#include "services/scatter_grid_links.h"

namespace tessaly {

ScatterGridLinks& ScatterGrids() {
  static ScatterGridLinks links;
  return links;
}

platform::FlexGrid* CalculatorTargetGrid() {
  const ScatterGridLinks& links = ScatterGrids();
  const bool editor_shown = links.ScatEditorVisible && links.ScatEditorVisible();
  const auto& grid = editor_shown ? links.EditorGrid : links.MainGrid;
  return grid ? grid() : nullptr;
}

} // namespace tessaly
