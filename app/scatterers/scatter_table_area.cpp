#include "scatterers/scatter_table_area.h"

#include "scatterers/scat_list_controls.h"
#include "scatterers/scat_row_transforms_window.h"
#include "scatterers/scat_table_handlers.h"
#include "scatterers/scatter_table.h"
#include "scatterers/scatter_table_frame.h"
#include "services/main_frame.h"
#include "shell/frmMain.h"

namespace tessaly {
namespace {

class MainWindowTable final : public ScatterTableArea {
public:
  ScatterTableFrame& Frame() override { return TableFrame(); }
  void JoinTable() override {
    // The table's parts still read the panel through the main window.
    frmMain& main = MainWindowOfFrame();
    ScatterTableOf(main);
    JoinScatFileList(main);
    JoinScatRowTransforms(main);
    ScatTableHandlersOf(main);
  }
};

} // namespace

void InstallScatterTableArea() {
  static MainWindowTable table;
  TheScatterTable.Install(&table);
}

} // namespace tessaly
