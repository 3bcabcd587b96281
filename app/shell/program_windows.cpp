/*
 * Fills the program's interface slots with the objects that do the work, so that the panel, the
 * scatterer table, the runs, the plots and the tools reach one another through slots. Objects are
 * handed over by address and must outlive the use of their slots. The tests run this before they
 * make a main window, so nothing called here may need one yet. Platform hooks are installed
 * separately by the caller.
 */
#include "shell/program_windows.h"

#include "critical_area/critical_area_window.h"
#include "navaid/flight_editor_launcher.h"
#include "navaid/flight_editor_link.h"
#include "navaid/navaid_editors.h"
#include "panel/choice_list.h"
#include "panel/panel_command_links.h"
#include "panel/panel_launchers.h"
#include "panel/panel_window.h"
#include "plots/approach_plot_commands.h"
#include "plots/frmOutput.h"
#include "plots/plot_command.h"
#include "plots/tolerance_zone_reset.h"
#include "scatterers/complex_face_window.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_extract_window.h"
#include "scatterers/scat_list_controls.h"
#include "scatterers/scat_row_transforms_window.h"
#include "scatterers/scat_table_handlers.h"
#include "scatterers/scatter_area_links.h"
#include "scatterers/scatter_table.h"
#include "scatterers/scatter_table_area.h"
#include "scatterers/scatter_table_reset.h"
#include "scenario/files/array_clearance.h"
#include "scenario/files/file_menu.h"
#include "scenario/files/new_scenario_commands.h"
#include "scenario/files/scenario_files.h"
#include "scenario/files/scenario_writer.h"
#include "scenario/iteration/iteration_box_link.h"
#include "scenario/iteration/iteration_boxes.h"
#include "scenario/iteration/iteration_link.h"
#include "scenario/run/run_commands.h"
#include "scenario/run/run_menu.h"
#include "scenario/validation/frmValidate.h"
#include "services/quick_help.h"
#include "services/service_dialog_hooks.h"
#include "shell/frmMenu.h"
#include "studies/get_tolerance_link.h"
#include "studies/iteration_set_window.h"
#include "studies/study_menu_commands.h"
#include "tools/digitizer/record_digitizer_link.h"
#include "tools/import/import_windows.h"
#include "tools/navdex/navdex_link.h"
#include "tools/scaler/dimension_scaler_link.h"
#include "tools/scaler/visual_iteration_link.h"
#include "views/plan_view.h"

namespace tessaly {
namespace {

// The complex face's "Add" / "Subtract" choice on the program's pop-up menu window.
class FrmMenuPopup final : public FacePopupMenu {
public:
  // Hands the shared program state to the menu along with the face window's items, and returns the
  // menu's answer unchanged.
  uint8_t Choose(QWidget& owner, QPoint at, const std::vector<QString>& items) override {
    return ShowMenuAt(Shared(), owner, at, items);
  }
};

} // namespace

void InstallProgramWindows() {
  // Static because the slot is given its address and is used long after this function returns; a
  // repeated call, as each test makes, installs the same object again.
  static FrmMenuPopup face_popup;
  TheFacePopupMenu.Install(&face_popup);
  // These are plain hooks, not a slot: an unset one answers silently, so a forgotten hook shows up
  // in the start-up test rather than as a failure in use.
  InstallServiceDialogHooks();
  ThePanel.Install(&MainWindowPanel());
  TheArrayClearance.Install(&MainWindowArrayClearance());
  TheScatterTableReset.Install(&MainWindowScatterTableReset());
  TheToleranceZoneReset.Install(&ProgramToleranceZoneReset());
  TheNewScenario.Install(&MainWindowNewScenario());
  TheChoiceLists.Install(&ChoiceListsOfTheMainWindow());
  TheScenarioFiles.Install(&FileMenuScenarioFiles());
  TheScenarioWriter.Install(&DatFileScenarioWriter());
  // Calls of this form name no slot here; what they connect is decided in their own area.
  InstallScatterTableArea();
  TheScatFileList.Install(&MainWindowScatFileListLink());
  TheScatterButtons.Install(&RowTransformButtons());
  InstallScatEditor();
  InstallScatFileCommands();
  TheRunCommands.Install(&RunMenuCommands());
  TheIterationBoxes.Install(&RunControlIterationBoxes());
  IterationStudies.Install(&MainWindowIterationStudies());
  TheIterationResults.Install(&IterationProcessingWindow());
  TheStudyMenuCommands.Install(&StudyRunMenuCommands());
  TheSelfValidation.Install(&SelfValidationWindow());
  // The installation outlasts a single main window: once a second frmMain is made, ThePlanView
  // hands out the new window's frame without another call.
  InstallPlanView();
  TheFlightEditor.Install(&MainWindowFlightEditor());
  ThePanelLaunchers.Install(&MainWindowPanelLaunchers());
  TheNavaidEditors.Install(&MainWindowNavaidEditors());
  TheApproachPlot.Install(&PlotCommandsOfTheMainWindow());
  InstallPlotCommand();
  TheImportWindows.Install(&ProgramImportWindows());
  TheRecordDigitizer.Install(&RecordDigitizerWindow());
  TheNavdexLookup.Install(&NavdexLookupWindow());
  InstallDimensionScaler();
  InstallVisualIteration();
  TheCriticalArea.Install(&CriticalAreaPlotWindow());
}

} // namespace tessaly
