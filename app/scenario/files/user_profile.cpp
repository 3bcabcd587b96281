#include "scenario/files/user_profile.h"

#include <exception>
#include <filesystem>

#include "common/platform_hooks.h"
#include "common/run_time_error.h"
#include "navaid/profile_file.h"
#include "navaid/profile_units.h"
#include "scenario/files/array_definition.h"

namespace tessaly {
namespace {

// Where the parameter block's step belongs; a coordinate system the program does not know
// keeps it nowhere.
double* StepField(RunSettings& run) {
  if (run.bytFlightCoordSys > 2)
    return nullptr;
  return IsAngularReference(run.bytFlightCoordSys, run.bytFlightRefVar) ? &run.dblFlightAngularStep
                                                                        : &run.dblFlightLinearStep;
}

void ShowLoadError(const std::string& description) {
  ShowPlatformMessageBox("'" + description + "' in LoadUserProfile");
}

} // namespace

void LoadUserProfile(std::string& strFile, double& dblVelConvert, RunSettings& run_settings) {
  try {
    if (dblVelConvert == 0)
      dblVelConvert = 1;
    if (strFile.empty() || !std::filesystem::is_regular_file(strFile))
      return;
    run_settings.strUserFlightFile = strFile;
    const UserProfileReading reading = ReadUserProfile(strFile, ProfileDetail::Settings);
    if (const auto& header = reading.file.header) {
      run_settings.bytFlightCoordSys = CoordSysOfCode(header->code);
      run_settings.bytFlightRefVar = RefVarOfCode(header->code);
    }
    if (const auto& count_line = reading.file.count_line) {
      // The file holds a linear step in feet; the run settings hold it in the display unit.
      if (double* field = StepField(run_settings))
        *field = field == &run_settings.dblFlightLinearStep
                     ? count_line->step / FeetPerDisplayUnit(run_settings)
                     : count_line->step;
      run_settings.sngVelocity = static_cast<float>(count_line->speed_ft_per_s / dblVelConvert);
    }
    if (!reading.error.empty())
      ShowLoadError(reading.error);
  } catch (const std::exception& error) {
    ProgramError().Clear();
    ShowLoadError(error.what());
  }
}

} // namespace tessaly
