// Test support for the areas that reach the scatterer table: the table's slot handing out
// the test's main window frame, with none of the table's handlers joined at start-up.
#pragma once

#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_frame.h"

namespace tessaly::testing {

inline void InstallScatterTableFrame() {
  class FrameOnly final : public ScatterTableArea {
  public:
    ScatterTableFrame& Frame() override { return TableFrame(); }
    void JoinTable() override {}
  };
  static FrameOnly table;
  TheScatterTable.Install(&table);
}

} // namespace tessaly::testing
