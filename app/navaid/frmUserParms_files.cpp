// The flight editor's profile files: loading one into the boxes and the grid, the view
// change that reloads it, and the Load, Generate, Save and New buttons.
#include <filesystem>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/paths.h"
#include "common/run_time_error.h"
#include "common/shared_state.h"
#include "common/text_basics.h"
#include "navaid/frmUserParms.h"
#include "navaid/profile_file.h"
#include "navaid/profile_units.h"
#include "navaid/user_flight_commands.h"
#include "navaid/user_flight_messages.h"
#include "platform/file_dialog.h"
#include "platform/flex_grid.h"

namespace tessaly {
namespace {

constexpr const char* kLoadFilter = "*.flt|*.flt;*.*|*.*";
constexpr const char* kSaveFilter = "*.flt|*.flt";

// The line a reading stopped at: the one after everything it took.
std::size_t FailedLine(const UserProfileFile& file) {
  return (file.header ? 1 : 0) + file.points.size() + (file.count_line ? 1 : 0) +
         file.waypoints.size() + 1;
}

std::string GridNumber(double value) { return WriteGeneralNumber(value); }

bool IsExistingFile(const std::string& path) {
  return !path.empty() && std::filesystem::is_regular_file(path);
}

} // namespace

void frmUserParms::LoadProfile(std::string& strFile, uint8_t /*bytNotUsingGrid*/) {
  // An empty path, a folder or a missing file leaves the window and the run settings as they were.
  if (!IsExistingFile(strFile))
    return;
  RunSettings& run = shared_.udtRunSettings;
  run.strUserFlightFile = strFile;
  SetBox(0, FileNameFromPath(strFile, 0));
  strFlightFolder = FolderFromPath(strFile);

  UserProfileReading reading = ReadUserProfile(strFile, ProfileDetail::Everything);
  const UserProfileFile& file = reading.file;
  const double feet_per_unit = FeetPerUnit();
  if (file.header) {
    // The header code sets the coordinate system and the reference variable, which the step and
    // the waypoints below are converted by, so a code that raises an error ends the load here. The
    // grid still gets its minimum rows back.
    try {
      run.bytFlightCoordSys = CoordSysOfCode(file.header->code);
      run.bytFlightRefVar = RefVarOfCode(file.header->code);
    } catch (const RunTimeError& error) {
      ProgramError().Clear();
      ShowUserFlightMessage("Flight file " + strFile +
                            " could not be read at line 1: " + error.what());
      grdPoints->SetRows(std::max(grdPoints->Rows(), kPointGridRows));
      return;
    }
    const int count = file.header->point_count;
    // A count of 0 leaves the labels alone in the Parameters view, while the Generated Points view
    // shows it.
    if (bytGridView == 1 || count != 0)
      ShowPointCount(count);
    if (bytGridView == 1) {
      // Row 0 holds the headings, so a count of 3 needs 4 rows. A negative count is taken as 0.
      grdPoints->SetRows(std::max(count, 0) + 1);
      int row = 1;
      for (const UserProfilePoint& point : file.points) {
        // Values are narrowed to single precision before they are rounded to three decimals. X and
        // Y are turned into the display unit; the third column is not divided and stays in feet.
        const float values[] = {static_cast<float>(point.x_ft), static_cast<float>(point.y_ft),
                                static_cast<float>(point.z_ft)};
        grdPoints->SetTextMatrix(row, 1, GridNumber(RoundHalfEven(values[0] / feet_per_unit, 3)));
        grdPoints->SetTextMatrix(row, 2, GridNumber(RoundHalfEven(values[1] / feet_per_unit, 3)));
        grdPoints->SetTextMatrix(row, 3, GridNumber(RoundHalfEven(values[2], 3)));
        ++row;
      }
    }
  }
  if (file.count_line) {
    const double step = file.count_line->step;
    if (run.bytFlightCoordSys <= 2) {
      // An angular step is taken as it stands, while a linear one is stored in feet and shown in
      // the display unit: 100 ft becomes 30.48 when the unit is metres.
      if (IsAngularReference(run.bytFlightCoordSys, run.bytFlightRefVar))
        run.dblFlightAngularStep = step;
      else
        run.dblFlightLinearStep = step / feet_per_unit;
      SetGridFormat(run.bytFlightCoordSys);
    }
    // A factor of 0 counts as 1, which avoids a division by zero. With knots, 200 ft/s /
    // 1.68780986 shows as 118.50.
    const double speed_factor = run.dblSpeedToFtPerSec == 0 ? 1 : run.dblSpeedToFtPerSec;
    run.sngVelocity = static_cast<float>(file.count_line->speed_ft_per_s / speed_factor);
    SetBox(6, FormatSingleWithPattern(run.sngVelocity, "###0.00"));
  }
  if (bytGridView == 0) {
    int row = 1;
    for (const UserProfileWaypoint& waypoint : file.waypoints) {
      // Waypoints past the last row extend the grid one row at a time instead of being dropped.
      if (row >= grdPoints->Rows())
        grdPoints->SetRows(row + 1);
      const std::array<double, 3> cells =
          WaypointToGrid(waypoint, run.bytFlightCoordSys, feet_per_unit);
      for (int col = 1; col <= 3; ++col)
        grdPoints->SetTextMatrix(row, col, GridNumber(cells[static_cast<std::size_t>(col - 1)]));
      ++row;
    }
  }
  // GridRows reads rows 1 to 100 whatever was loaded, so a grid that shrank to a short list of
  // points is brought back to at least 101 rows.
  grdPoints->SetRows(std::max(grdPoints->Rows(), kPointGridRows));
  // Reported last, when everything read before the fault is already in the boxes and the grid.
  if (!reading.error.empty())
    ShowUserFlightMessage("Flight file " + strFile + " could not be read at line " +
                          std::to_string(FailedLine(file)) + ": " + reading.error +
                          ". What was read before it is shown.");
}

// Changes the labels only. bytGenerated keeps its value, so loading a generated profile does not
// set it.
void frmUserParms::ShowPointCount(int count) {
  lblPoints->setText(QString::number(count));
  lblFileStatus->setText("Generated");
  lblFileStatus->setStyleSheet("color: rgb(0, 255, 0);");
}

void frmUserParms::ReloadLoadedProfile() {
  // Redraw stays off until both the grid and the boxes are filled, which keeps half-loaded states
  // off the screen.
  grdPoints->SetRedraw(false);
  LoadProfile(strLoadedFile);
  ShowFlightParams(1);
  grdPoints->SetRedraw(true);
}

void frmUserParms::ClearPointGrid() {
  grdPoints->SetRedraw(false);
  grdPoints->clearContents();
  grdPoints->SetRows(kPointGridRows);
  SetGridFormat(shared_.udtRunSettings.bytFlightCoordSys);
  grdPoints->SetRedraw(true);
}

// Only the grid is emptied. strLoadedFile stays, so a later change of view reads that file into
// the grid again.
void frmUserParms::cmdNew_Click() { ClearPointGrid(); }

void frmUserParms::optView_Click(int index) {
  ClearPointGrid();
  // Must be set before the reload, because LoadProfile chooses by it between waypoints and
  // generated points.
  bytGridView = static_cast<uint8_t>(index);
  SetGridFormat(shared_.udtRunSettings.bytFlightCoordSys);
  if (IsExistingFile(strLoadedFile))
    ReloadLoadedProfile();
}

void frmUserParms::cmdLoad_Click() {
  platform::FileDialogRequest request;
  request.title = "Load Flight";
  request.initial_folder = strFlightFolder;
  request.file_name = "*.flt";
  request.filter = kLoadFilter;
  request.must_exist = true;
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen || !IsExistingFile(*chosen))
    return;
  strLoadedFile = *chosen;
  ClearPointGrid();
  ReloadLoadedProfile();
  bytGridView = optView[1]->isChecked() ? 1 : 0;
  SetGridFormat(shared_.udtRunSettings.bytFlightCoordSys);
}

