/*
 * Clears the main window's table or lays out its header, passing the navaid kind read from the
 * shared scenario at each call.
 */
#include "scatterers/scatter_table_reset.h"

#include <QWidget>

#include "common/shared_state.h"
#include "platform/flex_grid.h"
#include "scatterers/scat_grid.h"
#include "services/main_frame.h"

namespace tessaly {
namespace {

class MainWindowTable : public ScatterTableReset {
public:
  void ClearScatGrid() override { tessaly::ClearScatGrid(Grid(), Shared().udtScenario.NavaidType); }
  void SetScatGridHeader() override {
    tessaly::SetScatGridHeader(Grid(), Shared().udtScenario.NavaidType);
  }

private:
  static platform::FlexGrid& Grid() {
    // Looked up by object name at each call, so a replaced main window gives its own grid.
    auto* grid = TheMainFrame().Window().findChild<platform::FlexGrid*>("grdSelect");
    if (grid == nullptr)
      throw MissingInterface("scatterer table");
    return *grid;
  }
};

} // namespace

ScatterTableReset& MainWindowScatterTableReset() {
  static MainWindowTable table;
  return table;
}

} // namespace tessaly
