#include "navaid/user_flight_commands.h"

#include <optional>

#include "common/atomic_file.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"
#include "navaid/user_flight_messages.h"
#include "navaid/user_flight_parameters.h"

namespace tessaly {
namespace {

constexpr const char* kFlightCut = "Flight cut to 500 points - its last waypoints are not flown";

// The parameter block, or nothing after saying why: a value too wide for the file is
// named; a collected cell that is no number gets the general error unless it is shown.
std::optional<std::string> ParameterBlock(const UserFlightGrid& rows, const RunSettings& run,
                                          bool general_error_shown) {
  try {
    return WriteProfileParameters(rows, run);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
    if (!general_error_shown)
      ShowUserFlightMessage(kCheckAllParameters);
  } catch (const ProfileParametersRefused& refused) {
    ShowUserFlightMessage(refused.message);
  }
  return std::nullopt;
}

bool WriteProfile(const std::filesystem::path& path, const std::string& bytes) {
  std::string error;
  if (WriteFileAtomically(path, bytes, error))
    return true;
  ShowUserFlightMessage("Flight file not written: " + error);
  return false;
}

} // namespace

std::string WithProfileExtension(const std::string& path, std::string_view extension) {
  const std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
  return UpperCase1252(tail) == ".FLT" ? path : path + std::string(extension);
}

bool RequireParametersView(bool parameters_view_selected) {
  if (!parameters_view_selected)
    ShowUserFlightMessage(kSelectParametersView);
  return parameters_view_selected;
}

bool GenerateUserFlight(const std::filesystem::path& path, const UserFlightGrid& rows,
                        RunSettings& run) {
  if (CountWaypoints(rows) < 2) {
    ShowNeedTwoWaypoints();
    return false;
  }
  const GeneratedProfile generated = GenerateProfile(rows, run);
  if (generated.outcome != GenerationOutcome::Generated) {
    ShowUserFlightMessage(kCheckAllParameters);
    return false;
  }
  const std::optional<std::string> parameters = ParameterBlock(rows, run, false);
  if (!parameters)
    return false;
  if (!WriteProfile(path, generated.block + *parameters))
    return false;
  if (generated.cut)
    ShowUserFlightMessage(kFlightCut);
  return true;
}

bool SaveUserFlight(const std::filesystem::path& path, const UserFlightGrid& rows,
                    RunSettings& run) {
  // The generator runs first, as it does for Generate: it checks the waypoints and puts the
  // default increments in place before the count line is written.
  const GenerationOutcome outcome = GenerateProfile(rows, run).outcome;
  if (outcome == GenerationOutcome::Failed)
    ShowUserFlightMessage(kCheckAllParameters);
  const std::optional<std::string> parameters =
      ParameterBlock(rows, run, outcome == GenerationOutcome::Failed);
  if (!parameters)
    return false;
  if (parameters->empty() || !WriteProfile(path, *parameters))
    return false;
  if (outcome == GenerationOutcome::Generated)
    ShowUserFlightMessage(kMustRegenerate);
  return true;
}

void ClearPointGrid(UserFlightGrid& rows) {
  rows.assign(kUserFlightWaypointRows, UserFlightGridRow{});
}

} // namespace tessaly