void frmUserParms::cmdOK_Click() {
  // The boxes are read first, so the flight is generated from the values now on screen.
  ReadFlightParams();
  GenerateFlight();
}

std::optional<std::string> frmUserParms::AskProfilePath(const std::string& title,
                                                        std::string_view extension) {
  platform::FileDialogRequest request;
  request.title = title;
  request.initial_folder = strFlightFolder;
  request.file_name = TrimBlanks(Box(0));
  request.filter = kSaveFilter;
  request.save = true;
  // A cancelled dialog writes nothing: the user chose no file.
  const std::optional<std::string> chosen = platform::AskFileName(this, request);
  if (!chosen)
    return std::nullopt;
  // The box and the folder follow the final path, so the next dialog starts from this name and
  // place.
  const std::string path = WithProfileExtension(*chosen, extension);
  SetBox(0, FileNameFromPath(path, 0));
  strFlightFolder = FolderFromPath(path);
  return path;
}

void frmUserParms::GenerateFlight() {
  // In the Generated Points view the grid holds computed points, which GridRows would pass on as
  // waypoints.
  if (!RequireParametersView(bytGridView == 0))
    return;
  const std::optional<std::string> path = AskProfilePath("Generate Flight", ".flt");
  if (!path)
    return;
  RunSettings& run = shared_.udtRunSettings;
  run.strUserFlightFile = *path;
  if (!GenerateUserFlight(*path, GridRows(), run))
    return;
  bytGenerated = 1;
  ShowFileStatus();
  strLoadedFile = *path;
  // Reading the new file back fills the point count from its header and shows the waypoints as
  // they were written.
  ReloadLoadedProfile();
}

void frmUserParms::cmdSave_Click() {
  ReadFlightParams();
  if (!RequireParametersView(optView[0]->isChecked()))
    return;
  const std::optional<std::string> path = AskProfilePath("Save Flight", ".FLT");
  if (!path)
    return;
  strLoadedFile = *path;
  // The name box now holds the chosen name, which Exit turns into the path.
  ReadFlightParams();
  SaveUserFlight(*path, GridRows(), shared_.udtRunSettings);
  // The saved file holds the parameters without generated points, so the flight counts as not
  // generated. The status label is not refreshed here.
  bytGenerated = 0;
}

UserFlightGrid frmUserParms::GridRows() const {
  UserFlightGrid rows(kUserFlightWaypointRows);
  // Grid rows and columns start at 1 and the result at 0, so cell (1, 1) lands in rows[0][0]. The
  // result has 100 rows however few are filled; unused cells come back as the grid gives them.
  for (int row = 1; row <= kUserFlightWaypointRows; ++row)
    for (int col = 1; col <= 3; ++col)
      rows[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(col - 1)] =
          grdPoints->TextMatrix(row, col);
  return rows;
}

} // namespace tessaly
