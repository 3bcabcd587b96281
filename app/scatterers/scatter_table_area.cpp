/*
 * Hands the scatterer table to the rest of the program through the TheScatterTable slot and joins
 * its parts at start-up.
 */
#include "scatterers/scatter_table_area.h"

#include "scatterers/scat_list_controls.h"
#include "scatterers/scat_row_transforms_window.h"
#include "scatterers/scat_table_handlers.h"
#include "scatterers/scatter_table.h"
#include "scatterers/scatter_table_frame.h"

namespace tessaly {
namespace {

class MainWindowTable final : public ScatterTableArea {
public:
  ScatterTableFrame& Frame() override { return TableFrame(); }
  void JoinTable() override {
    // Called for its effect: it creates the table before its companions join.
    ScatterTableOf();
    JoinScatFileList();
    JoinScatRowTransforms();
    ScatTableHandlersOf();
  }
};

} // namespace

void InstallScatterTableArea() {
  static MainWindowTable table;
  TheScatterTable.Install(&table);
}

} // namespace tessaly
