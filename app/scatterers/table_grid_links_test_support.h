// Test support for the table's own tests that open the grid calculator over it: the
// calculator's grids as the scatterer area hands them out while no editor is open. It
// stands in the grid links' slot while it lives.
#pragma once

#include "scatterers/scatter_table_frame.h"
#include "services/scatter_grid_links.h"

namespace tessaly::testing {

class TableGridLinks : public ScatterGridLinks {
public:
  TableGridLinks() { TheScatterGrids.Install(this); }
  ~TableGridLinks() override { TheScatterGrids.Install(nullptr); }
  TableGridLinks(const TableGridLinks&) = delete;
  TableGridLinks& operator=(const TableGridLinks&) = delete;

  bool ScatEditorVisible() override { return false; }
  platform::FlexGrid* EditorGrid() override { return nullptr; }
  platform::FlexGrid* MainGrid() override { return TableFrame().grdSelect; }
};

} // namespace tessaly::testing
