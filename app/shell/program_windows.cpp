#include "shell/program_windows.h"

#include "navaid/flight_editor_launcher.h"
#include "navaid/frmLocArrParms.h"
#include "panel/choice_list.h"
#include "panel/panel_launchers.h"
#include "panel/panel_window.h"
#include "plots/approach_plot_commands.h"
#include "plots/frmOutput.h"
#include "plots/plot_command.h"
#include "scatterers/frmPlateScatCreate.h"
#include "scatterers/scat_extract_window.h"
#include "scatterers/scat_list_controls.h"
#include "scatterers/scat_row_transforms_window.h"
#include "scatterers/scat_table_handlers.h"
#include "scatterers/scatter_table.h"
#include "scenario/files/file_menu.h"
#include "scenario/files/scenario_files.h"
#include "scenario/files/scenario_writer.h"
#include "scenario/run/run_commands.h"
#include "scatterers/scatter_table_area.h"
#include "scenario/run/run_menu.h"
#include "scenario/validation/frmValidate.h"
#include "services/service_dialog_hooks.h"
#include "views/plan_view.h"

namespace tessaly {

void InstallProgramWindows() {
  InstallServiceDialogHooks();
  InstallParameterPanel();
  InstallChoiceLists();
  TheScenarioFiles.Install(&FileMenuScenarioFiles());
  TheScenarioWriter.Install(&DatFileScenarioWriter());
  InstallFileMenu();
  InstallScatterTableArea();
  InstallScatFileList();
  InstallScatRowTransforms();
  InstallScatEditor();
  InstallScatFileCommands();
  TheRunCommands.Install(&RunMenuCommands());
  InstallRunMenu();
  TheSelfValidation.Install(&SelfValidationWindow());
  InstallPlanView();
  InstallFlightEditorLauncher();
  InstallPanelLaunchers();
  InstallArrayEditorLaunchers();
  TheApproachPlot.Install(&PlotCommandsOfTheMainWindow());
  InstallPlotCommand();
}

} // namespace tessaly
