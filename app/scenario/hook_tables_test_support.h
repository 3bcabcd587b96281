// The window tests of the scenario layer run in one process: whatever a test installs in
// the program's hook tables and interface slots (the platform's message box, the subsystem
// seams, the panel's links, the scenario writer ...) must not reach the next test, where a function
// holding a finished test's fixture would be called. Nor may the current folder, which the
// program's validation sets to the program folder, a test's own folder removed when the test ends.
// The base fixture keeps both as the test found them and puts them back when it ends.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "common/service_dialogs.h"
#include "navaid/flight_editor_link.h"
#include "navaid/navaid_editors.h"
#include "panel/panel_command_links.h"
#include "panel/panel_link.h"
#include "panel/panel_link_stub.h"
#include "panel/panel_window.h"
#include "panel/quiet_areas_test_support.h"
#include "plots/approach_plot_commands.h"
#include "scatterers/scat_table_handlers.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table_frame.h"
#include "scatterers/scatter_table_test_support.h"
#include "scenario/files/scenario_files.h"
#include "scenario/files/scenario_writer.h"
#include "scenario/interface_stand_ins_test_support.h"
#include "scenario/iteration/iteration_box_link.h"
#include "scenario/postprocess/sbo_adjustment.h"
#include "scenario/run/run_commands.h"
#include "scenario/validation/self_validation.h"
#include "services/interface_slot_test_support.h"
#include "services/window_test_support.h"

namespace tessaly::testing {

// One table's contents, put back on destruction.
template <typename Table> class KeptTable {
public:
  explicit KeptTable(Table& live) : live_(live), kept_(live) {}
  ~KeptTable() { live_ = kept_; }
  KeptTable(const KeptTable&) = delete;
  KeptTable& operator=(const KeptTable&) = delete;

private:
  Table& live_;
  Table kept_;
};

class KeptHookTables {
  KeptTable<PlatformHooks> platform_{Platform()};
  KeptTable<ServiceDialogHooks> service_dialogs_{ServiceDialogs()};
  KeptSlot<IterationBoxLink> iteration_boxes_{TheIterationBoxes};
  KeptSlot<ChoiceLists> choice_lists_{TheChoiceLists};
  KeptSlot<PanelLaunchers> panel_launchers_{ThePanelLaunchers};
  KeptSlot<FlightEditorLink> flight_editor_{TheFlightEditor};
  KeptSlot<ScatterButtons> scatter_buttons_{TheScatterButtons};
  KeptSlot<NavaidEditors> navaid_editors_{TheNavaidEditors};
  KeptSlot<ScenarioFiles> scenario_files_{TheScenarioFiles};
  KeptSlot<ScenarioWriter> scenario_writer_{TheScenarioWriter};
  KeptSlot<RunCommands> run_commands_{TheRunCommands};
  KeptSlot<SelfValidation> self_validation_{TheSelfValidation};
  KeptSlot<ApproachPlotCommands> approach_plot_{TheApproachPlot};
  KeptTable<ArrayErrorDialogs> array_dialogs_{ArrayNumericsDialogs()};
  KeptTable<ProgramErrorState> program_error_{ProgramError()};
  // Until a test installs the real ones, the interfaces the scenario layer calls answer
  // quietly; whatever a test installs goes when it ends.
  StubPanel panel_{StubPanel::BoxesOf{MainWindowPanel()}};
  QuietArrayClearance array_clearance_;
  SlotInstall<ArrayClearance> array_clearance_slot_{TheArrayClearance, array_clearance_};
  QuietScatterTableReset scatter_table_;
  SlotInstall<ScatterTableReset> scatter_table_slot_{TheScatterTableReset, scatter_table_};
  QuietToleranceZoneReset tolerance_zones_;
  SlotInstall<ToleranceZoneReset> tolerance_zones_slot_{TheToleranceZoneReset, tolerance_zones_};
  KeptSlot<NewScenarioCommands> new_scenario_{TheNewScenario};
};

class KeptCurrentFolder {
public:
  KeptCurrentFolder() = default;
  ~KeptCurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(kept_, ignored);
  }
  KeptCurrentFolder(const KeptCurrentFolder&) = delete;
  KeptCurrentFolder& operator=(const KeptCurrentFolder&) = delete;

private:
  std::filesystem::path kept_ = std::filesystem::current_path();
};

// The window test of the scenario layer: the shell's fixture, with the hook tables and the
// current folder kept, and the main window's start-up neighbours quiet until a test
// installs its own.
class ScenarioLayerWindowTest : public WindowTest {
protected:
  ScenarioLayerWindowTest() { testing::InstallScatterTableFrame(); }

private:
  KeptHookTables kept_tables_;
  KeptCurrentFolder kept_folder_;
  QuietStartUpNeighbours quiet_neighbours_;
};

} // namespace tessaly::testing
